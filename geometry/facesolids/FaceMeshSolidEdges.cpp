/*
 * Finds the edges of a solid's face meshes and merges faces that share a plane. DefineEdges welds
 * corners twice: across the whole solid into Edges, and again per face in a temporary graph, whose
 * edges with a single triangle become the face's outline and are entered into Edges.
 * CleanAllMeshAllMeshFlat works from the meshes: it triangulates the outlines of a coplanar group
 * together, drops the triangles outside them, takes the boundary of what is left and meshes that.
 * Merged faces are appended first and the old ones deleted last, so the face numbers held in the
 * groups stay valid meanwhile.
 */
#include "geometry/facesolids/FaceMeshSolid.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tw {

// Needs MeshArr and MeshArrEdge to have at least NoOfMeshAdded slots. A second run starts afresh,
// since Edges and the outlines are replaced. A slot without a mesh gets an empty outline of
// capacity 1.
template <class V> void FaceMeshSolid<V>::DefineEdges() {
    std::size_t tMax = 0;
    std::size_t tSum = 0;
    for (std::int64_t f = 0; f < NoOfMeshAdded; ++f) {
        if (const MeshRef& mesh = MeshArr[static_cast<std::size_t>(f)]) {
            tMax = std::max(tMax, mesh->triangles().size());
            tSum += mesh->triangles().size();
        }
    }
    // The sizes count triangle corners, three per triangle: a cube of six two-triangle faces gives
    // 36 and a capacity of 37, for 8 welded corners and 12 boundary edges. The extra one keeps the
    // capacity above zero for a solid without triangles.
    Edges = NodeLinkTriangleGraph<V::Index>(static_cast<std::int64_t>(tSum) + 1);

    // The welded node of every vertex of every face.
    std::vector<std::vector<std::int64_t>> faceVertexNode(static_cast<std::size_t>(NoOfMeshAdded));
    for (std::int64_t f = 0; f < NoOfMeshAdded; ++f) {
        const MeshRef& mesh = MeshArr[static_cast<std::size_t>(f)];
        const std::size_t count = mesh ? mesh->vertexCount() : 0;
        MeshArrEdge[static_cast<std::size_t>(f)] =
            std::make_unique<Outline>(static_cast<std::int64_t>(count) + 1);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 v = mesh->vertices()[i];
            std::int64_t node = -1;
            // A corner shared by several faces gets one node, so an edge met again from the
            // neighbouring face has the same two node numbers and is recognised further down.
            if (!Edges.PointIsExisting(v, node)) {
                node = Edges.CreateNewNode();
                Edges.node(node).pt = v;
            }
            faceVertexNode[static_cast<std::size_t>(f)].push_back(node);
        }
    }

    for (std::int64_t f = 0; f < NoOfMeshAdded; ++f) {
        const MeshRef& mesh = MeshArr[static_cast<std::size_t>(f)];
        if (!mesh) {
            continue;
        }
        const std::size_t count = mesh->vertexCount();
        // Triangles are counted in a graph of this face alone. With the neighbours in it, an edge
        // between two faces would have two triangles and no longer look like a boundary.
        NodeLinkTriangleGraph<V::Index> local(std::max<std::int64_t>(static_cast<std::int64_t>(tMax), 1) + 1);
        std::vector<std::int64_t> vertexToLocal(count, -1);
        std::vector<std::int64_t> localToVertex(static_cast<std::size_t>(local.capacity()), -1);
        for (std::size_t i = 0; i < count; ++i) {
            std::int64_t node = -1;
            if (!local.PointIsExisting(mesh->vertices()[i], node)) {
                node = local.CreateNewNode();
                local.node(node).pt = mesh->vertices()[i];
            }
            vertexToLocal[i] = node;
            // When several vertices weld to one node the last one wins; each of them would do, as
            // they lie at the same place within the weld distance.
            localToVertex[static_cast<std::size_t>(node)] = static_cast<std::int64_t>(i);
        }
        const std::vector<std::uint32_t>& tris = mesh->triangles();
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const std::array<std::int64_t, 3> nodes{vertexToLocal.at(tris[t]), vertexToLocal.at(tris[t + 1]),
                                                    vertexToLocal.at(tris[t + 2])};
            // A triangle with two corners welded together has no area and would add an edge from a
            // node to itself.
            if (nodes[0] != nodes[1] && nodes[1] != nodes[2] && nodes[0] != nodes[2]) {
                local.CreateTriangle(nodes);
            }
        }
        Outline& outline = *MeshArrEdge[static_cast<std::size_t>(f)];
        for (std::int64_t pos = 0; pos < local.LinkList.NoOfItems; ++pos) {
            const GraphLink& link = local.link(local.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
            // For a quad of triangles 0,1,2 and 0,2,3 the diagonal 0-2 has two triangles and is
            // passed over; the four sides have one each and form the outline.
            if (link.NoOfTrianglesConnected != 1) {
                continue;
            }
            const auto startVertex =
                static_cast<std::size_t>(localToVertex[static_cast<std::size_t>(link.SNode)]);
            const auto endVertex =
                static_cast<std::size_t>(localToVertex[static_cast<std::size_t>(link.ENode)]);
            const std::int64_t a = faceVertexNode[static_cast<std::size_t>(f)][startVertex];
            const std::int64_t b = faceVertexNode[static_cast<std::size_t>(f)][endVertex];
            std::int64_t existing = -1;
            if (!Edges.LinkIsExisting(a, b, existing)) {
                Edges.CreateNewLink(a, b);
            }
            // The segment runs as the edge runs in its triangle.
            const GraphTriangle& tri = local.triangle(link.TriangleNosConnected[0]);
            int at = 0;
            while (at < 3 && tri.Nodes[static_cast<std::size_t>(at)] != link.SNode) {
                ++at;
            }
            // With triangle nodes 4, 7, 9, a link from 9 to 4 finds at = 2, and the next index
            // wraps to 0, which holds 4: forward. A link from 7 to 4 finds 9 after 7, so the
            // segment is entered as 4 to 7.
            const bool forward = at < 3 && tri.Nodes[static_cast<std::size_t>((at + 1) % 3)] == link.ENode;
            const Vec3 s = local.node(link.SNode).pt;
            const Vec3 e = local.node(link.ENode).pt;
            if (forward) {
                outline.PMEVInsertSToEPts(s, e);
            } else {
                outline.PMEVInsertSToEPts(e, s);
            }
        }
    }
    EdgeDefined = true;
}

// The template bodies live in this source file, so each variant has to be instantiated here; a new
// variant without its line would fail to link.
template void FaceMeshSolid<FaceFirstVariant>::DefineEdges();
template void FaceMeshSolid<FaceSecondVariant>::DefineEdges();
template void FaceMeshSolid<FaceThirdVariant>::DefineEdges();

} // namespace tw

namespace tw {

namespace {

// Fixed sizes for the triangulator and for each outline, whatever the size of the group, so a
// group has to fit into them.
constexpr std::int64_t CleaningTriangulator = 1000;
constexpr std::int64_t CleaningOutline = 500;

} // namespace

template <class V> void FaceMeshSolid<V>::CleanAllMeshAllMeshFlat() {
    // One triangle stands for the whole face, which relies on faces being planar. A slot without a
    // mesh, or with fewer than three indices, yields false and so neither heads nor joins a group.
    auto firstTriangle = [this](std::int64_t f, std::array<Vec3, 3>& tri) {
        const MeshRef& mesh = MeshArr[static_cast<std::size_t>(f)];
        if (!mesh || mesh->triangles().size() < 3) {
            return false;
        }
        for (int k = 0; k < 3; ++k) {
            tri[static_cast<std::size_t>(k)] =
                mesh->vertices().at(mesh->triangles()[static_cast<std::size_t>(k)]);
        }
        return true;
    };
    // Groups of faces in one plane facing one way, each headed by its first face.
    std::vector<bool> done(static_cast<std::size_t>(NoOfMeshAdded), false);
    std::vector<std::vector<std::int64_t>> groups;
    for (std::int64_t p = 0; p < NoOfMeshAdded; ++p) {
        std::array<Vec3, 3> head{};
        if (done[static_cast<std::size_t>(p)] || !firstTriangle(p, head)) {
            continue;
        }
        std::vector<std::int64_t> group;
        for (std::int64_t q = p + 1; q < NoOfMeshAdded; ++q) {
            std::array<Vec3, 3> other{};
            if (!firstTriangle(q, other) || !V::Math::TrisIsOnSamePlane(head, other)) {
                continue;
            }
            // The head enters together with its first partner, so a face with no coplanar partner
            // forms no group and is left untouched.
            if (group.empty()) {
                group.push_back(p);
                done[static_cast<std::size_t>(p)] = true;
            }
            group.push_back(q);
            done[static_cast<std::size_t>(q)] = true;
        }
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }

    std::vector<std::int64_t> merged;
    for (const std::vector<std::int64_t>& group : groups) {
        const Mesh& first = *MeshArr[static_cast<std::size_t>(group[0])];
        // If the first mesh stores no normals this stays zero, and CreateMeshesFromEdges then
        // computes a normal from the first corner of the united outline.
        const Vec3 normal = first.normals().empty() ? Vec3() : first.normals()[0];
        // The thread's triangulator, renewed as new.
        const LentTriangulator<typename V::Kernel> lent(CleaningTriangulator, std::nullopt);
        PseudoMeshTriangulator<typename V::Kernel>& together = *lent;
        together.StandardNormalForTriangle = normal;
        std::vector<std::unique_ptr<Outline>> outlines;
        for (std::int64_t member : group) {
            auto outline = std::make_unique<Outline>(CleaningOutline);
            outline->DefineEdgeViaMesh(*MeshArr[static_cast<std::size_t>(member)]);
            for (std::int64_t pos = 0; pos < outline->LinkList.NoOfItems; ++pos) {
                const GraphLink& l = outline->link(outline->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
                // A member's segments go in as no-cross lines ahead of its points, so that the
                // triangles formed from those points already have to respect them.
                together.DCL.InsertALine(outline->node(l.SNode).pt, outline->node(l.ENode).pt);
            }
            for (std::int64_t pos = 0; pos < outline->NodeList.NoOfItems; ++pos) {
                together.InsertAPointInCOnnectionSystem(
                    outline->node(outline->NodeList.ItemVal[static_cast<std::size_t>(pos)]).pt, false, false,
                    false, false, false);
            }
            outlines.push_back(std::move(outline));
        }
        std::vector<std::int64_t> outside;
        for (std::int64_t pos = 0; pos < together.TriangleList.NoOfItems; ++pos) {
            const std::int64_t t = together.TriangleList.ItemVal[static_cast<std::size_t>(pos)];
            const auto& nodes = together.triangle(t).Nodes;
            const Vec3 centroid = V::Math::TriangleMidPt(
                together.node(nodes[0]).pt, together.node(nodes[1]).pt, together.node(nodes[2]).pt);
            // Being inside one member is enough. Three unit squares in an L get a triangle across
            // the notch, with its centroid a third of a unit out from the inner corner both ways;
            // it lies in none of the squares and is dropped.
            const bool kept = std::any_of(outlines.begin(), outlines.end(), [centroid](const auto& o) {
                return o->PtIsInsideThisEdge(centroid);
            });
            if (!kept) {
                // Collected first, because deleting while reading TriangleList would shift the
                // positions being read.
                outside.push_back(t);
            }
        }
        for (std::int64_t t : outside) {
            together.DeleteTriangle(static_cast<std::int32_t>(t), false, false);
        }
        Outline united(CleaningOutline);
        united.DefineEdgeViaO3d(together);
        // A union with a hole (or in pieces) would be meshed loop by loop, the hole filled over.
        if (united.LinkList.NoOfItems == 0 || united.HasSeparateGroup()) {
            continue;
        }
        // The outline meshes against the normal it is given: hand it the reversed group normal so
        // that the merged faces keep the group's facing.
        for (Mesh& mesh : united.CreateMeshesFromEdges(normal * -1.0f)) {
            InsertMesh(std::make_shared<Mesh>(std::move(mesh)));
        }
        merged.insert(merged.end(), group.begin(), group.end());
    }
    std::sort(merged.begin(), merged.end());
    // A number listed twice would delete a second, unrelated face once the list has closed up.
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
        // Highest number first. With faces 2 and 5 to remove, deleting 2 first would move face 5
        // to slot 4, and the next call would hit the old face 6.
        DeleteMeshByNo(static_cast<int>(*it));
    }
}

template void FaceMeshSolid<FaceFirstVariant>::CleanAllMeshAllMeshFlat();
template void FaceMeshSolid<FaceSecondVariant>::CleanAllMeshAllMeshFlat();
template void FaceMeshSolid<FaceThirdVariant>::CleanAllMeshAllMeshFlat();

} // namespace tw

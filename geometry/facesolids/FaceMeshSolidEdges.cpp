#include "geometry/facesolids/FaceMeshSolid.h"

#include <algorithm>
#include <array>

namespace tw {

template <class V> void FaceMeshSolid<V>::DefineEdges() {
    std::size_t tMax = 0;
    std::size_t tSum = 0;
    for (std::int64_t f = 0; f < NoOfMeshAdded; ++f) {
        if (const MeshRef& mesh = MeshArr[static_cast<std::size_t>(f)]) {
            tMax = std::max(tMax, mesh->triangles().size());
            tSum += mesh->triangles().size();
        }
    }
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
            localToVertex[static_cast<std::size_t>(node)] = static_cast<std::int64_t>(i);
        }
        const std::vector<std::uint32_t>& tris = mesh->triangles();
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const std::array<std::int64_t, 3> nodes{vertexToLocal.at(tris[t]), vertexToLocal.at(tris[t + 1]),
                                                    vertexToLocal.at(tris[t + 2])};
            if (nodes[0] != nodes[1] && nodes[1] != nodes[2] && nodes[0] != nodes[2]) {
                local.CreateTriangle(nodes);
            }
        }
        Outline& outline = *MeshArrEdge[static_cast<std::size_t>(f)];
        for (std::int64_t pos = 0; pos < local.LinkList.NoOfItems; ++pos) {
            const GraphLink& link = local.link(local.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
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

template void FaceMeshSolid<FaceFirstVariant>::DefineEdges();
template void FaceMeshSolid<FaceSecondVariant>::DefineEdges();
template void FaceMeshSolid<FaceThirdVariant>::DefineEdges();

} // namespace tw

/*
 * Copies face-mesh solids and outlines, compares two solids face by face, and turns an engine mesh
 * into a pseudo-mesh. The routines share no state and rebuild by position: copied segments and
 * mesh vertices are inserted afresh, so ids in a result need not equal those in the source. The
 * comparison reads the outlines in MeshArrEdge alongside the meshes in MeshArr under the same face
 * number, so outlines must exist before it is called.
 */
#include "geometry/facesolids/SolidOperations.h"

#include "geometry/facesolids/MeshJoin.h"

#include <array>

namespace tw {

namespace {

// Largest distance between two normals that still count as equal. For unit normals this is an
// angle of about 0.06 degrees, while opposite normals lie 2 apart.
constexpr float SameNormal = 0.001f;
constexpr double OnOutline = 0.001;
constexpr float VertexWeld = 0.001f;

} // namespace

template <class V> typename SolidOperations<V>::Solid SolidOperations<V>::CopyO3d(const Solid& O3dFrom) {
    Solid copy;
    for (std::int64_t i = 0; i < O3dFrom.NoOfMeshAdded; ++i) {
        auto mesh = std::make_shared<Mesh>();
        // A face without a mesh still adds an empty one, so face numbers in the copy match those
        // in the source.
        if (const MeshRef& face = O3dFrom.MeshArr[static_cast<std::size_t>(i)]) {
            mesh->SetVertices(face->vertices());
            mesh->SetTriangles(face->triangles());
        }
        FinishMesh(*mesh);
        copy.InsertMesh(std::move(mesh));
    }
    return copy;
}

// Looks for a partner in the other solid for each face, by normal, then plane, then outline. A
// face of from without a normal, triangle or outline fails the whole test, whereas such a face of
// in is only passed over. The result is one-sided: a triangle (0,0), (2,0), (0,2) matches the
// square of side 2 around it, since its corners all lie on the square's outline.
template <class V> bool SolidOperations<V>::EveryFaceMatched(const Solid& from, const Solid& in) {
    auto reference = [](const Solid& solid, std::int64_t face, Vec3& normal, std::array<Vec3, 3>& triangle) {
        const MeshRef& mesh = solid.MeshArr[static_cast<std::size_t>(face)];
        if (!mesh || mesh->normals().empty() || mesh->triangles().size() < 3) {
            return false;
        }
        // The first vertex normal stands for the whole face, which presumes a flat face.
        normal = mesh->normals()[0];
        for (int k = 0; k < 3; ++k) {
            triangle[static_cast<std::size_t>(k)] =
                mesh->vertices().at(mesh->triangles()[static_cast<std::size_t>(k)]);
        }
        return true;
    };
    for (std::int64_t i = 0; i < from.NoOfMeshAdded; ++i) {
        Vec3 ni;
        std::array<Vec3, 3> ti{};
        const Outline* outlineI = from.MeshArrEdge[static_cast<std::size_t>(i)].get();
        if (!reference(from, i, ni, ti) || outlineI == nullptr) {
            return false;
        }
        // A face matches when any one partner's outline holds all its nodes: a solid with two
        // coplanar faces is then still the same as itself.
        bool matched = false;
        for (std::int64_t j = 0; j < in.NoOfMeshAdded && !matched; ++j) {
            Vec3 nj;
            std::array<Vec3, 3> tj{};
            const Outline* outlineJ = in.MeshArrEdge[static_cast<std::size_t>(j)].get();
            if (!reference(in, j, nj, tj) || outlineJ == nullptr) {
                continue;
            }
            // The negated comparison also rejects a NaN distance, which would pass a plain
            // "greater or equal" test.
            if (!(Vec3::Distance(ni, nj) < SameNormal) || !V::Math::PlanesAreOnSamePlane(ti, tj)) {
                continue;
            }
            bool allOn = true;
            for (std::int64_t pos = 0; pos < outlineI->NodeList.NoOfItems && allOn; ++pos) {
                const Vec3 p = outlineI->node(outlineI->NodeList.ItemVal[static_cast<std::size_t>(pos)]).pt;
                bool on = false;
                // Nodes are tested against the partner's segments, not its nodes, so an extra node
                // at (1,0) on an edge from (0,0) to (2,0) does not make two faces differ.
                for (std::int64_t l = 0; l < outlineJ->LinkList.NoOfItems && !on; ++l) {
                    const GraphLink& link =
                        outlineJ->link(outlineJ->LinkList.ItemVal[static_cast<std::size_t>(l)]);
                    on = V::Math::PointLineCheck3dV2(p, outlineJ->node(link.SNode).pt,
                                                     outlineJ->node(link.ENode).pt, OnOutline);
                }
                allOn = on;
            }
            matched = allOn;
        }
        if (!matched) {
            return false;
        }
    }
    return true;
}

template <class V> bool SolidOperations<V>::O3dO3dIsSame(const Solid& O3d1, const Solid& O3d2) {
    // Both directions are needed: the square's corner (2,2) lies off the triangle's outline, so
    // the second call tells apart what the first accepts.
    return EveryFaceMatched(O3d1, O3d2) && EveryFaceMatched(O3d2, O3d1);
}

template <class V>
void SolidOperations<V>::CopyPseudoMeshEdgeVertices(const Outline& FromPMEV, Outline& ToPMEV) {
    for (std::int64_t pos = 0; pos < FromPMEV.LinkList.NoOfItems; ++pos) {
        const GraphLink& link = FromPMEV.link(FromPMEV.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
        ToPMEV.PMEVInsertSToEPts(FromPMEV.node(link.SNode).pt, FromPMEV.node(link.ENode).pt);
    }
    // Set after the loop so that the source's lists replace whatever the insertions left there.
    ToPMEV.OriginalEdgePtsRef = FromPMEV.GetV3InArray();
    ToPMEV.OriginalSPts = FromPMEV.GetSPts();
    ToPMEV.OriginalEPts = FromPMEV.GetEPts();
}

template <class V>
typename SolidOperations<V>::PseudoMesh SolidOperations<V>::MeshToPseudoMesh(const Mesh& Mvar) {
    // Sized from the mesh: a larger mesh than the usual 1000 still converts whole.
    const auto capacity = std::max<std::int64_t>(
        PseudoMeshCapacity,
        3 * static_cast<std::int64_t>(std::max(Mvar.vertexCount(), Mvar.triangles().size())));
    // With 500 vertices and 900 indices the capacity is 3 * 900 = 2700; a cube with 24 vertices
    // and 36 indices gives 108 and so gets 1000.
    PseudoMesh pseudo(capacity);
    // Maps each mesh vertex index to its node id. Vertices that coincide share a node, so a cube's
    // 24 vertices give 8 nodes and its faces become connected.
    std::vector<std::int64_t> nodeOf;
    nodeOf.reserve(Mvar.vertexCount());
    for (const Vec3& v : Mvar.vertices()) {
        nodeOf.push_back(pseudo.CreateNewNodeWithV3(v, VertexWeld));
    }
    // Indices left over after the last full triple are ignored.
    for (std::size_t t = 0; t + 2 < Mvar.triangles().size(); t += 3) {
        const std::array<std::int64_t, 3> nodes{nodeOf.at(Mvar.triangles()[t]),
                                                nodeOf.at(Mvar.triangles()[t + 1]),
                                                nodeOf.at(Mvar.triangles()[t + 2])};
        // A triangle whose corners merged into fewer than three nodes is left out.
        if (nodes[0] == nodes[1] || nodes[1] == nodes[2] || nodes[0] == nodes[2]) {
            continue;
        }
        pseudo.CreateTriangle(nodes);
    }
    return pseudo;
}

// The member bodies live in this source file, so a further variant needs its own line here to
// link.
template class SolidOperations<FaceFirstVariant>;
template class SolidOperations<FaceSecondVariant>;
template class SolidOperations<FaceThirdVariant>;

} // namespace tw

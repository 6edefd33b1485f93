/*
 * Combines two face-mesh solids plane by plane, as a union or as the first minus the second.
 * Outlines are first copied and redefined against the other solid. Then untaken faces are gathered
 * into groups that share a plane and an effective facing. A group is triangulated from its copies'
 * lines and points, loses the triangles covered by opposite faces, and what is left becomes one
 * face of the result. Groups mix faces of both solids, so both sets of copies must be finished
 * before grouping starts.
 */
#include "geometry/facesolids/SolidOperations.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::int64_t CopyCapacityPerFace = 100;
// Lower limit for a group's capacity, which is otherwise 4 * points + 10. With 247 points the
// formula gives 998 and this limit holds; with 248 it gives 1002 and takes over.
constexpr std::int64_t GroupTriangulator = 1000;
// Used both for gathering a group and for finding its opposite faces. Because the two tests are
// exact negations with the same tolerance, a face cannot pass both for one seed.
constexpr double SameWay = 0.001;
constexpr float LongNormal = 0.001f;

} // namespace

// AddInstead true gives the union, false gives O3d1 minus O3d2. Both run the same steps;
// subtraction differs by turning the second solid's normals round and by the flags passed to the
// triangulator.
template <class V>
typename SolidOperations<V>::Solid SolidOperations<V>::SubtObj3dV2(const Solid& O3d1, const Solid& O3d2,
                                                                   bool AddInstead) {
    using M = typename V::Math;
    const std::array<const Solid*, 2> solids{&O3d1, &O3d2};
    // One capacity serves the copies of both solids, taken from the larger one, since an outline
    // is redefined against the other solid too. Capacities 6 and 8 give 800.
    const std::int64_t C = CopyCapacityPerFace * std::max(O3d1.capacity(), O3d2.capacity());

    // Work copies: each face's outline redefined against the other solid.
    std::array<std::vector<std::unique_ptr<Outline>>, 2> copies;
    for (int s = 0; s < 2; ++s) {
        const Solid& own = *solids[static_cast<std::size_t>(s)];
        const Solid& other = *solids[static_cast<std::size_t>(1 - s)];
        for (std::int64_t f = 0; f < own.NoOfMeshAdded; ++f) {
            // A copy is pushed even for a face without an outline, so that the position in copies
            // stays equal to the face number.
            auto copy = std::make_unique<Outline>(C);
            if (const Outline* outline = own.MeshArrEdge[static_cast<std::size_t>(f)].get()) {
                // The redefinition works on the copy because the original outline is read again
                // later, as the group's border and for the overlap test.
                CopyPseudoMeshEdgeVertices(*outline, *copy);
                copy->SetDontCrossLinesViaO3dAndRedefineEdge(other, true);
            }
            copies[static_cast<std::size_t>(s)].push_back(std::move(copy));
        }
    }

    // Solid 0 is O3d1 and 1 is O3d2. The face number indexes MeshArr, MeshArrEdge, copies and
    // taken alike.
    struct FaceRef {
        int solid;
        std::int64_t face;
    };
    auto mesh = [&](FaceRef r) -> const Mesh& {
        return *solids[static_cast<std::size_t>(r.solid)]->MeshArr[static_cast<std::size_t>(r.face)];
    };
    auto firstTriangle = [&](FaceRef r) {
        const Mesh& m = mesh(r);
        // Stays three zero points when the mesh has fewer than three indices, so nothing is read
        // past the end of its list.
        std::array<Vec3, 3> tri{};
        if (m.triangles().size() >= 3) {
            for (int k = 0; k < 3; ++k) {
                tri[static_cast<std::size_t>(k)] =
                    m.vertices().at(m.triangles()[static_cast<std::size_t>(k)]);
            }
        }
        return tri;
    };
    auto facing = [&](FaceRef r) {
        const std::array<Vec3, 3> t = firstTriangle(r);
        return M::GetNormal(t[0], t[1], t[2]);
    };
    // The normal the face has in the result. In a subtraction the second solid's surface becomes
    // the wall of a cavity, so its normal (0, 0, 1) counts as (0, 0, -1).
    auto effective = [&](FaceRef r) {
        return r.solid == 1 && !AddInstead ? facing(r) * -1.0f : facing(r);
    };
    // The first triangle stands for the face's plane: a redefined copy need not be one loop.
    auto samePlane = [&](FaceRef a, FaceRef b) {
        return M::PlanesAreOnSamePlane(firstTriangle(a), firstTriangle(b));
    };

    std::array<std::vector<bool>, 2> taken{
        std::vector<bool>(static_cast<std::size_t>(O3d1.NoOfMeshAdded), false),
        std::vector<bool>(static_cast<std::size_t>(O3d2.NoOfMeshAdded), false)};
    Solid result;
    // Declared outside the loop: a group whose seed has no normal longer than LongNormal keeps the
    // direction of the group before it.
    Vec3 triangulationNormal{0, 1, 0};
    // Each pass takes at least one untaken face, its seed, so the loop ends once the faces of both
    // solids are used up.
    while (true) {
        std::vector<FaceRef> group;
        // The seed is the lowest-numbered untaken face, from the first solid while it has one
        // left. This fixes the order of the result's faces.
        for (int s = 0; s < 2 && group.empty(); ++s) {
            for (std::int64_t f = 0; f < solids[static_cast<std::size_t>(s)]->NoOfMeshAdded; ++f) {
                if (!taken[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)]) {
                    group.push_back({s, f});
                    taken[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)] = true;
                    break;
                }
            }
        }
        if (group.empty()) {
            break;
        }
        const FaceRef seed = group[0];
        for (int s = 0; s < 2; ++s) {
            for (std::int64_t f = 0; f < solids[static_cast<std::size_t>(s)]->NoOfMeshAdded; ++f) {
                const FaceRef r{s, f};
                // Members are compared with the seed, not with one another. Two boxes with flush
                // tops show the effect: in a union both tops face up and merge into one group,
                // while in a subtraction the second top is turned down and lands among the
                // opposite faces.
                if (taken[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)] || !samePlane(seed, r) ||
                    !M::VectSameDir(effective(r), effective(seed), SameWay)) {
                    continue;
                }
                group.push_back(r);
                taken[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)] = true;
            }
        }
        // Faces in the seed's plane facing the other way, by effective normal: their overlap with
        // this group is no surface of the result (touching faces of a union, a flush opening of a
        // subtraction).
        std::vector<FaceRef> opposite;
        for (int s = 0; s < 2; ++s) {
            for (std::int64_t f = 0; f < solids[static_cast<std::size_t>(s)]->NoOfMeshAdded; ++f) {
                const FaceRef r{s, f};
                // The taken flags are deliberately not consulted here: a face may cut into this
                // group and still be a member of its own group, before or after.
                if (samePlane(seed, r) && !M::VectSameDir(effective(r), effective(seed), SameWay)) {
                    opposite.push_back(r);
                }
            }
        }

        std::int64_t points = 0;
        for (const FaceRef& r : group) {
            points += copies[static_cast<std::size_t>(r.solid)][static_cast<std::size_t>(r.face)]
                          ->NodeList.NoOfItems;
        }
        PseudoMesh pseudo(std::max<std::int64_t>(GroupTriangulator, 4 * points + 10));
        pseudo.ExcludeO3d = &O3d1;
        pseudo.ExcludeO3d2 = &O3d2;
        // The border graph has to exist before the lines are inserted through it below.
        pseudo.BorderEdges.emplace(std::max<std::int64_t>(GroupTriangulator, 4 * points + 10));
        for (const Vec3& n : mesh(seed).normals()) {
            if (n.magnitude() > LongNormal) {
                // Turned in the same case as in effective, so the triangles are laid out for the
                // side the face shows in the result.
                triangulationNormal = seed.solid == 1 && !AddInstead ? n * -1.0f : n;
                break;
            }
        }
        pseudo.StandardNormalForTriangle = triangulationNormal;
        for (const FaceRef& r : group) {
            // The border receives the original outline, while the pseudo mesh's own graph receives
            // the redefined copy. A face without an outline adds no border lines.
            const Outline* own = solids[static_cast<std::size_t>(r.solid)]
                                     ->MeshArrEdge[static_cast<std::size_t>(r.face)]
                                     .get();
            if (own != nullptr) {
                for (std::int64_t pos = 0; pos < own->LinkList.NoOfItems; ++pos) {
                    // ItemVal translates a list position into a link number; the position itself
                    // must not be used as one.
                    const GraphLink& l = own->link(own->LinkList.ItemVal[static_cast<std::size_t>(pos)]);
                    pseudo.BorderEdges->InsertALine(own->node(l.SNode).pt, own->node(l.ENode).pt);
                }
            }
            const Outline& copy =
                *copies[static_cast<std::size_t>(r.solid)][static_cast<std::size_t>(r.face)];
            for (std::int64_t pos = 0; pos < copy.LinkList.NoOfItems; ++pos) {
                const GraphLink& l = copy.link(copy.LinkList.ItemVal[static_cast<std::size_t>(pos)]);
                pseudo.DCL.InsertALine(copy.node(l.SNode).pt, copy.node(l.ENode).pt);
            }
        }
        // A second pass over the group, so the lines of all its members are in place before the
        // first point goes in. No separate triangulation call follows.
        for (const FaceRef& r : group) {
            const Outline& copy =
                *copies[static_cast<std::size_t>(r.solid)][static_cast<std::size_t>(r.face)];
            for (std::int64_t pos = 0; pos < copy.NodeList.NoOfItems; ++pos) {
                pseudo.InsertAPointInCOnnectionSystem(
                    copy.node(copy.NodeList.ItemVal[static_cast<std::size_t>(pos)]).pt, false, false, false,
                    false, !AddInstead);
            }
        }
        // Triangles are collected first and deleted afterwards, because TriangleList must not
        // change while it is being walked.
        std::vector<std::int64_t> removals;
        for (const FaceRef& r : opposite) {
            const Outline* own = solids[static_cast<std::size_t>(r.solid)]
                                     ->MeshArrEdge[static_cast<std::size_t>(r.face)]
                                     .get();
            if (own == nullptr) {
                continue;
            }
            const std::vector<Vec3> S = own->GetSPts();
            const std::vector<Vec3> E = own->GetEPts();
            for (std::int64_t pos = 0; pos < pseudo.TriangleList.NoOfItems; ++pos) {
                const std::int64_t t = pseudo.TriangleList.ItemVal[static_cast<std::size_t>(pos)];
                const auto& nodes = pseudo.triangle(t).Nodes;
                // A triangle is dropped or kept whole, judged by this single point against the
                // opposite face's original outline.
                const Vec3 centroid = M::TriangleMidPt(pseudo.node(nodes[0]).pt, pseudo.node(nodes[1]).pt,
                                                       pseudo.node(nodes[2]).pt);
                Vec3 closest;
                int closestNo = 0;
                float closestDist = 0.0f;
                if (M::PtIsInsidePolygonSamePlane(S, E, centroid, closest, closestNo, closestDist) &&
                    std::find(removals.begin(), removals.end(), t) == removals.end()) {
                    removals.push_back(t);
                }
            }
        }
        for (std::int64_t t : removals) {
            pseudo.DeleteTriangle(static_cast<std::int32_t>(t), false, false);
        }
        // Nothing is left when opposite faces cover the whole group, as with two equal touching
        // faces of a union; such a group adds no face.
        if (pseudo.TriangleList.NoOfItems > 0) {
            Mesh face = pseudo.CreateMeshFromData(!AddInstead, 1, 0, 0, 1);
            // The purpose holds over the steps: only faces that keep triangles are appended.
            if (!face.triangles().empty()) {
                result.InsertMesh(std::make_shared<Mesh>(std::move(face)));
            }
        }
    }
    return result;
}

// The template's body is in a source file, so other files can link only to the variants
// instantiated here. A further variant needs its own instantiation.
template FaceMeshSolid<FaceFirstVariant>
SolidOperations<FaceFirstVariant>::SubtObj3dV2(const FaceMeshSolid<FaceFirstVariant>&,
                                               const FaceMeshSolid<FaceFirstVariant>&, bool);
template FaceMeshSolid<FaceSecondVariant>
SolidOperations<FaceSecondVariant>::SubtObj3dV2(const FaceMeshSolid<FaceSecondVariant>&,
                                                const FaceMeshSolid<FaceSecondVariant>&, bool);
template FaceMeshSolid<FaceThirdVariant>
SolidOperations<FaceThirdVariant>::SubtObj3dV2(const FaceMeshSolid<FaceThirdVariant>&,
                                               const FaceMeshSolid<FaceThirdVariant>&, bool);

} // namespace tw

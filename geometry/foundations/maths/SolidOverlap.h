#pragma once

// Whether two face-mesh solids overlap: a corner of one lies inside the other, or an edge of one
// passes through a face of the other. Both solids need their face outlines and welded edge graph
// (DefineEdges); only the point test applies the other solid's modification transform. Corners
// on a face of the other solid count when their normals agree with it (in the third variant
// always), so solids touching along coplanar faces of the same facing overlap.

#include "engine/core/Mesh.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/PointInSolid.h"
#include "geometry/foundations/maths/Variants.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

template <class Variant> class SolidOverlap {
public:
    // The solids are only read.
    template <class Solid> static bool O3dO3dCheck(const Solid& O3d1, const Solid& O3d2) {
        return CornerInside(O3d1, O3d2) || CornerInside(O3d2, O3d1) || EdgeThroughFace(O3d1, O3d2) ||
               EdgeThroughFace(O3d2, O3d1);
    }

    // A box of six quadrilateral faces with one corner at InsPt, each face made by the mesh
    // builder's CrMLayeredPolygonOpen from two rings of two points and appended by InsertMesh.
    // MeshBuilder is the variant's mesh builder class, made once for the call.
    // With positive sizes every face points out. No outlines or scene objects are made.
    template <class Solid, class MeshBuilder>
    static Solid CreateSimple3dObj2(Vec3 InsPt, float ColSize, float RowSize, float ZSize) {
        const float c = ColSize;
        const float r = RowSize;
        const float z = ZSize;
        // Offsets of grid point [i][j] of each face: top, bottom, back, front, right, left.
        using Offset = Vec3 (*)(float i, float j, float c, float r, float z);
        const std::array<Offset, 6> faces = {
            [](float i, float j, float c, float r, float z) {
                return Vec3{i * c, j * r, z};
            },
            [](float i, float j, float c, float r, float) {
                return Vec3{(1 - i) * c, j * r, 0};
            },
            [](float i, float j, float c, float r, float z) {
                return Vec3{(1 - i) * c, r, j * z};
            },
            [](float i, float j, float c, float, float z) {
                return Vec3{i * c, 0, j * z};
            },
            [](float i, float j, float c, float r, float z) {
                return Vec3{c, i * r, j * z};
            },
            [](float i, float j, float, float r, float z) {
                return Vec3{0, (1 - i) * r, j * z};
            },
        };
        Solid solid;
        // Its own builder for the call (the first variant's builder is an object; the others'
        // operations are static and are called through it alike).
        MeshBuilder builder;
        const std::array<std::int32_t, 2> pointsPerRing = {2, 2};
        std::vector<std::vector<Vec3>> grid(2, std::vector<Vec3>(2));
        for (Offset offset : faces) {
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    grid[i][j] = InsPt + offset(static_cast<float>(i), static_cast<float>(j), c, r, z);
                }
            }
            solid.InsertMesh(std::make_shared<Mesh>(builder.CrMLayeredPolygonOpen(grid, 2, pointsPerRing)));
        }
        return solid;
    }

private:
    template <class Solid> static bool CornerInside(const Solid& cornersOf, const Solid& solid) {
        const FaceMeshSolidView view = FaceMeshSolidView::Of(solid);
        for (std::int64_t i = 0; i < cornersOf.NoOfMeshAdded; ++i) {
            const Mesh& face = *cornersOf.MeshArr[static_cast<std::size_t>(i)];
            const std::vector<Vec3>& vertices = face.vertices();
            const std::vector<Vec3>& normals = face.normals();
            for (std::size_t j = 0; j < vertices.size(); ++j) {
                // One variable takes both flags; neither is read.
                bool flag = false;
                if (GeometryLibrary<Variant>::PtIsInside3dObjVer2(view, vertices[j], normals.at(j), flag,
                                                                  flag, false)) {
                    return true;
                }
            }
        }
        return false;
    }

    template <class Solid> static bool EdgeThroughFace(const Solid& edgesOf, const Solid& facesOf) {
        const auto& graph = edgesOf.Edges;
        for (std::int64_t a = 0; a < facesOf.NoOfMeshAdded; ++a) {
            const auto& outline = *facesOf.MeshArrEdge[static_cast<std::size_t>(a)];
            const std::vector<Vec3> loop = outline.GetV3InArray();
            const std::vector<Vec3> starts = outline.GetSPts();
            const std::vector<Vec3> ends = outline.GetEPts();
            for (std::int64_t k = 0; k < graph.LinkList.NoOfItems; ++k) {
                const auto& link =
                    graph
                        .Links[static_cast<std::size_t>(graph.LinkList.ItemVal[static_cast<std::size_t>(k)])];
                const Vec3 p1 = graph.Nodes[static_cast<std::size_t>(link.SNode)].pt;
                const Vec3 p2 = graph.Nodes[static_cast<std::size_t>(link.ENode)].pt;
                Vec3 crossing;
                if (GeometryLibrary<Variant>::LineSegmentPolygonInt(p1, p2, loop, starts, ends, crossing,
                                                                    false) &&
                    outline.PtIsInsideThisEdge(crossing)) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace tw

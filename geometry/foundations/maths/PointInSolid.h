#pragma once

// Point in a closed solid. None of the tests casts rays: each finds the surface point nearest to
// the query point and judges the side from the direction to it and the outward normal there.
//
// A face-mesh solid is read as its face meshes in use (triangles facing outward) and its
// modification transform, a pivot and Euler angles in degrees; the solid classes hand these over
// as a FaceMeshSolidView. A face-set solid is read as its faces' vertex loops (outer loop first,
// then the holes) and its outward face normals. A solid without triangles or faces contains
// nothing.

#include "engine/core/Mesh.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

struct FaceMeshSolidView {
    // The faces of a face-mesh solid (NoOfMeshAdded, MeshArr of mesh pointers, ModifiedLoc and
    // ModifiedRotation), read, not copied.
    template <class Solid> static FaceMeshSolidView Of(const Solid& O3d) {
        FaceMeshSolidView view{{}, O3d.ModifiedLoc, O3d.ModifiedRotation};
        for (std::int64_t k = 0; k < O3d.NoOfMeshAdded; ++k) {
            view.Faces.push_back(&*O3d.MeshArr[static_cast<std::size_t>(k)]);
        }
        return view;
    }

    // Faces 0 to NoOfMeshAdded - 1 of the solid.
    std::vector<const Mesh*> Faces;
    Vec3 ModifiedLoc;
    Vec3 ModifiedRotation;
};

template <class Variant> class PointInSolid {
public:
    // The nearest triangle alone decides (raw vertices, no transform). On the surface (within
    // 1e-5) the point is inside when the triangle's normal agrees with NormalOfPoint.
    static bool PtIsInside3dObj(const FaceMeshSolidView& O3d, Vec3 Pt, Vec3 NormalOfPoint);
    // On a face: as PtIsInside3dObj, with the surface inside when AlongSurfaceIsInside or the
    // normals agree (both flags then true). At an edge or corner of the surface: by the mean of the
    // touching triangles' normals weighted by their angles there. Both flags are written on every
    // call and may be one variable.
    static bool PtIsInside3dObjVer2(const FaceMeshSolidView& O3d, Vec3 Pt, Vec3 NormalOfPoint,
                                    bool& AlongSurfaceAndSameNormal, bool& IsAlongSurface,
                                    bool AlongSurfaceIsInside);
    // The same without the normal and the flags; a point on the surface gives IncludeSurface.
    static bool PtIsInside3dObjExcludeSurface(const FaceMeshSolidView& O3d, Vec3 Pt, bool IncludeSurface);
    // 1 outside, 2 inside, SurfaceRetVal on the surface. The face deciding is the one whose
    // nearest point lies nearest (a tie goes to the face whose plane is farther), so a face whose
    // plane merely passes near the point does not decide. GetEdgeNorm(face) gives a face's
    // outward normal and is called for the deciding face only.
    template <class FaceNormal>
    static int PtIsInsideE3dO(Vec3 Pt, std::span<const std::vector<Vec3>> Faces, FaceNormal&& GetEdgeNorm,
                              int SurfaceRetVal);

    // The same tests called with the solids themselves.
    template <class Solid> static bool PtIsInside3dObj(const Solid& O3d, Vec3 Pt, Vec3 NormalOfPoint) {
        return PtIsInside3dObj(FaceMeshSolidView::Of(O3d), Pt, NormalOfPoint);
    }
    template <class Solid>
    static bool PtIsInside3dObjVer2(const Solid& O3d, Vec3 Pt, Vec3 NormalOfPoint,
                                    bool& AlongSurfaceAndSameNormal, bool& IsAlongSurface,
                                    bool AlongSurfaceIsInside) {
        return PtIsInside3dObjVer2(FaceMeshSolidView::Of(O3d), Pt, NormalOfPoint, AlongSurfaceAndSameNormal,
                                   IsAlongSurface, AlongSurfaceIsInside);
    }
    template <class Solid>
    static bool PtIsInside3dObjExcludeSurface(const Solid& O3d, Vec3 Pt, bool IncludeSurface) {
        return PtIsInside3dObjExcludeSurface(FaceMeshSolidView::Of(O3d), Pt, IncludeSurface);
    }
    // A face-set solid: NoOfEdges faces in Edges, with its cached GetEdgeNorm.
    template <class FaceSetSolid> static int PtIsInsideE3dO(Vec3 Pt, FaceSetSolid& E3dOV, int SurfaceRetVal) {
        const std::span<const std::vector<Vec3>> faces(E3dOV.Edges.data(),
                                                       static_cast<std::size_t>(E3dOV.NoOfEdges));
        return PtIsInsideE3dO(
            Pt, faces, [&E3dOV](int face) { return E3dOV.GetEdgeNorm(face); }, SurfaceRetVal);
    }

private:
    struct Nearest {
        bool found = false;
        Vec3 q;      // the nearest surface point
        Vec3 foot;   // the foot on the nearest triangle's plane
        Vec3 normal; // the nearest triangle's normal, not normalised
    };
    using Corners = std::vector<std::vector<Vec3>>;
    // Every face's vertices, turned by the modification transform when asked.
    static Corners PlacedVertices(const FaceMeshSolidView& O3d, bool transformed);
    static Nearest NearestTriangle(const FaceMeshSolidView& O3d, const Corners& vertices, Vec3 Pt);
    // The angle-weighted mean normal of the triangles touching q, or zero.
    static Vec3 TouchingNormal(const FaceMeshSolidView& O3d, const Corners& vertices, Vec3 q);
    static bool OnFace(const Nearest& nearest);
    // 1 when the direction from q to Pt is within 90 degrees of the outward normal, else 2.
    static int Outside(Vec3 Pt, Vec3 q, Vec3 normal);
    static Vec3 NearestOnFace(Vec3 Pt, std::span<const Vec3> face, float& planeDistance);
};

template <class V>
template <class FaceNormal>
int PointInSolid<V>::PtIsInsideE3dO(Vec3 Pt, std::span<const std::vector<Vec3>> Faces,
                                    FaceNormal&& GetEdgeNorm, int SurfaceRetVal) {
    float best = 1e9f;
    float bestPlane = 0.0f;
    int bestFace = -1;
    bool onSurface = false;
    Vec3 q;
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        float planeDistance = 0.0f;
        const Vec3 candidate = NearestOnFace(Pt, Faces[i], planeDistance);
        const float distance = Vec3::Distance(Pt, candidate);
        if (distance < best || (distance == best && planeDistance > bestPlane)) {
            best = distance;
            bestPlane = planeDistance;
            bestFace = static_cast<int>(i);
            q = candidate;
            if (distance < 1e-5f) {
                onSurface = true;
            }
        }
    }
    if (bestFace < 0) {
        return 1;
    }
    if (onSurface) {
        return SurfaceRetVal;
    }
    return Outside(Pt, q, GetEdgeNorm(bestFace));
}

} // namespace tw

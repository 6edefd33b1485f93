/*
 * Decides whether a point is inside a triangle-mesh solid from the nearest surface point and the
 * outward normal there. PlacedVertices supplies the corners, NearestTriangle scans the triangles,
 * and the direction from the query point to the hit is compared with a normal. Two of the tests
 * also ask OnFace whether the hit is an edge or corner, and then take the normal from
 * TouchingNormal. NearestOnFace and Outside serve the face-set template in the header, which can
 * thus do without GeometryLibrary.
 */
#include "geometry/foundations/maths/PointInSolid.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>

namespace tw {

namespace {
constexpr float OnSurface = 1e-5f;
// Much wider than OnSurface: this one decides whether two computed points coincide, while
// OnSurface decides whether the query point lies on the solid.
constexpr double SamePoint = 0.001;
constexpr float HalfTurn = 3.1415927f;
} // namespace

// The outer index matches O3d.Faces, which the two triangle scans rely on when they pair a mesh's
// indices with its corners. ModifiedLoc is the pivot of the turn and is not added as an offset.
// The query point must be in the same space as the result, so raw mesh coordinates when
// transformed is false.
template <class V>
typename PointInSolid<V>::Corners PointInSolid<V>::PlacedVertices(const FaceMeshSolidView& O3d,
                                                                  bool transformed) {
    Corners placed;
    placed.reserve(O3d.Faces.size());
    const Vec3 r = O3d.ModifiedRotation;
    for (const Mesh* face : O3d.Faces) {
        std::vector<Vec3> vertices = face->vertices();
        if (transformed) {
            for (Vec3& v : vertices) {
                v = GeometryLibrary<V>::RotateV3AroundPoint(v, O3d.ModifiedLoc, r.x, r.y, r.z);
            }
        }
        placed.push_back(std::move(vertices));
    }
    return placed;
}

template <class V>
typename PointInSolid<V>::Nearest PointInSolid<V>::NearestTriangle(const FaceMeshSolidView& O3d,
                                                                   const Corners& vertices, Vec3 Pt) {
    using Lib = GeometryLibrary<V>;
    Nearest nearest;
    float best = 1e36f;
    for (std::size_t k = 0; k < O3d.Faces.size(); ++k) {
        const std::vector<std::uint32_t>& triangles = O3d.Faces[k]->triangles();
        const std::vector<Vec3>& v = vertices[k];
        // An incomplete triple at the end of the index list is skipped.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const Vec3 v0 = v[triangles[t]];
            const Vec3 v1 = v[triangles[t + 1]];
            const Vec3 v2 = v[triangles[t + 2]];
            int closestNo = -1;
            float distance = 0.0f;
            Vec3 foot;
            const Vec3 c = Lib::ClosestPtOnTriangle(Pt, v0, v1, v2, closestNo, distance, foot);
            // On equal distances the triangle met first keeps the place.
            if (distance < best) {
                best = distance;
                nearest = {true, c, foot, Lib::GetNormal(v0, v1, v2)};
            }
        }
    }
    return nearest;
}

// Makes a second pass over the triangles, so vertices must be the same set that produced q. The
// result is not unit length; callers use its direction only.
template <class V>
Vec3 PointInSolid<V>::TouchingNormal(const FaceMeshSolidView& O3d, const Corners& vertices, Vec3 q) {
    using Lib = GeometryLibrary<V>;
    std::vector<float> weights;
    std::vector<Vec3> normals;
    float sum = 0.0f;
    for (std::size_t k = 0; k < O3d.Faces.size(); ++k) {
        const std::vector<std::uint32_t>& triangles = O3d.Faces[k]->triangles();
        const std::vector<Vec3>& v = vertices[k];
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const Vec3 v0 = v[triangles[t]];
            const Vec3 v1 = v[triangles[t + 1]];
            const Vec3 v2 = v[triangles[t + 2]];
            if (!Lib::PtTriangleLinesCheck(q, v0, v1, v2)) {
                continue;
            }
            // A triangle touched along an edge fills half a turn around q, while one touched at a
            // corner fills just its angle there. Weighting by angle makes the mean independent of
            // how a face is split: at a cube corner a face counts 90 degrees as one triangle or as
            // 45 + 45, so the three faces weigh a third each.
            float weight = HalfTurn;
            if (static_cast<double>(Vec3::Distance(q, v0)) < SamePoint) {
                // The arguments are rotated so that the corner at q comes first.
                weight = Lib::FindAngle(v0, v1, v2, 1e-4f);
            } else if (static_cast<double>(Vec3::Distance(q, v1)) < SamePoint) {
                weight = Lib::FindAngle(v1, v2, v0, 1e-4f);
            } else if (static_cast<double>(Vec3::Distance(q, v2)) < SamePoint) {
                weight = Lib::FindAngle(v2, v0, v1, 1e-4f);
            }
            normals.push_back(Vec3::Normalize(Lib::GetNormal(v0, v1, v2)));
            weights.push_back(weight);
            sum += weight;
        }
    }
    Vec3 mean;
    // An undefined corner angle leaves the mean at zero, which is outside.
    if (sum != 0.0f && !std::isnan(sum) && !weights.empty()) {
        for (std::size_t k = 0; k < weights.size(); ++k) {
            for (int c = 0; c < 3; ++c) {
                mean[c] += normals[k][c] * weights[k] / sum;
            }
        }
    }
    return mean;
}

template <class V> bool PointInSolid<V>::OnFace(const Nearest& nearest) {
    // When the foot of the perpendicular falls within the triangle, q and foot coincide and that
    // triangle's normal settles the side. When they differ, q was held back at an edge or corner,
    // where neighbouring triangles may face quite different ways.
    return static_cast<double>(Vec3::Distance(nearest.q, nearest.foot)) < SamePoint;
}

template <class V>
bool PointInSolid<V>::PtIsInside3dObj(const FaceMeshSolidView& O3d, Vec3 Pt, Vec3 NormalOfPoint) {
    using Lib = GeometryLibrary<V>;
    const Nearest nearest = NearestTriangle(O3d, PlacedVertices(O3d, false), Pt);
    if (!nearest.found) {
        return false;
    }
    // d points from the query point to the surface, so it runs with the outward normal from inside
    // and against it from outside. Under a top face at height 1, a point at 0.9 has d = +0.1
    // upwards (inside), and one at 1.2 has d = -0.2 (outside).
    const Vec3 d = nearest.q - Pt;
    if (Vec3::Magnitude(d) < OnSurface && Lib::VectSameDir(nearest.normal, NormalOfPoint, 0.001)) {
        return true;
    }
    return Lib::VectSameDir(nearest.normal, d, 0.001);
}

template <class V>
bool PointInSolid<V>::PtIsInside3dObjVer2(const FaceMeshSolidView& O3d, Vec3 Pt, Vec3 NormalOfPoint,
                                          bool& AlongSurfaceAndSameNormal, bool& IsAlongSurface,
                                          bool AlongSurfaceIsInside) {
    using Lib = GeometryLibrary<V>;
    const Corners vertices = PlacedVertices(O3d, true);
    const Nearest nearest = NearestTriangle(O3d, vertices, Pt);
    if (!nearest.found) {
        AlongSurfaceAndSameNormal = false;
        IsAlongSurface = false;
        return false;
    }
    const Vec3 d = nearest.q - Pt;
    if (OnFace(nearest)) {
        // The flags are written in this order, as callers may pass one variable for both.
        if (Vec3::Magnitude(d) < OnSurface) {
            IsAlongSurface = true;
            if (AlongSurfaceIsInside || Lib::VectSameDir(nearest.normal, NormalOfPoint, 0.001)) {
                AlongSurfaceAndSameNormal = true;
                return true;
            }
        } else {
            IsAlongSurface = false;
        }
        // Reached off the surface, and also on it when the normals disagree. In the latter case
        // separate flags end as IsAlongSurface true and this one false, and a shared variable ends
        // false.
        AlongSurfaceAndSameNormal = false;
        return Lib::VectSameDir(nearest.normal, d, 0.001);
    }
    // Here q is at least SamePoint from the foot, and Pt is no closer to q than the foot is, so Pt
    // cannot be on the surface and both flags are false.
    const Vec3 mean = TouchingNormal(O3d, vertices, nearest.q);
    AlongSurfaceAndSameNormal = false;
    IsAlongSurface = false;
    return Lib::VectWithinSameDir(mean, d);
}

template <class V>
bool PointInSolid<V>::PtIsInside3dObjExcludeSurface(const FaceMeshSolidView& O3d, Vec3 Pt,
                                                    bool IncludeSurface) {
    using Lib = GeometryLibrary<V>;
    const Corners vertices = PlacedVertices(O3d, true);
    const Nearest nearest = NearestTriangle(O3d, vertices, Pt);
    if (!nearest.found) {
        return false;
    }
    const Vec3 d = nearest.q - Pt;
    if (OnFace(nearest)) {
        if (Vec3::Magnitude(d) < OnSurface) {
            // The surface case is settled before any normal is compared, so the caller's choice
            // holds whichever way the touched triangle faces.
            return IncludeSurface;
        }
        return Lib::VectSameDir(nearest.normal, d, 0.001);
    }
    return Lib::VectWithinSameDir(TouchingNormal(O3d, vertices, nearest.q), d);
}

template <class V>
Vec3 PointInSolid<V>::NearestOnFace(Vec3 Pt, std::span<const Vec3> face, float& planeDistance) {
    return GeometryLibrary<V>::ClosestPtOnEdge(Pt, face, planeDistance);
}

template <class V> int PointInSolid<V>::Outside(Vec3 Pt, Vec3 q, Vec3 normal) {
    // This direction runs from the surface to the point, the reverse of d in the mesh tests, so
    // agreement with the normal means outside. The header template returns earlier for points
    // within 1e-5 of the surface, which keeps Pt - q from being zero.
    const Vec3 v = Vec3::Normalize(Pt - q);
    const Vec3 w = Vec3::Normalize(normal);
    return GeometryLibrary<V>::VectWithinSameDir(w, v) ? 1 : 2;
}

template class PointInSolid<FirstVariant>;
template class PointInSolid<ThirdVariant>;

} // namespace tw

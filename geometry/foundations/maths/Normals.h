#pragma once

// Polygon normals, perimeters, centroids and coplanarity. A polygon is a closed loop of vertices;
// normals are unnormalised cross products.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"
#include "geometry/foundations/poses/PosDir.h"

#include <span>

namespace tw {

template <class Variant> class Normals {
public:
    // The normal of the first corner triple that is not straight; zero when there is none.
    static Vec3 GetNormalOfPolygon(std::span<const Vec3> Poly);
    // The normal of a planar polygon, convex or concave, oriented by the vertex order (the
    // right-hand normal of a counter-clockwise loop): the corners vote in two groups by corner
    // normal, and the group with the shorter loop is taken for the reflex corners. When vertex 0
    // is a straight corner, the vote starts at the first corner with a non-zero normal.
    static Vec3 GetNormalOfPolygonV2(std::span<const Vec3> VA);
    // The length of the closed loop through the vertices.
    static float GetPerimeterByVetrtices(std::span<const Vec3> Vert);
    // ((P1 + P2) + P3) / 3.
    static Vec3 TriangleMidPt(Vec3 P1, Vec3 P2, Vec3 P3);
    // The first three points of each array lie in one plane, either facing.
    static bool PlanesAreOnSamePlane(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2);
    // The same for the first non-straight corner of each polygon.
    static bool PlanesAreOnSamePlaneV2(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2);
    // One plane with the same facing.
    static bool TrisIsOnSamePlane(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2);
    // The plane of a polygon: its vertex 0 and GetNormalOfPolygonV2.
    static PosDir GetNormalPDOfEdge(std::span<const Vec3> V3Var);
    // The unit direction of steepest slope in the triangle's plane. It points uphill (its y is
    // never negative), whatever the name says; zero for a horizontal triangle.
    static Vec3 GetTriangleDownDiretion(std::span<const Vec3> TriangleVects);

private:
    // The index of the first non-straight corner triple's first vertex, or -1.
    static int FirstCornerIndex(std::span<const Vec3> Poly);
};

} // namespace tw

#pragma once

// The primitive-shape catalogue, solids and outlines: axis-aligned blocks, extrusions of an outline
// along a pose, cylinders, rounded rectangles, arch rings and quarter-sector columns. Outlines lie in
// the x-y plane (z = 0), listed clockwise with x right and y up; every solid has its face normals
// pointing out. Static: every call returns fresh arrays and solids that the caller owns. World units;
// angles in outline formulas are radians, angles given to the rotation routines degrees.
//
// E3DOPrimitiveCr (second variant) serves the maze, E33DOPrimitiveCr (third) the house generator.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/polysolids/PolyFaceSolid.h"

#include <span>
#include <vector>

namespace tw {

template <class V> class PrimitiveSolids {
public:
    using Solid = PolyFaceSolid<V>;

    // Six four-vertex faces, normals +x, -x, +z, -z, +y, -y in that order.
    static Solid CreateBlock(float XX, float YY, float ZZ, Vec3 CenterPt, float UVXPt, float UVYPt);
    // The outline turned from +z onto PD.Direction and moved to PD.Position is the front face
    // (normal -Direction); the back face lies PD.Direction further (its length is the depth).
    static Solid ExtrudedShape(std::span<const Vec3> XYV3s, const PosDir& PD, Vec2 UVPt);
    static Solid Cylinder(const PosDir& PD, Vec2 UVPt, int NoOfCircLines, float Radius);
    static Solid OblongPrism(const PosDir& PD, Vec2 UVPt, float HMidLength, float VMidLength, float Radius,
                             float ArcLength, float Tol);
    // A rounded rectangle starting at its top point and running clockwise.
    static std::vector<Vec3> OblongXYV3s(float HMidLength, float VMidLength, float Radius, float ArcLength,
                                         float Tol);
    // An arch ring: two legs up to VMidLength joined over the top; Thickness -12345 means Radius / 2.
    static std::vector<Vec3> HalfOblongXYV3s(float HMidLength, float VMidLength, float Radius,
                                             float ArcLength, float Thickness, float Tol,
                                             bool IsEccentric) requires(V::Index == 3);
    // A tapered quarter column in x >= 0, z >= 0 from y = 0 to Ht. The step is 90 / NoOfSides in
    // whole degrees, so 4 sides span 88 degrees.
    static Solid EccentricPolyQ1CW(int NoOfSides, float TopRad, float BotRad, float Ht, Vec2 UVPt);
    // As EccentricPolyQ1CW, but spanning 90 degrees with its ends on the axes and its inner points
    // pushed out to TopRad / cos(step) and BotRad / cos(step).
    static Solid EccentricPolyQ1CWV2(int NoOfSides, float TopRad, float BotRad, float Ht, Vec2 UVPt);

private:
    static void AddLoop(Solid& solid, std::span<const Vec3> loop, Vec2 uv);
    static Solid Column(std::span<const Vec3> top, std::span<const Vec3> bottom, int NoOfSides, Vec2 UVPt);
};

} // namespace tw

#pragma once

// Operations that move points rather than test them: turning about a pivot (by Euler angles, by
// degrees about an axis, or by the turn between two directions), moving, mirroring and reversing
// point arrays, and offsetting a closed planar outline sideways. Degrees in parameters ending
// InDeg and in Euler angles. Operations taking a std::span<Vec3> rewrite it in place; the pivot is
// a value, so a pivot taken from the array itself stays fixed.

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"
#include "geometry/foundations/poses/PosDir.h"

#include <span>
#include <vector>

namespace tw {

template <class Variant> class Transforms {
public:
    // Turned by the Euler angles (z, then x, then y, about world axes) about the pivot.
    static Vec3 RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot, float ZRot);
    // The turned point and the turned direction (not normalised) as a new pose.
    static PosDir RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg,
                                        Vec3 DirVar);
    // Turned by RotationInDeg degrees about the axis through the pivot; +90 about +y takes +x to -z.
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    // The same with the turn made beforehand (Quat::AngleAxis of the degrees and the axis), for many
    // points turned by one turn.
    static Vec3 RotateV3AroundPointQ(Vec3 WPos, Vec3 RotPtWPos, const Quat& Rotation);
    // Turned by the turn from FromDirection to ToDirection. Directions within about 0.0141 rad
    // leave the point unchanged, and opposite ones (even vertical ones) turn half a turn about
    // world up. A zero direction leaves the point unchanged.
    static Vec3 RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection);
    static void AssignRotatedPointToVariable(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                             float RotationInDeg, Vec3& RefVar);
    static void RotateV3s(Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg, std::span<Vec3> V3s);
    static void RotateV3sV4(Vec3 RotPtWPos, Vec3 FromV3, Vec3 ToV3, std::span<Vec3> V3s);
    static void MoveV3s(Vec3 MV3, std::span<Vec3> V3s);
    // Negates every x.
    static void MirrorV3sXYY(std::span<Vec3> V3s);
    static std::vector<Vec3> ReverseV3ArrOrder(std::span<const Vec3> V3s);
    // Every edge of the closed outline moved outward by OffsetDist (inward when negative), with
    // mitred corners, convex and concave alike, in either winding. A straight corner moves along
    // its edges' normal. Outlines of fewer than three vertices come back unchanged.
    static std::vector<Vec3> OffsetV3Arr(std::span<const Vec3> VA, float OffsetDist);
};

} // namespace tw

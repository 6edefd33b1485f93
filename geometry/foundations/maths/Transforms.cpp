/*
 * Turns points by shifting the pivot to the origin, applying a quaternion and shifting back.
 * RotateV3AroundPointV3, the turn between two directions and the array turns all end in
 * RotateV3AroundPointQ; the direction form first derives an axis and an angle in radians, then
 * hands on degrees. Offsetting an outline works differently: one normal serves the whole polygon,
 * each edge is shifted sideways and neighbouring shifted edges are intersected. No state is kept
 * between calls.
 */
#include "geometry/foundations/maths/Transforms.h"

#include "engine/core/Quat.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float Pi = 3.1415927f;
} // namespace

template <class V>
Vec3 Transforms<V>::RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot, float ZRot) {
    return Quat::Euler(XRot, YRot, ZRot) * (WPos - RotPtWPos) + RotPtWPos;
}

template <class V>
PosDir Transforms<V>::RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                            float RotationInDeg, Vec3 DirVar) {
    const Quat q = Quat::AngleAxis(RotationInDeg, RotationAxisV3);
    // The pivot enters only the point: a direction has no position, so it is turned but never
    // shifted.
    return PosDir(q * (WPos - RotPtWPos) + RotPtWPos, q * DirVar);
}

template <class V>
Vec3 Transforms<V>::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                          float RotationInDeg) {
    return RotateV3AroundPointQ(WPos, RotPtWPos, Quat::AngleAxis(RotationInDeg, RotationAxisV3));
}

template <class V> Vec3 Transforms<V>::RotateV3AroundPointQ(Vec3 WPos, Vec3 RotPtWPos, const Quat& Rotation) {
    return Rotation * (WPos - RotPtWPos) + RotPtWPos;
}

template <class V>
Vec3 Transforms<V>::RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection) {
    const float a = GeometryLibrary<V>::FindAngle(Vec3::Zero(), FromDirection, ToDirection, 0.0001f);
    // Not-a-number (a zero direction) turns nothing.
    if (!(static_cast<double>(a) >= 0.001)) {
        return WPos;
    }
    // Opposite directions turn about world up, also vertical ones: spikes point up because of this.
    const bool opposite = a - 0.00001f < Pi && a + 0.00001f > Pi;
    // The cross product of opposite directions is zero and gives no axis, so that case needs a
    // fixed one.
    const Vec3 axis = opposite ? Vec3::Up() : Vec3::Cross(FromDirection, ToDirection);
    return RotateV3AroundPointV3(WPos, RotPtWPos, axis, AngleRules::ToDegrees(a));
}

template <class V>
void Transforms<V>::AssignRotatedPointToVariable(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                                 float RotationInDeg, Vec3& RefVar) {
    // WPos is a copy, so RefVar may be the very variable the point came from.
    RefVar = RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

template <class V>
void Transforms<V>::RotateV3s(Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg, std::span<Vec3> V3s) {
    const Quat rotation = Quat::AngleAxis(RotationInDeg, RotationAxisV3);
    for (Vec3& v : V3s) {
        v = RotateV3AroundPointQ(v, RotPtWPos, rotation);
    }
}

template <class V>
void Transforms<V>::RotateV3sV4(Vec3 RotPtWPos, Vec3 FromV3, Vec3 ToV3, std::span<Vec3> V3s) {
    for (Vec3& v : V3s) {
        v = RotateV3AroundPointV4(v, RotPtWPos, FromV3, ToV3);
    }
}

template <class V> void Transforms<V>::MoveV3s(Vec3 MV3, std::span<Vec3> V3s) {
    for (Vec3& v : V3s) {
        v += MV3;
    }
}

template <class V> void Transforms<V>::MirrorV3sXYY(std::span<Vec3> V3s) {
    for (Vec3& v : V3s) {
        // A mirror reverses the sense of a loop: an outline counterclockwise seen from +z becomes
        // clockwise. The array order stays as it was.
        v.x = -v.x;
    }
}

template <class V> std::vector<Vec3> Transforms<V>::ReverseV3ArrOrder(std::span<const Vec3> V3s) {
    return {V3s.rbegin(), V3s.rend()};
}

template <class V> std::vector<Vec3> Transforms<V>::OffsetV3Arr(std::span<const Vec3> VA, float OffsetDist) {
    using Lib = GeometryLibrary<V>;
    const std::size_t n = VA.size();
    // Shifted corners go into a copy, because each corner still needs its unshifted neighbours
    // from VA.
    std::vector<Vec3> result(VA.begin(), VA.end());
    if (n < 3) {
        return result;
    }
    // The reference normal is the polygon normal: the corner normal of the convex group.
    const Vec3 r = Lib::GetNormalOfPolygonV2(VA);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 c = VA[i];
        const Vec3 x = VA[(i + 1) % n];
        // Adding n first keeps the unsigned index from wrapping below zero: with n = 4, corner 0
        // gets neighbour 3.
        const Vec3 p = VA[(i + n - 1) % n];
        // Edge direction x normal points out of the outline. For the square (0,0), (2,0), (2,2),
        // (0,2) with r along +z and OffsetDist 1, corner (2,0) gets d1 = (0,-1) and d2 = (1,0);
        // the shifted edges y = -1 and x = 3 meet at (3,-1).
        const Vec3 d1 = Vec3::Normalize(Vec3::Cross(c - p, r)) * OffsetDist;
        const Vec3 d2 = Vec3::Normalize(Vec3::Cross(x - c, r)) * OffsetDist;
        // A straight corner (also one of long edges, which the parallel test misses) has no
        // meeting point of its shifted edges.
        if (Lib::IsParallel3d(p, c, c, x) || AngleRules::StraightCorner(c, x, p)) {
            result[i] = c + d1;
            continue;
        }
        Lib::LineLineCheckSamePlane(p + d1, c + d1, c + d2, x + d2, result[i]);
    }
    return result;
}

// The member bodies are defined in this source file, so other translation units can link only to
// variants instantiated here.
template class Transforms<FirstVariant>;
template class Transforms<ThirdVariant>;

} // namespace tw

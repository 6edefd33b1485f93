/*
 * Decides whether directions agree, are parallel or lie within a right angle, and splits one
 * vector into parts along and across another. The angle-based tests go through FindAngle at a
 * fixed snapping tolerance of 0.0001; their own Tolerance applies only to the band around a right
 * angle. IsParallel3d compares products instead and needs no angle.
 */
#include "geometry/foundations/maths/Directions.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>

namespace tw {

namespace {
constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float ParallelTermTolerance = 0.00001f;

bool TermsAgree(float a, float b) {
    // Exact equality is needed for large terms: at 1024 a float cannot resolve 0.00001, so a -
    // tolerance equals a and the strict comparison fails even for equal terms.
    return (a - ParallelTermTolerance < b && b < a + ParallelTermTolerance) || a == b;
}
} // namespace

template <class V> Vec3 Directions<V>::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) {
    return Vec3::Cross(Pt1 - PtO, Pt2 - PtO);
}

template <class V> bool Directions<V>::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return V::SameDirection::VectSameDir(V1, V2, Tolerance);
}

template <class V> bool Directions<V>::IsParallel3d(Vec3 Pt1, Vec3 Pt2, Vec3 PtA, Vec3 PtB) {
    const Vec3 d = Pt2 - Pt1;
    const Vec3 e = PtB - PtA;
    // Each pair forms one component of the cross product. The products shrink with the lengths, so
    // (0.001,0,0) and (0,0.001,0) count as parallel: their terms differ by only 0.000001.
    return TermsAgree(d.y * e.x, d.x * e.y) && TermsAgree(d.z * e.x, d.x * e.z) &&
           TermsAgree(d.z * e.y, d.y * e.z);
}

template <class V> bool Directions<V>::VectWithinSameDir(Vec3 V1, Vec3 V2) {
    return GeometryLibrary<V>::FindAngle(Vec3::Zero(), V1, V2, 0.0001f) < HalfPi;
}

template <class V> bool Directions<V>::VectWithinSameDirPerpIncluded(Vec3 V1, Vec3 V2, float Tolerance) {
    const float a = GeometryLibrary<V>::FindAngle(Vec3::Zero(), V1, V2, 0.0001f);
    if (a < HalfPi) {
        return true;
    }
    // With Tolerance 0.01 an angle of 1.575 is accepted, being about 0.004 past a right angle. A
    // zero vector gives not-a-number and fails both tests.
    return std::fabs(a - HalfPi) < Tolerance;
}

template <class V> bool Directions<V>::VectWithinSameDirPerpExcluded(Vec3 V1, Vec3 V2, float Tolerance) {
    const float a = GeometryLibrary<V>::FindAngle(Vec3::Zero(), V1, V2, 0.0001f);
    // The band is rejected first, so an angle of 1.565 fails at Tolerance 0.01 although it is
    // below a right angle.
    if (std::fabs(a - HalfPi) < Tolerance) {
        return false;
    }
    return a < HalfPi;
}

template <class V>
bool Directions<V>::IsParallelXY(float DX1, float DX2, float DY1, float DY2, float /*Tolerance*/) {
    const Vec3 a{DX1, DY1, 0.0f};
    const Vec3 b{DX2, DY2, 0.0f};
    const float lengthA = Vec3::Magnitude(a);
    const float lengthB = Vec3::Magnitude(b);
    // A direction of almost no length counts as parallel to anything, and returning here keeps
    // zero out of the cosine's divisor.
    if (static_cast<double>(lengthA) <= 0.000001 || static_cast<double>(lengthB) <= 0.000001) {
        return true;
    }
    // FindAngle(origin, a, b, 0.0001) from the lengths already measured (the distance from the
    // origin is the length). A cosine that is not snapped to +-1 gives an angle at least 0.014 from
    // 0 and from pi, or not-a-number, so only the snapped cosines need their arc cosine.
    const float cosine = AngleRules::SnappedCosineOfSides(lengthA, lengthB, Vec3::Distance(a, b), 0.0001f);
    // For (3,0) and (-6,0) the lengths are 3, 6 and 9, giving (36 + 9 - 81) / 36 = -1, which goes
    // on to the check against Pi.
    if (cosine != 1.0f && cosine != -1.0f) {
        return false;
    }
    static const float straight = std::acos(-1.0f);
    static const float level = std::acos(1.0f);
    const float angle = cosine == 1.0f ? level : straight;
    if (angle + 0.00001f > Pi && angle - 0.00001f < Pi) {
        return true;
    }
    return angle + 0.00001f > 0.0f && angle - 0.00001f < 0.0f;
}

template <class V> float Directions<V>::GetV3BComponentWRTV3A(Vec3 V3A, Vec3 V3B) {
    // The result is signed: (2,0,0) and (3,4,0) give 6 / 2 = 3, and a V3B pointing backwards gives
    // a negative length. A zero V3A gives not-a-number.
    return Vec3::Dot(V3A, V3B) / Vec3::Magnitude(V3A);
}

template <class V> Vec3 Directions<V>::GetPerpComponentBasedOnV3OfV3Norm(Vec3 BaseV3, Vec3 OfV3) {
    const Vec3 p = Vec3::Normalize(Vec3::Cross(BaseV3, OfV3));
    // The order of both products puts the result on OfV3's side. For BaseV3 (1,0,0) and OfV3
    // (3,4,0), p is (0,0,1) and the result is (0,1,0).
    return Vec3::Normalize(Vec3::Cross(p, BaseV3));
}

template class Directions<FirstVariant>;
template class Directions<ThirdVariant>;

} // namespace tw

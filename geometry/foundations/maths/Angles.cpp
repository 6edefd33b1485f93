/*
 * Measures angles from the distances between three points and builds turns, bisectors and
 * straightness tests on them. AngleRules does the work without regard to variant, and the Angles
 * template adds the operations that need a reference normal, taking the normal and direction rules
 * from GeometryLibrary. A coincident point makes the cosine not-a-number, which passes through
 * acos to the caller.
 */
#include "geometry/foundations/maths/Angles.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr double FullTurnInFloat = 6.2831854820251465; // 2 pi rounded to single precision
} // namespace

float AngleRules::SnappedCosine(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return SnappedCosineOfSides(Vec3::Distance(PtOrigin, Pt1), Vec3::Distance(PtOrigin, Pt2),
                                Vec3::Distance(Pt1, Pt2), Tolerance);
}

float AngleRules::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return std::acos(SnappedCosine(PtOrigin, Pt1, Pt2, Tolerance));
}

float AngleRules::FindAngleForWinding(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    // std::clamp keeps a not-a-number cosine.
    return std::acos(std::clamp(SnappedCosine(PtOrigin, Pt1, Pt2, Tolerance), -1.0f, 1.0f));
}

bool AngleRules::StraightCorner(Vec3 Corner, Vec3 Next, Vec3 Previous) {
    // Exact equality works because snapping assigns exactly -1.
    return SnappedCosine(Corner, Next, Previous, 0.0001f) == -1.0f;
}

bool AngleRules::InLineUpToRounding(Vec3 Previous, Vec3 Corner, Vec3 Next) {
    const Vec3 in = Corner - Previous;
    const Vec3 out = Next - Corner;
    // The cross product's length is the sine times both edge lengths, so the limit scales with the
    // edges. The negated comparison lets zero-length edges and not-a-number count as in line. An
    // edge doubling straight back passes too, its sine being 0.
    return !(Vec3::Magnitude(Vec3::Cross(in, out)) > 1e-4f * Vec3::Magnitude(in) * Vec3::Magnitude(out));
}

template <class V> float Angles<V>::GetAngleToCreateArc(float Radius, float ArcLength) {
    // This also catches negative radii, and keeps a zero radius out of the division.
    if (static_cast<double>(Radius) <= 0.0001) {
        return 0.0f;
    }
    return ArcLength / Radius;
}

template <class V> float Angles<V>::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return AngleRules::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

template <class V> float Angles<V>::FindAngleViaVectors(Vec3 V1, Vec3 V2, float Tolerance) {
    return FindAngle(Vec3::Zero(), V1, V2, Tolerance);
}

template <class V>
double Angles<V>::FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance) {
    using Lib = GeometryLibrary<V>;
    const float a = FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
    if (a < Tolerance) {
        return 0.0;
    }
    // At a half turn the normal vanishes, yet either return gives the same angle up to rounding:
    // 6.2831855 - 3.1415927 = 3.1415927.
    const Vec3 n = Lib::GetNormal(PtOrigin, Pt1, Pt2);
    if (Lib::VectSameDir(RefNormal, n, 0.001)) {
        return static_cast<double>(a);
    }
    return FullTurnInFloat - static_cast<double>(a);
}

template <class V> bool Angles<V>::IsEq(float V1, float V2, float tolerance) {
    return V1 - tolerance < V2 && V2 < V1 + tolerance;
}

template <class V> bool Angles<V>::AngleIsClockwise(Vec3 PtO, Vec3 Pt1, Vec3 Pt2, Vec3 NormalVector) {
    const Vec3 n = GeometryLibrary<V>::GetNormal(PtO, Pt1, Pt2);
    return Vec3::Magnitude(n + NormalVector) > Vec3::Magnitude(NormalVector);
}

template <class V> Vec3 Angles<V>::PointHLengthAngleXY(Vec3 InitPt, float HLength, float Ang) {
    return {InitPt.x + HLength * std::cos(Ang), InitPt.y + HLength * std::sin(Ang), 0.0f};
}

template <class V> Vec3 Angles<V>::MidDir(Vec3 V1, Vec3 V2, Vec3 RefNorm) {
    // Both directions are normalised first so that the longer one does not pull the bisector
    // towards itself. For (1,0,0) and (0,1,0), m is about (0.707, 0.707, 0) and c points along +z,
    // so a RefNorm of +z keeps m and -z returns -m.
    const Vec3 m = Vec3::Normalize((Vec3::Normalize(V1) + Vec3::Normalize(V2)) * 0.5f);
    const Vec3 c = Vec3::Cross(V1, m);
    return GeometryLibrary<V>::VectWithinSameDir(c, RefNorm) ? m : -m;
}

// The template bodies live in this source file, so a variant used elsewhere needs its
// instantiation here to link.
template class Angles<FirstVariant>;
template class Angles<ThirdVariant>;

} // namespace tw

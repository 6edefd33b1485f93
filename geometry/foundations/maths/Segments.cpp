#include "geometry/foundations/maths/Segments.h"

#include "geometry/foundations/maths/GeometryLibrary.h"

namespace tw {

namespace {
constexpr int MaxBisections = 10000;
constexpr float PointBox = 0.1f;
} // namespace

template <class V> float Segments<V>::PointToRayDistance(Vec3 point, Vec3 origin, Vec3 target) {
    const Vec3 d = Vec3::Normalize(target - origin);
    return Vec3::Magnitude(Vec3::Cross(d, point - origin));
}

template <class V> Vec3 Segments<V>::ClosestPointAlongRay(Vec3 PtA, Vec3 Pt1, Vec3 Pt2, float& MagnitudeVar) {
    const Vec3 d = Vec3::Normalize(Pt2 - Pt1);
    const float t = Vec3::Dot(PtA - Pt1, d);
    MagnitudeVar = t;
    return Pt1 + d * t;
}

template <class V> Vec3 Segments<V>::ClosestPointAlongLine(Vec3 PtA, Vec3 Pt1, Vec3 Pt2) {
    const Vec3 d = Vec3::Normalize(Pt2 - Pt1);
    const float t = Vec3::Dot(PtA - Pt1, d);
    const auto wideT = static_cast<double>(t);
    if (wideT > -0.0001 && wideT < static_cast<double>(Vec3::Magnitude(Pt2 - Pt1)) + 0.0001) {
        return Pt1 + d * t;
    }
    return t < 0.0f ? Pt1 : Pt2;
}

template <class V>
double Segments<V>::PtLineDist(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3 /*ClosestPt*/, double Tolerance) {
    Vec3 s = SPt;
    Vec3 e = EPt;
    Vec3 m;
    for (int iteration = 0; iteration < MaxBisections; ++iteration) {
        m = (e + s) * 0.5f;
        if (static_cast<double>(Vec3::Magnitude(m - Pt)) < Tolerance) {
            break;
        }
        if (static_cast<double>(Vec3::Magnitude(s - e)) < Tolerance) {
            break;
        }
        Vec3& moved = Vec3::Magnitude(Pt - s) > Vec3::Magnitude(Pt - e) ? s : e;
        if (Vec3::Identical(moved, m)) {
            // The halving has stalled: every further iteration would repeat this one.
            break;
        }
        moved = m;
    }
    return static_cast<double>(Vec3::Magnitude(Pt - m));
}

template <class V>
bool Segments<V>::PointLineCheck3dV2(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance, bool IgnoreEndPts) {
    const auto toStart = static_cast<double>(Vec3::Magnitude(SPt - Pt));
    const auto toEnd = static_cast<double>(Vec3::Magnitude(EPt - Pt));
    if (IgnoreEndPts && (toStart < Tolerance || toEnd < Tolerance)) {
        return false;
    }
    const auto length = static_cast<double>(Vec3::Magnitude(SPt - EPt));
    return PtLineDist(Pt, SPt, EPt, Vec3::Zero(), Tolerance) < Tolerance && length + Tolerance > toStart &&
           length + Tolerance > toEnd;
}

template <class V> bool Segments<V>::PointLineCheck2XY(Vec3 PtX, Vec3 Pt1, Vec3 Pt2) {
    const float a = (Pt1.y - PtX.y) * (Pt1.x - Pt2.x);
    const float b = (Pt1.x - PtX.x) * (Pt1.y - Pt2.y);
    return a - 1e-6f < b && b < a + 1e-6f && (Pt1.x - PtX.x) * (Pt2.x - PtX.x) <= 1e-9f &&
           (Pt1.y - PtX.y) * (Pt2.y - PtX.y) <= 1e-9f;
}

template <class V> bool Segments<V>::PointPointCheckXY(Vec3 Pt1, Vec3 Pt2) {
    return PointPointCheck3d(Pt1, Pt2, PointBox);
}

template <class V> bool Segments<V>::PointPointCheck3d(Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (!(Pt1[c] - Tolerance < Pt2[c] && Pt2[c] < Pt1[c] + Tolerance)) {
            return false;
        }
    }
    return true;
}

template <class V> Vec3 Segments<V>::V3Lerp(Vec3 V1, Vec3 V2, float t) {
    return V1 + (V2 - V1) * t;
}

template <class V> Vec3 Segments<V>::QuadraticCurve(Vec3 V1, Vec3 V2, Vec3 V3, float T) {
    const Vec3 a = V1 + (V2 - V1) * T;
    const Vec3 b = V2 + (V3 - V2) * T;
    return a + (b - a) * T;
}

template <class V>
Vec3 Segments<V>::QuadCurvEstimatedDir(Vec3 V1, Vec3 V2, Vec3 V3, float T, Vec3& Dir, float Tol) {
    const Vec3 p = QuadraticCurve(V1, V2, V3, T);
    if (T <= 1.0f - Tol) {
        Dir = Vec3::Normalize(QuadraticCurve(V1, V2, V3, T + 0.001f) - p);
    } else {
        Dir = Vec3::Normalize(p - QuadraticCurve(V1, V2, V3, T - 0.001f));
    }
    return p;
}

template class Segments<FirstVariant>;
template class Segments<ThirdVariant>;

} // namespace tw

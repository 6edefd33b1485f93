#pragma once

// What differs between the three kernel variants of the graph and mesh code, side by side.
// Everything else (every other tolerance, order and step) is shared.
//
// The maths library of each variant decides the same-direction test (componentwise in the first and
// second variants, within half a degree in the third) and the on-segment tests it is called with.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <algorithm>

namespace tw {

struct KernelVariant1 {
    static constexpr int Index = 1;
    using Math = MiscFunctions;
    // A node lying on a candidate link, in the companion graph's scans and the crawl's tests.
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2NodeLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant2 {
    static constexpr int Index = 2;
    using Math = MiscFunction2s;
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2Nod2eLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant3 {
    static constexpr int Index = 3;
    using Math = M3iscFunctions;
    static constexpr double OnSegmentTolerance = 0.00001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV32NodeLingForobj3d insertAPointInCOnnectionSystem";
};

} // namespace tw

namespace tw {

// The first variant's users call their maths library through an object of their own, the field
// MF; the other variants call static classes. The operations are static in every variant.
template <class V> struct MathsObject {};

template <> struct MathsObject<KernelVariant1> { MiscFunctions MF; };

} // namespace tw

namespace tw {

// The kernel's on-segment test (PointLineCheck3dV2, end points included).
template <class V> bool PointOnSegment(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance) {
    return V::Math::PointLineCheck3dV2(Pt, SPt, EPt, Tolerance);
}

} // namespace tw

namespace tw {

// False only when the two segments cannot meet within Margin: their boxes, each grown by Margin,
// do not overlap. A point that the kernel finds on a segment within a tolerance lies in that
// segment's box grown by the tolerance, so the crossing tests below skip only pairs that they
// would reject anyway.
inline bool SegmentBoxesOverlap(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, float Margin) {
    for (int axis = 0; axis < 3; ++axis) {
        const float aLo = std::min(a1[axis], a2[axis]) - Margin;
        const float aHi = std::max(a1[axis], a2[axis]) + Margin;
        const float bLo = std::min(b1[axis], b2[axis]) - Margin;
        const float bHi = std::max(b1[axis], b2[axis]) + Margin;
        if (aHi < bLo || bHi < aLo) {
            return false;
        }
    }
    return true;
}

// The smallest distance between two segments, in double precision.
double SegmentSegmentDistance(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);

// The kernel's crossing test of two segments (LineLineCheckSamePlaneExcludeEndPtEndPtConn), after
// two quick rejections: a meeting point within 0.001 of both segments needs their boxes to overlap
// and the segments to come within 0.002 of each other. Pairs farther apart (0.005, to spare
// rounding) never cross and skip the test's bisections.
template <class V> bool SegmentsCross(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    if (!SegmentBoxesOverlap(v1s, v1e, v2s, v2e, 0.002f) ||
        SegmentSegmentDistance(v1s, v1e, v2s, v2e) > 0.005) {
        return false;
    }
    return V::Math::LineLineCheckSamePlaneExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, RetIntPt);
}

} // namespace tw

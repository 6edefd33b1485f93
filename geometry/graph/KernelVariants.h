#pragma once

// What differs between the three kernel variants of the graph and mesh code, side by side.
// Everything else (every other tolerance, order and step) is shared.
//
// The maths library of each variant decides the same-direction test (componentwise in the first and
// second variants, within half a degree in the third) and the on-segment tests it is called with.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/maths/SegmentProximity.h"
#include "geometry/graph/ReachBounds.h"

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

// The kernel's on-segment test (PointLineCheck3dV2, end points included), after the exact box
// rejection of ReachBounds.h.
template <class V> bool PointOnSegment(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance) {
    return !SegmentReach(SPt, EPt, Tolerance).Excludes(Pt) &&
           V::Math::PointLineCheck3dV2(Pt, SPt, EPt, Tolerance);
}

// The same test for many points against one segment, with the box worked out once.
template <class V> class SegmentOnTest {
public:
    SegmentOnTest(Vec3 SPt, Vec3 EPt, double Tolerance)
        : s_(SPt), e_(EPt), tolerance_(Tolerance), reach_(SPt, EPt, Tolerance) {}
    bool Holds(Vec3 Pt) const {
        return !reach_.Excludes(Pt) && V::Math::PointLineCheck3dV2(Pt, s_, e_, tolerance_);
    }

private:
    Vec3 s_;
    Vec3 e_;
    double tolerance_;
    SegmentReach reach_;
};

} // namespace tw

namespace tw {

// The kernel's crossing test of two segments (LineLineCheckSamePlaneExcludeEndPtEndPtConn), after
// the quick rejections of SegmentProximity.h.
template <class V> bool SegmentsCross(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    if (SegmentsNeverCross(v1s, v1e, v2s, v2e)) {
        return false;
    }
    return V::Math::LineLineCheckSamePlaneExcludeEndPtEndPtConn(v1s, v1e, v2s, v2e, RetIntPt);
}

// The box of a segment grown by the crossing test's margin, in the same float arithmetic as
// SegmentBoxesOverlap, so that a box worked out once answers exactly as the test would.
struct GrownSegmentBox {
    static constexpr float Margin = 0.002f;
    std::array<float, 3> lo{};
    std::array<float, 3> hi{};

    GrownSegmentBox() = default;
    GrownSegmentBox(Vec3 a, Vec3 b) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(a[axis], b[axis]) - Margin;
            hi[axis] = std::max(a[axis], b[axis]) + Margin;
        }
    }
    // SegmentBoxesOverlap of the two segments, with this box as the first.
    bool Overlaps(const GrownSegmentBox& other) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (hi[axis] < other.lo[axis] || other.hi[axis] < lo[axis]) {
                return false;
            }
        }
        return true;
    }
};

// One candidate segment tested against many others: SegmentsCross and the on-segment test with
// the candidate's boxes worked out once.
template <class V> class CandidateSegment {
public:
    CandidateSegment(Vec3 s, Vec3 e, double OnTolerance) : s_(s), e_(e), box_(s, e), on_(s, e, OnTolerance) {}

    // False when the crossing test cannot find a meeting point (see SegmentsNeverCross).
    bool MayCross(Vec3 os, Vec3 oe, const GrownSegmentBox& otherBox) const {
        return box_.Overlaps(otherBox) && !(SegmentSegmentDistance(s_, e_, os, oe) > 0.005);
    }
    // SegmentsCross(s, e, Other start, Other end). The test first takes the two lines' meeting
    // point and refuses one within 0.001 of an end of each segment whatever its on-segment checks
    // (the dear part) would say, so such a meeting point is refused before them.
    bool Crosses(Vec3 os, Vec3 oe, const GrownSegmentBox& otherBox, Vec3& RetIntPt) const {
        if (!MayCross(os, oe, otherBox)) {
            return false;
        }
        RetIntPt = V::Math::GetIntPtAtSamePlane(s_, e_, os, oe);
        if ((NearPoint(RetIntPt, s_) || NearPoint(RetIntPt, e_)) &&
            (NearPoint(RetIntPt, os) || NearPoint(RetIntPt, oe))) {
            return false;
        }
        return V::Math::LineLineCheckSamePlaneExcludeEndPtEndPtConn(s_, e_, os, oe, RetIntPt);
    }
    bool Crosses(Vec3 os, Vec3 oe, Vec3& RetIntPt) const {
        return Crosses(os, oe, GrownSegmentBox(os, oe), RetIntPt);
    }
    // PointOnSegment(Pt, s, e, OnTolerance).
    bool Holds(Vec3 Pt) const { return on_.Holds(Pt); }
    const GrownSegmentBox& box() const { return box_; }

private:
    // Within the crossing test's end tolerance, measured as the test measures it.
    static bool NearPoint(Vec3 meeting, Vec3 q) {
        return static_cast<double>(Vec3::Magnitude(meeting - q)) < 0.001;
    }

    Vec3 s_;
    Vec3 e_;
    GrownSegmentBox box_;
    SegmentOnTest<V> on_;
};

} // namespace tw

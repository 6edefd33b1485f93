#pragma once

// Intersections of two lines in one plane, segment tests built on them, a slope-based segment test
// in the XY plane, a segment against a circle in the XY plane, and the polygon edge under a point.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <span>

namespace tw {

template <class Variant> class LineIntersections {
public:
    // The point of the second unbounded line where it meets the first, solved in the first of the
    // XY, ZY and XZ projections in which the lines are not parallel. Parallel lines give
    // non-finite coordinates.
    static Vec3 GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e);
    // Whether the two segments meet, ends included; RetIntPt is written whatever the result. The
    // first segment is checked at the variant's FirstSegmentTolerance, the second at 0.001; a
    // segment flagged as a ray extends both ways.
    static bool LineLineCheckSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt,
                                       bool FirstLineIsRay = false, bool SecondLineIsRay = false);
    // As LineLineCheckSamePlane at 0.001, except that segments meeting end to end do not cross (a
    // T-junction and an interior crossing do).
    static bool LineLineCheckSamePlaneExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e,
                                                            Vec3& RetIntPt);
    // The rest of that test once the lines' meeting point Pt (GetIntPtAtSamePlane) is known.
    static bool SegmentsCrossAtExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3 Pt);
    // The crossing of two segments in the XY plane by their slopes. Collinear segments that share
    // no end do not cross; two vertical segments meet only at the same x (within 0.0001) and a
    // shared end height.
    static bool LineLineCheckV2(Vec3 SPt1, Vec3 EPt1, Vec3 SPt2, Vec3 EPt2, Vec3& PtIntersectionReturn);
    // The first accepted crossing of the segment Pt1-Pt2 with the circle about PtC in the XY plane,
    // or IntPt1 as passed when there is none. RetDiscriminant, PtR1, PtR2, NoOfInt and IntPt2 look
    // like outputs but have no effect.
    static Vec3 LineArcCheck(Vec3 PtC, float Radius, Vec3 Pt1, Vec3 Pt2, float RetDiscriminant, Vec3 PtR1,
                             Vec3 PtR2, int NoOfInt, Vec3 IntPt1, Vec3 IntPt2);
    // The first edge of the closed loop that holds PtV (at the variant's on-edge tolerance).
    static bool FindEdgeLPtsCrossingPt(std::span<const Vec3> EdgeV3s, Vec3 PtV, Vec3& V1, Vec3& V2);
};

} // namespace tw

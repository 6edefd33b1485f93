#pragma once

// A segment against a planar polygon: where it meets the polygon (through the plane, or across the
// edges when it lies in the plane), whether a ray from a boundary point enters a loop, and whether a
// candidate diagonal crosses a polygon with holes. The polygon's plane comes from its first
// non-degenerate corner A, B, C with the unnormalised normal N = (B - A) x (C - A).

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <span>
#include <vector>

namespace tw {

// What LineSegmentPolygonIntVer3 found besides its points; a fresh record per call.
struct PassDataForLineSegmentPolygonIntVer3 {
    bool LineIsParallelToPlane = false;
    bool IntIsAtLineSPt = false;
    bool IntIsAtLineEPt = false;
    bool IntIsAlongPlaneLine = false;
};

using P3assDataForLineSegmentPolygonIntVer3 = PassDataForLineSegmentPolygonIntVer3;

template <class Variant> class SegmentPolygon {
public:
    // Through the plane: IntPt is the plane point (whatever the result), true when it lies on the
    // segment and inside the polygon given as edge arrays. In the plane: the edge crossing
    // nearest P1 (with IgnoreLineEndPts, one within 0.01 of an end does not count; without a
    // counting one, IntPt is the last crossing found).
    static bool LineSegmentPolygonInt(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                      std::span<const Vec3> SPts, std::span<const Vec3> EPts, Vec3& IntPt,
                                      bool IgnoreLineEndPts);
    // As LineSegmentPolygonInt for one loop; IsAlongLine tells a point on the loop's boundary.
    static bool LineSegmentPolygonIntVer2(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr, Vec3& IntPt,
                                          bool& IsAlongLine, bool IgnoreLineEndPts);
    // The planar booleans' form. In the plane it lists each crossing nearer to P1 than every one
    // before it, in edge order, then P1 and P2 where they lie inside and their ray enters the
    // loop; only the crossings make the result true. PDL is a fresh record.
    static bool LineSegmentPolygonIntVer3(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                          Vec3 NormalOfPolygon, std::vector<Vec3>& IntPt, bool& IsAlongLine,
                                          PassDataForLineSegmentPolygonIntVer3& PDL, bool IgnoreLineEndPts);
    // Whether a ray from a point on the loop's boundary leaves it to the side on which
    // (edge direction x RayDir) points away from PolygonNormal; at a vertex both edges must agree.
    static bool RayIsInsidePolySamePlanePtAlongLine(Vec3 RayLoc, Vec3 RayDir, std::span<const Vec3> V3s,
                                                    Vec3 PolygonNormal, int StartAtInt);
    // Segment and loop in one plane: every crossing with an edge, once per place, by increasing
    // distance from P1. NormalOfPolygon is not used.
    static bool LineSegmentPolygonIntSamePlaneEdgeOnly(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                                       Vec3 NormalOfPolygon, std::vector<Vec3>& IntPt,
                                                       bool IgnoreLineEndPts);
    // Whether the candidate diagonal SV-EV crosses or touches an edge of the loops, except where
    // the meeting point is an end of both, or joins two vertices less than 0.001 apart.
    static bool LineSCrossedPolyExcludeEndPts(Vec3 SV, Vec3 EV, std::span<const Vec3> PolyVs,
                                              std::span<const int> SubGroupStarts, int NoOfSubGroups);

private:
    struct PlaneHit {
        bool parallel = false;
        bool reaches = false;
        Vec3 point;
    };
    static PlaneHit MeetPlane(Vec3 P1, Vec3 P2, std::span<const Vec3> loop);
    // The crossings with the loop's edges in edge order; skipped ones (near an end) flagged.
    struct Crossing {
        Vec3 point;
        bool skipped = false;
    };
    static std::vector<Crossing> EdgeScan(Vec3 P1, Vec3 P2, std::span<const Vec3> loop, bool IgnoreLineEndPts,
                                          float clearance);
    static bool NearestCrossing(Vec3 P1, Vec3 P2, std::span<const Vec3> loop, bool IgnoreLineEndPts,
                                Vec3& IntPt);
};

} // namespace tw

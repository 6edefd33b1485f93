#pragma once

// Feet of perpendiculars and nearest points: on an unbounded line, on a segment, on the plane of a
// polygon, on a polygon, and the shortest connection of two lines. A small valid line or triangle
// gets its true foot: these never answer with the world origin.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

#include <span>

namespace tw {

template <class Variant> class Perpendiculars {
public:
    // The foot of the perpendicular from Pt on the line SPt-EPt; Pt itself when it lies within
    // Tolerance of the line (relative to the lengths for vectors shorter than 1).
    static Vec3 PtLineClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance);
    // The foot when it lies on the segment, else the nearer end (SPt on a tie).
    static Vec3 PtLineSegmentClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance);
    // The signed distance of the foot from SPt, negative before SPt. Tolerance is not read.
    static float PtLineProjDistFromSt(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance);
    // The distance to the line; ClosestPt receives the foot.
    static double PtLineDistWithOutClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3& ClosestPt, double Tolerance);
    // The foot on the plane of the polygon's first non-straight corner; zero when it has none.
    static Vec3 PerpPtOnEdge(Vec3 Pt, std::span<const Vec3> Edge);
    // The foot on the polygon's plane when it lies in the polygon, else the polygon's boundary
    // point nearest to it. ClosestDistV is the distance to the plane, not to the returned point.
    static Vec3 ClosestPtOnEdge(Vec3 PtV, std::span<const Vec3> EV, float& ClosestDistV);
    // The shortest connection of the lines PtA-PtB and Pt1-Pt2: its ends on each line and length.
    static double RayRayDist(Vec3 PtA, Vec3 PtB, Vec3 Pt1, Vec3 Pt2, Vec3& IntPtA, Vec3& IntPt1);
};

} // namespace tw

#pragma once

// Quick rejections for the kernel's crossing test of two segments
// (LineLineCheckSamePlaneExcludeEndPtEndPtConn, tolerance 0.001). That test accepts a meeting point
// only within 0.001 of a point of each segment's box (every bisection midpoint stays in the box),
// and within 0.001 of each segment. So two segments whose boxes, grown by 0.002, do not overlap, or
// that stay more than 0.005 apart (0.002 plus room for the midpoints' rounding), never cross, and
// the test's bisections can be skipped for them without changing any answer.

#include "engine/core/Vec3.h"

#include <algorithm>

namespace tw {

// False only when the two segments cannot meet within Margin: their boxes, each grown by Margin,
// do not overlap.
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

// True when the crossing test cannot find a meeting point of the two segments.
inline bool SegmentsNeverCross(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    return !SegmentBoxesOverlap(a1, a2, b1, b2, 0.002f) || SegmentSegmentDistance(a1, a2, b1, b2) > 0.005;
}

} // namespace tw

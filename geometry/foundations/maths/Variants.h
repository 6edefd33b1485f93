#pragma once

// The three variants of the geometry library share one implementation, GeometryLibrary<Variant>.
// What really differs between them sits here, side by side: the rule by which two vectors point
// the same way, the tolerance of the on-edge tests, and the tolerance with which the crossing of
// two segments is checked against the first segment.
//
//   MiscFunctions  (first variant):  ball-course pieces and levels
//   MiscFunction2s (second variant): the maze game; the same rules as the first
//   M3iscFunctions (third variant):  CAD-piece tracks and houses

#include "engine/core/Vec3.h"

namespace tw {

// The unit vectors agree component by component, strictly within the tolerance (callers pass
// 0.001). A vector of length 1e-5 or less matches only another such vector.
struct ComponentwiseSameDirection {
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
};

// The unit vectors are less than 0.5 degree apart; the tolerance is not read. A vector of length
// 1e-5 or less matches every direction, so in this variant a point on a solid's surface always
// counts as inside.
struct AngleSameDirection {
    static constexpr float MaxDegrees = 0.5f;
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
};

struct FirstVariant {
    using SameDirection = ComponentwiseSameDirection;
    // Point on an edge of a triangle or polygon (PtTriangleLinesCheck, FindEdgeLPtsCrossingPt,
    // the ray and diagonal tests).
    static constexpr double OnEdgeTolerance = 0.001;
    // LineLineCheckSamePlane: the crossing must lie on the first segment within this.
    static constexpr double FirstSegmentTolerance = 0.001;
};

using SecondVariant = FirstVariant;

struct ThirdVariant {
    using SameDirection = AngleSameDirection;
    static constexpr double OnEdgeTolerance = 1e-5;
    static constexpr double FirstSegmentTolerance = 1e-5;
};

template <class Variant> class GeometryLibrary;

} // namespace tw

#pragma once

// Path-point generators that append poses (Position and unnormalised Direction) to a caller-sized
// array: the points of a circular bend, made by turning one base pose about an axis line, and the
// points leading from one pose to another, spaced by a blend of the two directions. Writing past
// the array's end throws.

#include "geometry/foundations/poses/PosDir.h"

#include <cstdint>
#include <vector>

namespace tw {

template <class V> struct PathPoints {
    // RotationAngle in degrees; the step is TargetArcLength along a circle of MaxRotRadius, and n
    // equal steps reach the full angle. Every point is a turn of the base point itself.
    static void AddPointsToBasePathCurveRot(Vec3 RotationAxis, double RotationAngle, Vec3 RotationPt,
                                            Vec3 BasePoint, Vec3 BaseDir, double MaxRotRadius,
                                            double TargetArcLength, std::vector<PosDir>& PathPts,
                                            std::int32_t& NoOfPathPts);
    // NoOfDivisions poses from PD1 towards PD2, the last at PD2: each coordinate advances by the
    // running sum of the blended directions along its axis. An axis along which the blend sums to
    // zero advances evenly; one division gives PD2 itself.
    static void AddPointsToBasePathWeightedInterpolation(const PosDir& PD1, const PosDir& PD2,
                                                         std::int32_t NoOfDivisions,
                                                         std::vector<PosDir>& PathPts,
                                                         std::int32_t& NoOfPathPts);
};

} // namespace tw

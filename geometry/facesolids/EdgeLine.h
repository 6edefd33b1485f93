#pragma once

// An edge line: a straight edge from MSPt to MEPt that collects up to 20 points and keeps them in
// order of distance from MSPt (equal distances in insertion order). Readers walk
// SubPtsArrangement from its first entry and look each slot id up in SubPts.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"

#include <cstdint>
#include <vector>

namespace tw {

class EdgeLineForO3d {
public:
    static constexpr std::int64_t Capacity = 20;

    EdgeLineForO3d() { Reset(); }
    // Empties the line; MSPt and MEPt keep their values.
    void Reset();
    // Adds the point in its place; returns its slot id.
    std::int64_t InsertPoint(Vec3 PtV);

    Vec3 MSPt;
    Vec3 MEPt;
    std::vector<Vec3> SubPts;
    SimpleLinkedArrayLisst SubPtsArrangement{Capacity};
};

using EdgeLineForO32d = EdgeLineForO3d;
using E3dgeLineForO3d = EdgeLineForO3d;

} // namespace tw

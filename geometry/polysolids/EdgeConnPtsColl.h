#pragma once

// The points at which paths meet the edges (lines) of a plan outline, each with its pose and an
// exit flag, kept in order along the outline: by line number, and along one line by distance
// from that line's reference point, nearer first. A ball-course building keeps one list of its
// roof connections and walks it to draw the low walls between them. Fixed capacity.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <vector>

namespace tw {

class EdgeConnPtsColl : public SimpleLinkedArrayLisst {
public:
    explicit EdgeConnPtsColl(std::int64_t MaxNoOfItems);

    // Inserts a copy of the pose (Position, Direction and RotationAngle; Up stays zero) in order
    // and returns its id. A line without a reference point keeps its points in insertion order.
    std::int64_t InsertConn(const PosDirRot& PDRV, int LineNo, bool IsOutV);

    // The reference point of each line (the start vertex of each roof edge), set by the owner.
    std::vector<Vec3> RefPts;
    // Indexed by id.
    std::vector<PosDirRot> PDRs;
    std::vector<std::int64_t> LinkNos;
    std::vector<bool> IsOut;
};

using EdgeConnPtsCol2l = EdgeConnPtsColl;
using E3dgeConnPtsColl = EdgeConnPtsColl;

} // namespace tw

#pragma once

// Placing a cross-section on a pose: local +Z (forward) is turned onto the pose's Direction, local
// +Y (up) is levelled into the vertical plane through the Direction, the roll (radians) is added
// about the Direction and the Position last. Only Position, Direction and RotationAngle are read.
//
// For a vertical Direction the list form adds a half turn that the single-point form does not; the
// stair rails and house slabs are laid out with that pairing.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <span>
#include <vector>

namespace tw {

template <class V> struct SectionPlacement {
    // A new array of the placed points; the input is not changed.
    static std::vector<Vec3> MoveRotateV3s(std::span<const Vec3> BaseV3Arr, const PosDirRot& PDR);
    // One point, placed without the vertical half turn.
    static Vec3 MoveRotateV3(Vec3 BaseV3Arr, const PosDirRot& PDR) requires(V::Index != 1);

protected:
    static std::vector<Vec3> Place(std::span<const Vec3> points, const PosDirRot& pose,
                                   float verticalLevelling);
};

} // namespace tw

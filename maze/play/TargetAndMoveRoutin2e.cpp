/*
 * Gives the base camera routine its two points for each step, read from the ghost through
 * MainBallLo2c's static handles.
 */
#include "maze/play/TargetAndMoveRoutin2e.h"

#include "maze/play/MainBallLo2c.h"

namespace tw {

void TargetAndMoveRoutin2e::Start() {
    TargetAndMoveRoutine::Start();
    OverrideTarget = false;
    TargetForOverride = Vec3::Zero();
}

std::optional<TargetAndMoveRoutine::FollowPoints> TargetAndMoveRoutin2e::Follow() const {
    const Ref<SceneObject>& ghost = MainBallLo2c::MainBallGO;
    if (!ghost) {
        return std::nullopt; // nothing to follow before the ghost is built
    }
    const Vec3 p = ghost->position();
    const Vec3 m = MainBallLo2c::CMovementRef ? MainBallLo2c::CMovementRef->MovementV3 : Vec3::Zero();
    // A ghost at (3, 0, 0) moving along (1, 0, 0) gives (5, 0, 0) as the first point; at rest it
    // is p itself.
    return FollowPoints{p + m * LookAhead, OverrideTarget ? TargetForOverride : p};
}

} // namespace tw

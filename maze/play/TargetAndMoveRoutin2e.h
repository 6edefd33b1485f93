#pragma once

// The maze's follow camera, a component on the scene camera: the ball course's follow camera
// (TargetAndMoveRoutine: every physics step it closes 1/100 of the gap per axis, more with
// CamMovementAddVelocity, to a point at a fixed world offset plus PosOffset, turns towards its
// look-at point, and shakes by ShakeVal world units, which fades by frames) following the ghost.
// It looks 2 units ahead of the ghost along its motion and follows the ghost, or
// TargetForOverride once the level is complete. The ghost is found through MainBallLo2c.

#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/Vec3.h"

namespace tw {

class TargetAndMoveRoutin2e final : public ComponentOf<TargetAndMoveRoutin2e, TargetAndMoveRoutine> {
public:
    // How far ahead of the ghost along its motion the camera looks.
    static constexpr float LookAhead = 2.0f;

    // After the ghost's and the enemies' movers, so that it follows this step's position.
    int ExecutionOrder() const override { return 50; }

    void Start() override;

    bool OverrideTarget = false;
    Vec3 TargetForOverride;

protected:
    std::optional<FollowPoints> Follow() const override;
};

} // namespace tw

#pragma once

// The random level's look ahead: every physics step, before the follow camera moves, it points
// the camera's look a little further along the course than the ball, to the place on the plan's
// main path that lies LookAhead units beyond the ball's own, so that the next bumper or flapper
// along a run stays in the picture, and round a turn the look swings on to the next run before
// the ball gets there. The camera still follows the ball at the plan's offsets.

#include "ballcourse/levels/RandomLevelCreator.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <span>

namespace tw {

class RandomLevelLook final : public ComponentOf<RandomLevelLook> {
public:
    // After the ball's position tracker, before the follow camera.
    int ExecutionOrder() const override { return -35; }

    void FixedUpdate() override;

    // How far ahead along the main path the camera looks, in world units across the ground.
    float LookAhead = 1.0f;
    // How quickly the look moves to a new point ahead: the share of the gap closed per second.
    float LookRate = 8.0f;
    Ref<RandomLevelCreator> Driver;
    Ref<TargetAndMoveRoutine> Follow;
};

// The place on the path (a line through the points in turn) `ahead` units across the ground beyond
// the point nearest `ball`, less that nearest point, level (y 0); it stops at the path's end, and
// is zero with fewer than two points.
Vec3 PathLookOffset(std::span<const Vec3> path, Vec3 ball, float ahead);

} // namespace tw

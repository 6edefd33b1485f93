/*
 * Turns the ball's place on the plan's main path into a sideways shift of the follow camera's
 * look. PathLookOffset searches the whole path afresh on each call and keeps no state; FixedUpdate
 * eases Follow->LookOffset towards its result, so that offset is all that carries over between
 * steps.
 */
#include "content/levels/RandomLevelLook.h"

#include "ballcourse/shell/MainBallLoc.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace tw {

namespace {

Vec3 Level(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

Vec3 PathLookOffset(std::span<const Vec3> path, Vec3 ball, float ahead) {
    const std::size_t count = path.size();
    if (count < 2) {
        return Vec3::Zero();
    }
    const auto point = [path](std::size_t i) {
        return path[i];
    };
    // The segment nearest the ball, and where along it the ball lies.
    std::size_t segment = 0;
    float along = 0.0f;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec3 a = point(i);
        const Vec3 d = point(i + 1) - a;
        const float length2 = Vec3::Dot(d, d);
        // A repeated point makes a segment of zero length, which would divide by zero, so its
        // start is used.
        const float t = length2 > 0.0f ? std::clamp(Vec3::Dot(ball - a, d) / length2, 0.0f, 1.0f) : 0.0f;
        const float distance = Vec3::Distance(ball, a + d * t);
        if (distance < best) {
            best = distance;
            segment = i;
            along = t;
        }
    }
    const Vec3 from = point(segment) + (point(segment + 1) - point(segment)) * along;
    // Walk on across the ground from there.
    Vec3 at = from;
    float left = ahead;
    for (std::size_t i = segment + 1; i < count && left > 0.0f; ++i) {
        const Vec3 step = Level(point(i) - at);
        const float length = step.magnitude();
        if (length >= left) {
            // With 1 unit left and steps of 0.4 and 2, the first leaves 0.6 and the second is
            // taken 0.6 / 2 = 0.3 of the way.
            at = at + step * (left / length);
            left = 0.0f;
        } else {
            at = point(i);
            left -= length;
        }
    }
    return Level(at - from);
}

void RandomLevelLook::FixedUpdate() {
    if (!Driver || !Follow || !Driver->Olist) {
        return;
    }
    const ObsListRLC& plan = *Driver->Olist;
    // The clamp keeps first() within the array; under two points the look eases back to zero.
    const auto points = static_cast<std::size_t>(std::clamp(plan.NoOfMPV3, 0, ObsListRLC::MainPathCapacity));
    const Vec3 target = PathLookOffset(std::span(plan.MainPathV3).first(points), MainBallLoc::Loc, LookAhead);
    // Capped at 1 so that a long step cannot overshoot the target.
    const float share = std::min(1.0f, object().world().time().fixedDeltaTime * LookRate);
    Follow->LookOffset = Follow->LookOffset + (target - Follow->LookOffset) * share;
}

} // namespace tw

/*
 * Picks out of the scene the pushed walls that a press moves sideways by a short travel, and gives
 * each the door axes that Catcher's own tests measure along.
 */
#include "tests/playtest/CourseCatcher.h"

#include "ballcourse/shell/WallMovementScr.h"

namespace tw::playtest::course {

std::vector<Catcher> CatchersOf(const World& world) {
    std::vector<Catcher> catchers;
    for (const Ref<WallMovementScr>& wall : world.FindObjectsOfType<WallMovementScr>()) {
        const Vec3 back = wall->EndPosition - wall->OriginalPosition;
        const Vec3 flat(back.x, 0.0f, back.z);
        if (!(wall->MaxMovementDist > 0.0f) || wall->MaxMovementDist > MaxCatcherTravel ||
            !(flat.magnitude() > 0.0f)) {
            continue;
        }
        // The press moves the wall along `flat`, so the throw goes the opposite way.
        const Vec3 forward = -flat.normalized();
        catchers.push_back({&wall->object(), wall->OriginalPosition, forward,
                            Vec3::Cross(forward, Vec3::Up()).normalized(), wall->MaxMovementDist});
    }
    return catchers;
}

} // namespace tw::playtest::course

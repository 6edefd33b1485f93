#include "content/ballcourse/EndlessChain.h"

#include "ballcourse/pieces/ObstacleChain.h"
#include "ballcourse/shell/CoursePhysics.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/World.h"

namespace tw {

namespace {

// On the run-in of the chain's first unit, which starts at the origin heading +x down a slope of
// 0.4.
constexpr float StartAlong = 0.05f;
constexpr float FirstSlope = -0.4f;

} // namespace

void BuildEndlessChain(World& world) {
    const Vec3 start(StartAlong, CoursePhysics::BallRadius + 0.002f + FirstSlope * StartAlong, 0.0f);
    BuildCourseShell(world, {.start = start,
                             .levelName = "EndlessChainFinished",
                             .nextScene = "EndlessChain",
                             .isLastLevel = false,
                             .gameCredits = 2});
    auto chain = SceneObject::Create("ObstacleCreator");
    chain->AddComponent<ObstacleCreatorScr>();
    chain->AddComponent<ObstacleGroupScr>();
}

} // namespace tw

#include "content/levels/Scene56.h"

#include "ballcourse/levels/LevelCreatorScrForScene5.h"
#include "content/ballcourse/CourseShell.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/World.h"

#include <array>

namespace tw {

namespace {

// The ball starts at rest on Bldg21's roof bumper, at the foot of Bldg20's slab; the first press
// kicks it west onto Bldg19.
constexpr Vec3 Start{58.26f, 9.74f, 31.6f};

// Checkpoints: ball centres where each stretch of the route begins: Bldg17's west arm after the
// first kick, Bldg14 where the walled track arrives, and the path that leaves the first box fork's
// start side towards chain C, Bldg12 where the pipe from the second box fork arrives, and Bldg0's
// south wall before chain A.
constexpr std::array<Vec3, 5> CheckPoints{{{55.62f, 9.19f, 31.4f},
                                           {60.1f, 8.36f, 30.5f},
                                           {59.9611f, 6.93486f, 36.7251f},
                                           {55.5965f, 6.99168f, 32.1974f},
                                           {52.7118f, 4.31369f, 29.29f}}};

// The finish gate stands in front of chain A's stationary bumper.
constexpr Vec3 FinishFloor{59.262f, 1.993f, 29.436f};
constexpr Vec3 FinishHeading{0.9997f, 0.0f, 0.0237f};

struct SceneSetup {
    const char* levelName;
    const char* nextScene;
    bool isLastLevel;
};

template <class Builder> void BuildScene56(World& world, const SceneSetup& setup) {
    CourseShell shell = BuildCourseShell(world, {.start = Start,
                                                 .levelName = setup.levelName,
                                                 .nextScene = setup.nextScene,
                                                 .isLastLevel = setup.isLastLevel,
                                                 .gameCredits = 2});
    for (const Vec3 at : CheckPoints) {
        shell.AddCheckPoint(at);
    }
    shell.AddFinish(FinishFloor, FinishHeading);
    auto builderObject = SceneObject::Create("LevelCreator");
    builderObject->AddComponent<Builder>()->LoadingText = shell.AddLoadingText("LOADING...");
}

} // namespace

void BuildScene5(World& world) {
    BuildScene56<LevelCreatorScrForScene5>(world, {"Scene5Finished", "Scene4", false});
}

void BuildScene6(World& world) {
    BuildScene56<LevelCreatorScrForScene6>(world, {"L6", "", true});
}

} // namespace tw

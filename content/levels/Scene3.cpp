#include "content/levels/Scene3.h"

#include "ballcourse/levels/LevelCreatorScrForScene3.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace tw {

namespace {

// The ball starts on chain D's side bumper plate, at rest.
constexpr Vec3 Start{16.505f, 9.318f, 9.2f};

// Checkpoints: a ball's centre on a sloped floor, with headroom, 10 to 20 s of play apart on the
// winning route.
constexpr std::array<Vec3, 4> CheckPoints = {{
    {16.372f, 8.9f, 7.223f},   // the track down from Bldg11's roof, before chain B
    {14.897f, 8.214f, 4.119f}, // the fall onto spikes after the box end fork's wall catcher
    {25.12f, 5.562f, 7.385f},  // in the box side fork's stopper
    {25.108f, 4.719f, 3.088f}, // the track down from Bldg4's roof, before chain A
}};

// The finish gate stands in front of chain A's stationary bumper.
constexpr Vec3 FinishFloor{20.0f, 3.395f, 3.69f};
// The whole course seen from the south, for the "Scene3Overview" setting.
constexpr Vec3 OverviewEye{20.0f, 26.0f, -16.0f};
constexpr Vec3 OverviewTarget{21.0f, 5.0f, 7.0f};
constexpr Vec3 FinishHeading{-0.9888715f, 0.0f, 0.14877202f};

} // namespace

void BuildScene3(World& world) {
    CourseShell shell = BuildCourseShell(
        world,
        {.start = Start, .levelName = "L3", .nextScene = "Scene5", .isLastLevel = false, .gameCredits = 2});
    for (const Vec3 at : CheckPoints) {
        shell.AddCheckPoint(at);
    }
    shell.AddFinish(FinishFloor, FinishHeading);

    auto builderObject = SceneObject::Create("LevelCreator");
    auto builder = builderObject->AddComponent<LevelCreatorScrForScene3>();
    builder->LoadingText = shell.AddLoadingText("LOADING");

    // Set "Scene3Overview" to 1 to look at the whole course from a fixed camera.
    if (world.settings().GetInt("Scene3Overview", 0) == 1) {
        shell.camera->SetEnabled(false);
        shell.cameraObject->SetPosition(OverviewEye);
        shell.cameraObject->LookAt(OverviewTarget);
    }
}

} // namespace tw

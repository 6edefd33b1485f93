#include "content/levels/Scene56.h"

#include "ballcourse/levels/LevelCreatorScrForScene5.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "content/ballcourse/CourseShell.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"

#include <array>

namespace tw {

namespace {

// The ball starts at rest on Bldg21's roof bumper, at the foot of Bldg20's slab; the first press
// kicks it west onto Bldg19.
constexpr Vec3 Start{58.26f, 9.74f, 31.6f};

// Checkpoints: ball centres where each stretch of the route begins, about 10 to 17 seconds of play
// apart: the foot of chain D's second fall, where the walled track to Bldg14 begins, the first box
// fork's stopper, where the ball waits for the box, chain C's jump stopper, Bldg12 where the pipe
// from the second box fork arrives, and Bldg0's south wall before chain A. A ball put back at each
// drops onto a slope or into a stopper.
constexpr std::array<Vec3, 5> CheckPoints{{{56.3031f, 8.5929f, 27.4527f},
                                           {61.178f, 7.223f, 36.52f},
                                           {57.2295f, 6.3176f, 37.3457f},
                                           {55.5794f, 6.9951f, 32.2296f},
                                           {52.7118f, 4.31369f, 29.29f}}};

// Camera zones, each adding its offset to the follow camera's usual one, which stays until the
// next zone: along chain C and the second box fork the camera looks down steeply from the south; in
// the pipe to Bldg12 it climbs and swings north of the ball; from Bldg12 along the bar it looks east
// from above the lower roofs west of the ball, since Bldg17 stands between the usual view and Bldg12;
// from the bar's east end it comes round north of the ball and follows it down to Bldg2; then it
// turns back towards the usual view from the south, along chain A, in two halves: the first where
// the ball slows and turns south, the second at the last checkpoint (also for a ball put back
// there). Each zone keeps the next flapper or bumper the ball meets in the picture with it, in
// landscape and portrait; swung round in one step, the camera turned too slowly behind the ball and
// lost it.
struct CameraZoneRow {
    Vec3 centre;
    Vec3 size;
    Vec3 offset;
};
constexpr std::array<CameraZoneRow, 13> CameraZones{{
    // The start, on Bldg21's bumper: seen from further back and to the west, so that Bldg19's
    // bumper, where the first kick lands the ball, is in the picture. The scene authors the camera
    // at this zone's view.
    {Start, {0.4f, 0.4f, 0.4f}, {-1.8f, 2.0f, -3.0f}},
    // Back to the usual view at the foot of chain D's second fall (also for a ball put back there).
    {{56.3031f, 8.5929f, 27.4527f}, {0.6f, 0.6f, 0.6f}, {0.0f, 0.0f, 0.0f}},
    // Along chain C and the second box fork, from above and a little to the south-east.
    {{60.0224f, 6.9f, 36.8886f}, {0.6f, 0.6f, 0.6f}, {0.5f, 3.0f, 0.5f}},
    // In the pipe to Bldg12 the camera climbs and swings north of the ball in two steps, so that a
    // portrait picture, looking down the pipe, holds Bldg12's flapper ahead of the ball as well.
    {{56.39f, 6.37f, 36.4f}, {0.6f, 0.6f, 0.3f}, {0.5f, 4.5f, 3.0f}},
    {{55.85f, 6.72f, 34.9f}, {1.0f, 0.8f, 0.3f}, {-0.5f, 5.0f, 5.5f}},
    // Over Bldg12, Bldg10 and the bar, from above the lower roofs west of the ball, high enough that
    // Bldg10's bumper below the ball stays in the picture as the ball comes back west along the bar.
    {{56.6f, 7.0f, 32.7f}, {4.2f, 1.6f, 1.8f}, {-2.5f, 3.5f, 3.7f}},
    // From the bar's east end to the turn by Bldg2 the camera comes round north of the ball in small
    // steps, closer than over the bar, and looks down after it as it runs south-west off Bldg10's
    // kick: Bldg2's bumper then lies ahead of the ball, not beside it, and fits a portrait picture
    // without the camera standing high. Each step turns the view a little, since the camera turns
    // after the ball more slowly than it moves. At the bar's east end, with Bldg10's bumper west of
    // the ball:
    {{58.3f, 6.3f, 34.13f}, {0.4f, 0.8f, 0.8f}, {-1.5f, 4.0f, 5.5f}},
    // leaving the kick, north-east of the ball;
    {{57.47f, 6.32f, 34.13f}, {0.3f, 0.8f, 0.6f}, {1.5f, 4.0f, 6.0f}},
    // on Bldg4, lower, behind the ball as it turns south towards Bldg2's bumper;
    {{54.09f, 5.52f, 33.88f}, {0.6f, 0.6f, 0.6f}, {2.0f, 2.5f, 5.0f}},
    // past the bumper, high enough above the north side of Bldg2's channel to look into it;
    {{52.55f, 4.87f, 31.9f}, {0.6f, 0.6f, 0.8f}, {1.5f, 3.5f, 4.5f}},
    {{51.64f, 4.79f, 31.55f}, {0.4f, 0.6f, 0.4f}, {0.0f, 3.5f, 5.0f}},
    // and where the ball turns south by Bldg2, the first half of the turn back to the usual view.
    {{51.29f, 4.83f, 31.13f}, {0.5f, 0.4f, 0.3f}, {-0.5f, 2.0f, 3.0f}},
    // Along chain A from the west of the usual view, so that the next bumper east of the ball is in
    // a portrait picture too (also for a ball put back at the last checkpoint).
    {{52.7118f, 4.31369f, 29.29f}, {0.6f, 0.6f, 0.6f}, {-2.0f, 1.0f, 0.5f}},
}};

// The finish gate stands over chain A's stationary bumper, whose centre is its floor point: the
// route ends where the ball drops into the bumper off the chain's last jump.
constexpr Vec3 FinishFloor{59.446f, 1.958f, 29.441f};
constexpr Vec3 FinishHeading{0.9997f, 0.0f, 0.0237f};

// The whole track seen from the south-west, for the "Scene5Overview" setting (both scenes).
constexpr Vec3 OverviewEye{45.0f, 24.0f, 21.0f};
constexpr Vec3 OverviewTarget{56.5f, 4.0f, 32.5f};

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
    for (const CameraZoneRow& zone : CameraZones) {
        shell.AddCameraZone(zone.centre, zone.size, zone.offset);
    }
    shell.cameraObject->SetPosition(Start + TargetAndMoveRoutine::FollowOffset + CameraZones.front().offset);
    shell.cameraObject->LookAt(Start);
    shell.AddFinish(FinishFloor, FinishHeading);
    auto builderObject = SceneObject::Create("LevelCreator");
    builderObject->AddComponent<Builder>()->LoadingText = shell.AddLoadingText("LOADING...");
    // Set "Scene5Overview" to 1 to look at the whole track from a fixed camera.
    if (world.settings().GetInt("Scene5Overview", 0) == 1) {
        shell.camera->SetEnabled(false);
        shell.cameraObject->SetPosition(OverviewEye);
        shell.cameraObject->LookAt(OverviewTarget);
    }
}

} // namespace

void BuildScene5(World& world) {
    BuildScene56<LevelCreatorScrForScene5>(world, {"Scene5Finished", "Scene4", false});
}

void BuildScene6(World& world) {
    BuildScene56<LevelCreatorScrForScene6>(world, {"L6", "", true});
}

} // namespace tw

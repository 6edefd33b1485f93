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
constexpr std::array<Vec3, 5> CheckPoints = {{
    {16.372f, 8.9f, 7.223f},   // the track down from Bldg11's roof, before chain B
    {14.897f, 8.214f, 4.119f}, // the fall onto spikes after the box end fork's wall catcher
    {22.85f, 6.71f, 6.589f},   // chain G's path, before its fall shaft
    {25.267f, 5.31f, 6.52f},   // the box side fork's side bumper, below the top bumper
    {27.801f, 5.853f, 3.41f},  // Bldg4's roof, along its south wall on the way to its exit
}};

// The other way out of each fork, where a ball set there at rest can only go on that way: a
// radius above the floor just past JumpChoice55's lower exit, at the end of the box end fork's
// end path (it falls into FallMVCatch36), at the box side fork's start end, and just past
// JumpChoice13's lower exit.
constexpr std::array<Vec3, 4> OtherWays = {{
    {18.075f, 10.14f, 9.046f},
    {14.647f, 8.11f, 2.973f},
    {25.2916f, 5.31f, 8.03f},
    {22.975f, 6.375f, 4.3733f},
}};

// Camera zones: chain H's covered U-turn over chain G's fall shaft, and in the box side fork the
// ramp covers and the glass wall south of the box, hide the ball from the camera behind it, so from
// the shaft on the camera looks up under the U-turn and then down on the box; on chain H's path it
// is back behind the ball. The picture is narrow, so the camera keeps the next bumper near the
// ball's line: a little farther back than the shell's offset behind the ball, and on chain A's
// track east of the ball, looking west along it. Large swings lose the ball off the picture's
// edge while the camera turns, so they are made in steps.
struct CameraZone {
    Vec3 centre;
    Vec3 size;
    Vec3 offset;
};
constexpr Vec3 FromAbove{0.0f, 2.0f, 1.8f};
constexpr Vec3 Behind{-0.2f, -0.1f, -1.5f};
constexpr Vec3 FromEast{3.0f, 0.5f, 2.7f};
constexpr Vec3 UnderChainH{-1.43f, 0.0f, 1.76f};
constexpr std::array<CameraZone, 17> CameraZones = {{
    // The start looks down from above (see StartCameraOffset); on the track down from Bldg11's
    // roof the camera comes back behind the ball in three steps, in place before chain B's first
    // bumper comes into view, and again at the first checkpoint for a ball put back there. From
    // just past chain B's first bumper it stands a little closer, where from farther back a
    // mesh hid the ball.
    {.centre = {16.94f, 9.16f, 7.65f}, .size = {0.05f, 0.3f, 0.3f}, .offset = {-0.1f, 0.95f, 0.15f}},
    {.centre = {16.69f, 9.06f, 8.16f}, .size = {0.05f, 0.3f, 0.3f}, .offset = {-0.15f, 0.425f, -0.675f}},
    {.centre = {16.55f, 9.04f, 8.13f}, .size = {0.05f, 0.3f, 0.3f}, .offset = Behind},
    {.centre = {16.372f, 8.9f, 7.223f}, .size = {0.4f, 0.4f, 0.4f}, .offset = Behind},
    {.centre = {14.66f, 8.5f, 5.21f}, .size = {0.3f, 0.3f, 0.05f}, .offset = {-0.2f, 0.0f, -1.0f}},
    // Chain H's covered U-turn passes over chain G's fall shaft and the track from it to the box
    // side fork: from behind or above, its floor hides the dropping ball. Past the checkpoint, so
    // that a ball put back there meets it again, the camera moves low to the south-west and looks
    // under the U-turn, until the box side fork's zone takes it up above the box.
    {.centre = {23.0f, 6.66f, 6.59f}, .size = {0.2f, 0.4f, 0.4f}, .offset = UnderChainH},
    {.centre = {25.1f, 5.6f, 7.2f}, .size = {1.4f, 1.0f, 1.8f}, .offset = FromAbove},
    // Up the steep ramp from the side bumper the camera pulls back south, so that the top bumper
    // below the ball's line stays in the picture.
    {.centre = {24.57f, 6.45f, 6.4f}, .size = {0.3f, 0.2f, 0.3f}, .offset = {0.0f, 1.5f, -0.5f}},
    {.centre = {23.2f, 6.99f, 5.4f}, .size = {0.5f, 0.6f, 0.8f}, .offset = Behind},
    // JumpChoice55's lower way turns back under the fork, whose bumper hides the ball from behind:
    // the camera looks from the south-west until BumperFallSpike48.
    {.centre = {18.15f, 10.1f, 9.05f}, .size = {0.3f, 0.3f, 0.3f}, .offset = {-2.0f, -0.6f, 1.5f}},
    {.centre = {18.75f, 9.45f, 7.9f}, .size = {0.3f, 0.4f, 0.3f}, .offset = {0.0f, 0.0f, 0.0f}},
    // Where chain F turns south into the track to JoinPath29, the side bumper ramps stand between
    // the ball and the camera behind it: it looks down from above until the track runs south.
    {.centre = {21.4f, 7.75f, 11.2f}, .size = {0.5f, 0.5f, 0.4f}, .offset = FromAbove},
    {.centre = {20.6f, 7.56f, 10.0f}, .size = {0.5f, 0.5f, 0.4f}, .offset = {0.0f, 0.0f, 0.0f}},
    // On Bldg4's roof the ball runs along the south roof wall and waits in its south-west corner,
    // behind the wall from a camera south of it: the camera looks down from above until the
    // ball turns west in the corner; from there it moves east of the ball, in two steps, and
    // looks west along chain A's track to the finish.
    {.centre = {26.3f, 5.85f, 4.0f}, .size = {0.5f, 0.6f, 0.5f}, .offset = FromAbove},
    {.centre = {27.6f, 5.82f, 3.41f}, .size = {0.1f, 0.4f, 0.4f}, .offset = {1.5f, 1.25f, 2.25f}},
    {.centre = {26.48f, 5.61f, 3.11f}, .size = {0.1f, 0.4f, 0.4f}, .offset = FromEast},
    {.centre = {24.9f, 5.49f, 3.09f}, .size = {0.4f, 0.4f, 0.4f}, .offset = FromEast},
}};

// From behind, the waiting ball hides behind chain D's ramp wall and the first checkpoint stands
// in front of the camera, so the course starts with the camera above the ball, already in place.
constexpr Vec3 StartCameraOffset = FromAbove;

// The finish gate stands in front of chain A's stationary bumper.
constexpr Vec3 FinishFloor{20.0f, 4.185f, 3.69f};
// The whole course seen from the south, for the "Scene3Overview" setting.
constexpr Vec3 OverviewEye{20.0f, 26.0f, -16.0f};
constexpr Vec3 OverviewTarget{21.0f, 5.0f, 7.0f};
constexpr Vec3 FinishHeading{-0.9888715f, 0.0f, 0.14877202f};

} // namespace

namespace {

// Where the ball starts: at the course's start, or with the setting "Scene3Start" at 1 to 5 at
// rest on that checkpoint, at 6 to 9 on one of the other ways, so that each stretch can be played
// on its own.
Vec3 BallStart(World& world) {
    const int from = world.settings().GetInt("Scene3Start", 0);
    if (from >= 1 && from <= static_cast<int>(CheckPoints.size())) {
        return CheckPoints[static_cast<std::size_t>(from - 1)];
    }
    // Tested before the subtraction, which would overflow for the most negative stored value.
    const int way = from > 0 ? from - static_cast<int>(CheckPoints.size()) - 1 : -1;
    if (way >= 0 && way < static_cast<int>(OtherWays.size())) {
        return OtherWays[static_cast<std::size_t>(way)];
    }
    return Start;
}

} // namespace

void BuildScene3(World& world) {
    CourseShell shell = BuildCourseShell(world, {.start = BallStart(world),
                                                 .levelName = "L3",
                                                 .nextScene = "Scene5",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});
    for (const Vec3 at : CheckPoints) {
        shell.AddCheckPoint(at);
    }
    shell.AddFinish(FinishFloor, FinishHeading);
    for (const CameraZone& zone : CameraZones) {
        shell.AddCameraZone(zone.centre, zone.size, zone.offset);
    }

    auto builderObject = SceneObject::Create("LevelCreator");
    auto builder = builderObject->AddComponent<LevelCreatorScrForScene3>();
    builder->LoadingText = shell.AddLoadingText("LOADING");

    if (world.settings().GetInt("Scene3Start", 0) == 0) {
        shell.camera->PosOffset = StartCameraOffset;
        shell.cameraObject->SetPosition(Start + TargetAndMoveRoutine::FollowOffset + StartCameraOffset);
        shell.cameraObject->LookAt(Start);
    }

    // Set "Scene3Overview" to 1 to look at the whole course from a fixed camera.
    if (world.settings().GetInt("Scene3Overview", 0) == 1) {
        shell.camera->SetEnabled(false);
        shell.cameraObject->SetPosition(OverviewEye);
        shell.cameraObject->LookAt(OverviewTarget);
    }
}

} // namespace tw

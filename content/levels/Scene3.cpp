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

struct CameraZone {
    Vec3 centre;
    Vec3 size;
    Vec3 offset;
};

// Checkpoints: a ball's centre on a sloped floor, with headroom, about every 15 s of play.
constexpr std::array<Vec3, 6> CheckPoints = {{
    {16.372f, 8.9f, 7.223f},   // the track down from Bldg11's roof, before chain B
    {13.53f, 8.137f, 4.1f},    // on the disc of the box end fork
    {17.348f, 7.859f, 5.625f}, // in chain C's stopper
    {25.12f, 5.562f, 7.385f},  // in the box side fork's stopper
    {25.411f, 6.229f, 5.075f}, // on chain H's path, after the covered ramp
    {25.108f, 4.719f, 3.088f}, // the track down from Bldg4's roof, before chain A
}};
constexpr std::array<CameraZone, 0> CameraZones = {};

// The finish gate stands in front of chain A's stationary bumper.
constexpr Vec3 FinishFloor{20.0f, 3.395f, 3.69f};
// The whole course seen from the south, for the "Scene3Overview" setting.
constexpr Vec3 OverviewEye{20.0f, 26.0f, -16.0f};
constexpr Vec3 OverviewTarget{21.0f, 5.0f, 7.0f};
constexpr Vec3 FinishHeading{-0.9888715f, 0.0f, 0.14877202f};

Ref<Text> LoadingText(SceneObject& canvas) {
    auto holder = SceneObject::Create("LoadingText");
    holder->SetParent(&canvas, false);
    auto rect = holder->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f});
    rect->SetSizeDelta({240.0f, 48.0f});
    auto text = holder->AddComponent<Text>();
    text->SetText("LOADING");
    text->SetFontSize(26);
    return text;
}

} // namespace

void BuildScene3(World& world) {
    CourseShell shell = BuildCourseShell(
        world,
        {.start = Start, .levelName = "L3", .nextScene = "Scene5", .isLastLevel = false, .gameCredits = 2});
    for (const Vec3 at : CheckPoints) {
        shell.AddCheckPoint(at);
    }
    for (const CameraZone& zone : CameraZones) {
        shell.AddCameraZone(zone.centre, zone.size, zone.offset);
    }
    shell.AddFinish(FinishFloor, FinishHeading);

    auto builderObject = SceneObject::Create("LevelCreator");
    auto builder = builderObject->AddComponent<LevelCreatorScrForScene3>();
    builder->LoadingText = LoadingText(*shell.canvas);

    // Set "Scene3Overview" to 1 to look at the whole course from a fixed camera.
    if (world.settings().GetInt("Scene3Overview", 0) == 1) {
        shell.camera->SetEnabled(false);
        shell.cameraObject->SetPosition(OverviewEye);
        shell.cameraObject->LookAt(OverviewTarget);
    }
}

} // namespace tw

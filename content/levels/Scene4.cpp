#include "content/levels/Scene4.h"

#include "ballcourse/levels/LevelCreatorScrForScene4.h"
#include "ballcourse/levels/Scene4Level.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tw {

void BuildScene4(World& world) {
    CourseShell shell = BuildCourseShell(world, {.start = scene4::BallStart,
                                                 .levelName = "L4",
                                                 .nextScene = "RandomLevel",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});
    for (const Vec3& at : scene4::CheckPoints) {
        shell.AddCheckPoint(at);
    }
    for (const scene4::CameraZoneRow& zone : scene4::CameraZones) {
        shell.AddCameraZone(zone.centre, zone.size, zone.offset);
    }
    // The first zone takes in the start: the loading view is already its view, so that the camera
    // does not rise past the ball when play begins.
    shell.cameraObject->SetPosition(scene4::BallStart + TargetAndMoveRoutine::FollowOffset +
                                    scene4::CameraZones.front().offset);
    shell.cameraObject->LookAt(scene4::BallStart);
    shell.AddFinish(scene4::FinishFloor, scene4::FinishHeading);

    auto builderObject = SceneObject::Create("LevelCreator");
    auto builder = builderObject->AddComponent<LevelCreatorScrForScene4>();
    builder->LoadingText = shell.AddLoadingText("LOADING");
    // Set "Scene4Overview" to 1 to look at the whole town from a fixed camera.
    if (world.settings().GetInt("Scene4Overview", 0) == 1) {
        shell.camera->SetEnabled(false);
        shell.cameraObject->SetPosition(scene4::OverviewEye);
        shell.cameraObject->LookAt(scene4::OverviewTarget);
    }
}

} // namespace tw

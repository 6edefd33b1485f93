#include "content/levels/LevelScenes.h"

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/RandomLevelCreator.h"
#include "ballcourse/pieces/PlainPath.h"
#include "content/ballcourse/CourseShell.h"
#include "content/levels/RandomLevelLook.h"
#include "content/materials/MaterialLibrary.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace tw {

namespace {

// The random track starts with a checkpoint at its first entry, (30, 10, 30) heading +x, 0.08
// along it and a ball's radius up.
constexpr Vec3 RandomStart{30.08f, 10.05f, 30.0f};
// The templates stand far below the course, where the ball never goes.
constexpr Vec3 TemplatePark{0.0f, -1000.0f, 0.0f};
// A camera-offset marker: a trigger the ball passes through at a turn's start.
constexpr Vec3 MarkerSize{0.4f, 0.4f, 0.4f};
// The random level's follow camera. The turns give it the offsets of the course plan, which swing
// it far round the ball, and along a run southwards the track crosses the picture: in a portrait
// window a narrower view loses the next bumper off the picture's side, and a camera as slow as the
// other levels' is still swinging round when the ball meets it after a turn. So this camera sees
// wider and follows twice as fast, and it turns quickly enough to keep looking straight at the
// ball while it swings, where a slower turn leaves the ball, and what lies beyond it, near the
// picture's edge (above 1 the rotation speed keeps the gentle shake). The first run east, before
// any turn, is seen from west of the usual view, so that the bumpers ahead of the ball stay in a
// portrait picture and the swing at the first turn south is short. Along the runs south a portrait
// picture is too narrow for the ball and a bumper two units ahead of it both, and the swing after a
// turn may not be over when the ball meets the first bumper: so the camera looks a unit ahead of
// the ball along the course (RandomLevelLook), round the turn before the ball gets there.
constexpr float RandomFieldOfView = 45.0f;
constexpr Vec3 RandomFollowSpeedUp{50.0f, 50.0f, 50.0f};
constexpr float RandomRotationSpeed = 20.0f;
constexpr Vec3 FirstRunOffset{-2.0f, 1.0f, 1.5f};
// The empty level's ball rests on a short flat path.
constexpr Vec3 EmptyStart{0.08f, 0.05f, 0.0f};

} // namespace

namespace {

// With the setting "RandomLevelView" at 1 the camera leaves the ball once the track is built and
// looks down on the whole course, for looking the layout over.
class CourseOverview final : public ComponentOf<CourseOverview> {
public:
    void LateUpdate() override {
        if (placed_ || !Driver || Driver->object().activeSelf()) {
            return;
        }
        placed_ = true;
        const ObsListRLC& list = *Driver->Olist;
        Vec3 low = list.MainPathV3[0];
        Vec3 high = low;
        for (std::int32_t k = 0; k < list.NoOfMPV3; ++k) {
            low = Vec3::Min(low, list.MainPathV3.at(static_cast<std::size_t>(k)));
            high = Vec3::Max(high, list.MainPathV3.at(static_cast<std::size_t>(k)));
        }
        const Vec3 centre = (low + high) * 0.5f;
        const float span = std::max(Vec3::Distance(low, high), 6.0f);
        if (Follow) {
            Follow->SetEnabled(false);
        }
        object().SetPosition(centre + Vec3(-0.35f * span, 0.75f * span, -0.9f * span));
        object().LookAt(centre);
        if (auto camera = object().GetComponent<Camera>()) {
            camera->SetFarClipPlane(10.0f * span);
        }
    }

    Ref<RandomLevelCreator> Driver;
    Ref<TargetAndMoveRoutine> Follow;

private:
    bool placed_ = false;
};

} // namespace

void BuildRandomLevel(World& world) {
    CourseShell shell = BuildCourseShell(world, {.start = RandomStart,
                                                 .levelName = "L5",
                                                 .nextScene = "Scene6",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});
    // The finish is built at the origin under a holder that the driver moves to the track's end:
    // the holder's origin is the finish point, 0.05 above the floor.
    auto finishHolder = SceneObject::Create("FinishCheckPoint");
    auto finish = shell.AddFinish(Vec3(0.0f, -ObsListRLC::CheckPointUp, 0.0f), Vec3(0.0f, 0.0f, 1.0f));
    finish->SetParent(finishHolder.get(), true);
    if (shell.controller && shell.controller->FinishPrticle) {
        shell.controller->FinishPrticle->SetParent(finishHolder.get(), true);
    }
    auto marker = shell.AddCameraZone(TemplatePark, MarkerSize, Vec3());
    shell.camera->PosOffset = FirstRunOffset;
    shell.camera->CamMovementAddVelocity = RandomFollowSpeedUp;
    shell.camera->AdditionalRotationSpeed = RandomRotationSpeed;
    shell.cameraObject->GetComponent<Camera>()->SetFieldOfView(RandomFieldOfView);
    shell.cameraObject->SetPosition(RandomStart + TargetAndMoveRoutine::FollowOffset + FirstRunOffset);
    shell.cameraObject->LookAt(RandomStart);

    auto driverObject = SceneObject::Create("RandomLevelCreator");
    auto driver = driverObject->AddComponent<RandomLevelCreator>();
    driver->LoadingText = shell.AddLoadingText("LOADING...");
    // The first checkpoint is the template: every clone is a checkpoint like it.
    driver->CheckPtGO = shell.firstCheckPoint;
    driver->FinishCheckPoint = finishHolder;
    driver->CamOffsetGo = marker;
    auto look = shell.cameraObject->AddComponent<RandomLevelLook>();
    look->Driver = driver;
    look->Follow = shell.camera;
    if (world.settings().GetInt("RandomLevelView", 0) == 1 && shell.cameraObject) {
        auto overview = shell.cameraObject->AddComponent<CourseOverview>();
        overview->Driver = driver;
        overview->Follow = shell.camera;
    }
}

void BuildEmptyLevel(World& world) {
    CourseShell shell = BuildCourseShell(world, {.start = EmptyStart,
                                                 .levelName = "L6",
                                                 .nextScene = "Scene6",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});
    auto floor = std::make_shared<PlainPath>();
    floor->DefinePP(PosDir(Vec3(), Vec3(1.0f, 0.0f, 0.0f)), -0.12f, 0.0f, 0.15f, 1.0f, true, true, 0.08f,
                    0.04f, true, false, true, true, "PathFloorMat2", false, "default");
    auto builderObject = SceneObject::Create("AAScene6LevelCreator");
    builderObject->AddComponent<AAScene6LevelCreator>()->LoadingText = shell.AddLoadingText("LOADING...");
}

} // namespace tw

#include "content/levels/LevelScenes.h"

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/levels/RandomLevelCreator.h"
#include "ballcourse/pieces/PlainPath.h"
#include "content/ballcourse/CourseShell.h"
#include "content/materials/MaterialLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
// The empty level's ball rests on a short flat path.
constexpr Vec3 EmptyStart{0.08f, 0.05f, 0.0f};

} // namespace

// The builder's loading text in the middle of the screen, showing the scene's initial text.
Ref<Text> BuildLoadingText(const CourseShell& shell) {
    auto panel = SceneObject::Create("BuildLoading");
    panel->SetParent(shell.canvas.get(), false);
    auto rect = panel->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f});
    rect->SetSizeDelta({200.0f, 40.0f});
    auto face = panel->AddComponent<Image>();
    face->SetColor(Color::Hex(palette::Ink, 0.78f));
    face->SetShape(ImageShape::Rounded);
    face->SetCornerRadius(14.0f);
    auto label = SceneObject::Create("LoadingText");
    label->SetParent(panel.get(), false);
    auto labelRect = label->AddComponent<RectTransform>();
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    auto text = label->AddComponent<Text>();
    text->SetText("LOADING...");
    text->SetFontSize(18);
    text->SetColor(Color::Hex(palette::Cream));
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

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

    auto driverObject = SceneObject::Create("RandomLevelCreator");
    auto driver = driverObject->AddComponent<RandomLevelCreator>();
    driver->LoadingText = BuildLoadingText(shell);
    // The first checkpoint is the template: every clone is a checkpoint like it.
    driver->CheckPtGO = shell.firstCheckPoint;
    driver->FinishCheckPoint = finishHolder;
    driver->CamOffsetGo = marker;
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
    builderObject->AddComponent<AAScene6LevelCreator>()->LoadingText = BuildLoadingText(shell);
}

} // namespace tw

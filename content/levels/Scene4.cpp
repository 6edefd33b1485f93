#include "content/levels/Scene4.h"

#include "ballcourse/levels/LevelCreatorScrForScene4.h"
#include "ballcourse/levels/Scene4Level.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {

// The loading text, centred near the top of the screen, in the scene's own words.
Ref<Text> LoadingLabel(SceneObject& canvas) {
    auto holder = SceneObject::Create("LoadingText");
    holder->SetParent(&canvas, false);
    auto rect = holder->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.75f});
    rect->SetSizeDelta({320.0f, 48.0f});
    auto text = holder->AddComponent<Text>();
    text->SetText("LOADING");
    text->SetFontSize(28);
    text->SetBold(true);
    text->SetShadow(true);
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

} // namespace

void BuildScene4(World& world) {
    CourseShell shell = BuildCourseShell(world, {.start = scene4::BallStart,
                                                 .levelName = "L4",
                                                 .nextScene = "RandomLevel",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});
    for (const Vec3& at : scene4::CheckPoints) {
        shell.AddCheckPoint(at);
    }
    shell.AddFinish(scene4::FinishFloor, scene4::FinishHeading);

    auto builderObject = SceneObject::Create("LevelCreator");
    auto builder = builderObject->AddComponent<LevelCreatorScrForScene4>();
    builder->LoadingText = LoadingLabel(*shell.canvas);
}

} // namespace tw

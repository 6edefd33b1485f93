#include "content/levels/Scene4.h"

#include "ballcourse/levels/LevelCreatorScrForScene4.h"
#include "ballcourse/levels/Scene4Level.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {} // namespace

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
    builder->LoadingText = shell.AddLoadingText("LOADING");
}

} // namespace tw

#include "content/levels/EarlyLevels.h"

#include "ballcourse/levels/EarlyLevel1.h"
#include "ballcourse/levels/EarlyLevel2.h"
#include "ballcourse/levels/EarlyLevel3.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace tw {

namespace {

// Level 1's ball starts near the top of the steep start path, which its first frame builds, and
// rolls down it into the stationary bumper.
constexpr Vec3 Level1Start{1.08f, 1.02f, 1.0f};
// Level 2's ball starts on its start path and rolls into the side bumper.
constexpr Vec3 Level2Start{1.06f, 1.04f, 1.06f};
// Level 3's ball waits on the start ramp's side bumper plate for the press.
constexpr Vec3 Level3Start{9.925f, 10.053f, 10.0f};

template <class Builder> void BuildEarlyLevel(World& world, Vec3 start) {
    CourseShell shell = BuildCourseShell(
        world, {.start = start, .levelName = "", .nextScene = "", .isLastLevel = false, .gameCredits = 2});
    auto builderObject = SceneObject::Create("LevelCreator");
    builderObject->AddComponent<Builder>()->LoadingText = shell.AddLoadingText("LOADING");
}

} // namespace

void BuildEarlyLevel1(World& world) {
    BuildEarlyLevel<TestScrForObjCreation>(world, Level1Start);
}

void BuildEarlyLevel2(World& world) {
    BuildEarlyLevel<TestScrForObjCreation2>(world, Level2Start);
}

void BuildEarlyLevel3(World& world) {
    BuildEarlyLevel<TestScrForObjCreation3>(world, Level3Start);
}

} // namespace tw

#pragma once

// The scene shell that every ball-course level shares. Build() makes, in the current world, the
// scene controller with all its references, the ball (layer 8, its three components, drawn
// interpolated), the death explosion with its particles and sound, both advert objects, the music,
// a listener that stays near the ball, the follow camera, the sun and the interface canvas. The
// level then lays its track and marks it with the helpers below. World positions are world units;
// the shell's objects belong to the scene, and the returned record only names them.

#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

#include <string>

namespace tw {

class Text;

class World;

struct CourseShellSetup {
    // The ball's centre at the start; the first checkpoint stands there.
    Vec3 start;
    // The settings key the finish writes ("L1", "L2", ...) and the scene a press loads after it.
    std::string levelName;
    std::string nextScene;
    bool isLastLevel = false;
    // Lives stored at the very first run.
    int gameCredits = 2;
};

// The shell's objects that a level or a test reaches.
struct CourseShell {
    Ref<SceneObject> controllerObject;
    Ref<GameWorldScr> controller;
    Ref<SceneObject> ball;
    Ref<SceneObject> cameraObject;
    Ref<TargetAndMoveRoutine> camera;
    Ref<SceneObject> firstCheckPoint;
    Ref<SceneObject> canvas;
    std::string levelName;

    // A visible checkpoint (layer 15, 0.15 across) whose centre is a ball's centre resting on the
    // floor there. The ball is put back at rest 0.3 above it, so it needs 0.35 of headroom and a
    // slope or a bumper under it.
    Ref<SceneObject> AddCheckPoint(Vec3 at) const;
    // The finish: a gate across a track heading along `heading` whose floor centre is `floor`;
    // its trigger spans the track 0.3 wide and high. The finish particles move there.
    Ref<SceneObject> AddFinish(Vec3 floor, Vec3 heading) const;
    // A trigger box (centre, full size) that gives the follow camera a new world offset.
    Ref<SceneObject> AddCameraZone(Vec3 centre, Vec3 size, Vec3 offset) const;
    // The level builder's loading text, showing `initial` until the builder writes its own. It
    // stands in the top band, clear of the level select in the middle; the builder hides its object.
    Ref<Text> AddLoadingText(std::string initial) const;
};

// The camera's field of view in degrees: at the fixed offset of 3.84 it shows the ball well.
inline constexpr float CourseFieldOfView = 35.0f;
// The follow camera's extra turn rate; above 1 it also selects the gentle shake.
inline constexpr float CourseAdditionalRotationSpeed = 2.0f;

CourseShell BuildCourseShell(World& world, const CourseShellSetup& setup);

} // namespace tw

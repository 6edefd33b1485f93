#pragma once

// The interface canvas of a ball-course scene: the row of life icons, the control hint, the level
// select with its six buttons and yellow mark, the continue offer with its countdown, the finish
// text, the more-games panel, the rate, music, sound, exit and maze buttons, and the loading text.
// Sizes are reference pixels of a canvas whose shorter side holds 360 of them, so landscape and
// portrait keep the same finger-sized buttons.

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tw {

struct CourseShellSetup;

inline constexpr float CourseCanvasShortSide = 360.0f;

// Builds the canvas and sets the controller's interface fields (lives template, canvas, continue,
// countdown, more games, finish text, rate and sound buttons). Returns the canvas object.
Ref<SceneObject> BuildCourseInterface(const Ref<GameWorldScr>& controller, const CourseShellSetup& setup);

} // namespace tw

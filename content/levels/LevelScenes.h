#pragma once

// The scenes of the ball-course levels built by the level builders: "RandomLevel" (build index
// 5), whose track is drawn anew from the run's seed, and "EmptyLevel", the frame of the level
// builders with nothing to build.

#include "engine/core/Ref.h"

namespace tw {

class World;
class Text;
struct CourseShell;

inline constexpr int RandomLevelBuildIndex = 5;

void BuildRandomLevel(World& world);
void BuildEmptyLevel(World& world);

// The level builders' loading text in the middle of the screen, showing the scene's initial text.
Ref<Text> BuildLoadingText(const CourseShell& shell);

} // namespace tw

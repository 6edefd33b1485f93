#pragma once

// The scenes of the ball-course levels built by the level builders: "RandomLevel" (build index
// 5), whose track is drawn anew from the run's seed, and "EmptyLevel", the frame of the level
// builders with nothing to build.

namespace tw {

class World;

inline constexpr int RandomLevelBuildIndex = 5;

void BuildRandomLevel(World& world);
void BuildEmptyLevel(World& world);

} // namespace tw

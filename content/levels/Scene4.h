#pragma once

// Scene 4 of the ball course (build index 4): the town whose roofs the ball crosses, laid over the
// first 63 frames by LevelCreatorScrForScene4 behind the loading text.

namespace tw {

class World;

inline constexpr const char* Scene4Name = "Scene4";
inline constexpr int Scene4BuildIndex = 4;

void BuildScene4(World& world);

} // namespace tw

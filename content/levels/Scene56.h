#pragma once

// The scenes "Scene5" (build index 3) and "Scene6" (build index 7): the same roof-top track, built
// by LevelCreatorScrForScene5 and LevelCreatorScrForScene6, with the ball, checkpoints, camera
// and finish of the ball-course shell.

namespace tw {

class World;

inline constexpr int Scene5BuildIndex = 3;
inline constexpr int Scene6BuildIndex = 7;

void BuildScene5(World& world);
void BuildScene6(World& world);

} // namespace tw

#pragma once

// The third ball-course scene: the shared course shell, the loading text, and the baked level
// builder of scene 3, with the checkpoints, camera zones and finish laid along its course.

namespace tw {

class World;

inline constexpr int Scene3BuildIndex = 2;

void BuildScene3(World& world);

} // namespace tw

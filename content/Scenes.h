#pragma once

// The game's scene list: every shipped and development scene, registered with its build index.
// The game binary and the test driver both start from here.

namespace tw {

class World;

// Registers every scene with the world, and the content that scenes load by path; makes the
// materials, which is most of the game's start.
void RegisterScenes(World& world);

// The scene the game opens on.
inline constexpr const char* FirstSceneName = "CadTrack1";
// The scene the game opens on while the first one is not registered.
inline constexpr const char* FallbackSceneName = "SampleScene";

} // namespace tw

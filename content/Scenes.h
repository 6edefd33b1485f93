#pragma once

// The game's scenes as the start-up hands them to the world: each scene is a function of
// content/ registered under its name and build index.

#include <string_view>

namespace tw {

class World;

// The scene the game opens on.
inline constexpr std::string_view FirstScene = "CadTrack1";

// Registers every scene of the game with the world.
void RegisterScenes(World& world);

} // namespace tw

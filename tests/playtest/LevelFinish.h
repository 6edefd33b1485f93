#pragma once

// When a ball level counts as won, for the test driver and the course search alike.

#include "engine/core/World.h"

#include <cstdint>
#include <optional>

namespace tw::playtest {

// The report of the level loaded in `world` as scene generation `generation`, once that level is
// finished: the world's own, or, when a press held across the finish has loaded the next scene
// within the finish frame, that of the scene it left. None while the level is not finished, and
// once another scene has come and gone.
std::optional<PlayStats> FinishedLevel(World& world, std::uint64_t generation);

} // namespace tw::playtest

#pragma once

// The test driver's player of the maze scene: each frame it looks at the level (the graph, the
// ghost, the enemies, the gems left) and answers only with input, as a player would: an arrow key
// for the way to take at the next junction, the space key for the stasis field when an enemy is
// near, and a touch on the continue button after a game over. The way leads to the nearest gem
// along the graph, around nodes held by enemies that are awake.

#include "engine/core/Input.h"

#include <cstdint>
#include <vector>

namespace tw {
class World;
}

namespace tw::playtest {

class MazeAutoplay {
public:
    // The events to queue before the frame runs.
    std::vector<InputEvent> EventsFor(World& world);

private:
    std::vector<InputEvent> pendingRelease_;
};

} // namespace tw::playtest

#pragma once

// "StasisFieldBench": a development scene that shows the maze's stasis field on its own, around a
// stand-in for the ghost, released again a second after each show ends.

namespace tw {

class World;

void BuildStasisFieldBench(World& world);

} // namespace tw

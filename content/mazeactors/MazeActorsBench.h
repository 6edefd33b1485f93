#pragma once

// A development scene for the maze's actors: a generated level with the ghost, which wanders by
// itself, the enemies alternating between scatter and pursuit, and the follow camera.

namespace tw {

class World;

void BuildMazeActorsBench(World& world);

} // namespace tw

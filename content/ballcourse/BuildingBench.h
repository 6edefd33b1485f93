#pragma once

// A development scene for judging the buildings: one of every design (0 to 7), each in its own
// material style, under a sloped roof with a track connection and roof walls, in a row seen from
// above and the side.

namespace tw {

class World;

void BuildBuildingBench(World& world);

} // namespace tw

#pragma once

// The development scenes of the three early scripted levels, "EarlyLevel1" to "EarlyLevel3":
// the course shell with the ball at each level's start, and the level's builder with its loading
// text. They load by name only; no build index reaches them, and no finish is placed.

namespace tw {

class World;

void BuildEarlyLevel1(World& world);
void BuildEarlyLevel2(World& world);
void BuildEarlyLevel3(World& world);

} // namespace tw

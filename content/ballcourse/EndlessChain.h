#pragma once

// A development scene for the endless obstacle chain: the shared ball-course shell with the
// chain's component, whose first unit (a bumper jump into a stopper at the origin heading +x) the
// ball starts on.

namespace tw {

class World;

void BuildEndlessChain(World& world);

} // namespace tw

#pragma once

// A development scene for the endless obstacle chain: the chain's component on an empty object,
// a ball dropped onto the first unit, a fixed camera over the start and a sun.

namespace tw {

class World;

void BuildEndlessChain(World& world);

} // namespace tw

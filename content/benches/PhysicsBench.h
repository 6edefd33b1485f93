#pragma once

// A development scene for measuring and checking the physics: balls roll down a long track of
// butted, unwelded slabs far from the origin, among 3000 idle static colliders. The balls' start
// offsets come from the seeded generator, so a seed names one run.

namespace tw {

class World;

void BuildPhysicsBench(World& world);

} // namespace tw

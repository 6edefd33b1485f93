#pragma once

// The ball course's object templates, registered under "Prefabs/".

namespace tw {

class Resources;

// "Prefabs/TrapDoorS": the trap door of the jump-and-trap chamber, a panel 0.2 long (local +x,
// from its hinge edge at the origin), 0.02 thick and 0.19 wide, on a rigid body. The root's box
// collider takes the layer the piece gives it (the trap doors' layer, which meets only the
// chamber's stopper); a layer-0 child with the same box meets the ball and the chamber.
void RegisterBallCoursePrefabs(Resources& resources);

} // namespace tw

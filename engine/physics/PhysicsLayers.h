#pragma once

// Which physics layers meet. Layers belong to each collider's own object (0 to 31); a pair of
// colliders collides, and a trigger reports, only when their layers meet.

namespace tw {

// The fixed matrix of the game: 0-0, 0-8, 8-9, 8-12, 8-15, 10-11, 12-13, 16-17, 16-18 and 17-19.
// Symmetric; layers outside 0..31 meet nothing.
bool LayersMeet(int a, int b);

} // namespace tw

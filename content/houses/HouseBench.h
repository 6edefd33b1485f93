#pragma once

// "HouseBench": a development scene for the house generator. It shows the worked two-storey house
// from the start, and a button builds it again with fresh unit types and panes. It registers the
// debug text template "PFTextDebug" that the drawing helpers clone.

namespace tw {

class World;

void BuildHouseBench(World& world);

} // namespace tw

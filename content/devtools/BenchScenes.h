#pragma once

// Development scenes for the test benches: "TestScr3Bench" (the strip mesh of the CAD-piece
// bench) and "TestScriptBench" (the maze overpass of the primitive bench), each with a camera on
// what its bench builds at start.

namespace tw {

class World;

void BuildTestScr3Bench(World& world);
void BuildTestScriptBench(World& world);
// "TestScrBench": the platforms and walled paths; registered once the walled paths are in the tree.
void BuildTestScrBench(World& world);

} // namespace tw

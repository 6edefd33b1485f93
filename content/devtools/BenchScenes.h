#pragma once

// Development scenes for the test benches: "TestScrBench" (platforms joined by walled paths),
// "TestScr3Bench" (the strip mesh of the CAD-piece bench) and "TestScriptBench" (the maze overpass
// of the primitive bench), each with a camera on what its bench builds.

namespace tw {

class World;

void BuildTestScr3Bench(World& world);
void BuildTestScriptBench(World& world);
// "TestScrBench": the three platforms and their walled paths.
void BuildTestScrBench(World& world);

} // namespace tw

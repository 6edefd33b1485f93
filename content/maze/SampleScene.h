#pragma once

// The maze game's scene, "SampleScene" (build index 6): the scene controller with its materials,
// sounds and music, the camera and the sun, the ghost's and the stasis field's detectors, the
// explosion effects of the ghost and the four enemies, the gem template, the advert object and
// the two canvases. The controller builds the level itself when it starts.

namespace tw {

class World;

inline constexpr const char* MazeSceneName = "SampleScene";
inline constexpr int MazeSceneBuildIndex = 6;

void BuildSampleScene(World& world);

} // namespace tw

#pragma once

// The size of each maze level: the node count its graph grows to and the spacing of its deep
// supports (in nodes). Levels start at 1; larger levels grow by one node per level up to 200.

#include <algorithm>
#include <array>

namespace tw {

struct MazeLevelSize {
    int FirstLevel;  // first level of the band
    int TargetNodes; // node count of the band, or 0 for "level + 10, at most 200"
    int SkipHighMesh;
};

inline constexpr std::array<MazeLevelSize, 6> MazeLevelBands{{
    {.FirstLevel = 1, .TargetNodes = 20, .SkipHighMesh = 4},
    {.FirstLevel = 7, .TargetNodes = 40, .SkipHighMesh = 6},
    {.FirstLevel = 11, .TargetNodes = 50, .SkipHighMesh = 8},
    {.FirstLevel = 26, .TargetNodes = 60, .SkipHighMesh = 10},
    {.FirstLevel = 51, .TargetNodes = 0, .SkipHighMesh = 11},
    {.FirstLevel = 100, .TargetNodes = 0, .SkipHighMesh = 12},
}};

inline constexpr int MazeMaxTargetNodes = 200;

inline constexpr const MazeLevelSize& MazeLevelBand(int Level) {
    const MazeLevelSize* band = &MazeLevelBands[0];
    for (const auto& b : MazeLevelBands) {
        if (Level >= b.FirstLevel) {
            band = &b;
        }
    }
    return *band;
}

inline constexpr int MazeTargetNodeCount(int Level) {
    const auto& band = MazeLevelBand(Level);
    return band.TargetNodes != 0 ? band.TargetNodes : std::min(Level + 10, MazeMaxTargetNodes);
}

inline constexpr int MazeSkipHighMesh(int Level) {
    return MazeLevelBand(Level).SkipHighMesh;
}

} // namespace tw

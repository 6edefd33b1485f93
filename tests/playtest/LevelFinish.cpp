/*
 * Picks the finished level's stats by comparing scene generations.
 */
#include "tests/playtest/LevelFinish.h"

namespace tw::playtest {

std::optional<PlayStats> FinishedLevel(World& world, std::uint64_t generation) {
    if (world.sceneGeneration() == generation && world.stats().finished) {
        return world.stats();
    }
    // For generation 4, this holds only while the world is at 5.
    if (world.sceneGeneration() == generation + 1 && world.leftSceneStats().finished) {
        return world.leftSceneStats();
    }
    return std::nullopt;
}

} // namespace tw::playtest

#pragma once

// The seven-level run of the test driver (--level-run N): the game as a player meets it, by input
// alone. It opens the first scene as the game does; when the store already holds progress it taps
// the highest level button that the level select shows. It then plays up to N ball levels in
// order, each with the route that the course autoplay finds, and after each finish one tap of the
// press must open the next level of the chain. At the start of every level it counts the level
// buttons shown, which must match the levels finished. Last it taps the "MAZE" button, which must
// open the maze. The first step that goes wrong stops the run and is named in its result.

#include "engine/core/World.h"
#include "tests/playtest/CourseAutoplay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw::playtest {

// The ball levels in play order, as their finishes lead from one to the next.
inline const std::vector<std::string> LevelChain = {"CadTrack1", "CadTrack2",   "Scene3", "Scene5",
                                                    "Scene4",    "RandomLevel", "Scene6"};

struct LevelOutcome {
    std::string scene;
    int buttonsShown = 0; // level buttons on screen at the level's start
    bool finished = false;
    std::int64_t frames = 0; // frames played in the level
    int deaths = 0;
};

struct LevelRunResult {
    std::vector<LevelOutcome> levels; // every level entered, the last perhaps unfinished
    int startButtons = 0;             // level buttons on the first scene, when the store held progress
    std::string stopped;              // the first step that went wrong; empty when none did
    bool mazeOpened = false;
    std::int64_t frames = 0; // all frames run, searches excluded
};

struct LevelRunOptions {
    int levels = 0;                  // ball levels to play at most
    std::int64_t framesPerLevel = 0; // limit of each level's play and route search
};

// Plays the run in `world`, whose scenes are registered and which runs no scene yet. runFrame
// plays one frame with the given events, as the driver's own loop does.
LevelRunResult PlayLevelRun(World& world, const LevelRunOptions& options, const FrameRunner& runFrame);

} // namespace tw::playtest

#pragma once

// The game's start: reads the command line, makes the services, opens the window, opens the first
// scene and runs the loop until the player quits. The game binary hands in the game's scenes;
// the desktop test of the window hands in its own.

#include <functional>
#include <string_view>

namespace tw {

class World;

// Exit codes of the game.
enum ExitCode : int {
    ExitOk = 0,
    ExitCannotRun = 1,   // no display, or no OpenGL ES 3.0
    ExitBadArgument = 2, // the command line was wrong; the message says how
};

// Runs the game; returns the process's exit code. firstScene is opened unless --scene names
// another; while no scene of that name is registered fallbackScene opens instead, and without
// either the window shows an empty world.
int RunGame(int argc, const char* const* argv, const std::function<void(World&)>& registerScenes,
            std::string_view firstScene, std::string_view fallbackScene = {});

} // namespace tw

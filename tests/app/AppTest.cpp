/*
 * Calls RunGame in-process and checks its exit code and printed text for the help option, for bad
 * arguments and for a machine that cannot open a usable window. RunWith is the common path: it
 * registers two empty scenes, captures both output streams for the length of the call and returns
 * the result as an Outcome.
 */
#include "app/App.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tw {
namespace {

void RegisterTwoScenes(World& world) {
    world.RegisterScene({.name = "Alpha", .buildIndex = 0, .build = [](World&) {
                         }});
    world.RegisterScene({.name = "Beta", .buildIndex = 1, .build = [](World&) {
                         }});
}

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

Outcome RunWith(std::vector<const char*> args) {
    // RunGame receives a main-style argument array, so the program name must come first; args is a
    // by-value copy, which leaves the caller's list unchanged.
    args.insert(args.begin(), "tumbleway");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Outcome outcome;
    outcome.code = RunGame(static_cast<int>(args.size()), args.data(), RegisterTwoScenes, "Alpha");
    outcome.out = ::testing::internal::GetCapturedStdout();
    outcome.err = ::testing::internal::GetCapturedStderr();
    return outcome;
}

std::string SettingsFile() {
    // The process id keeps test processes running at the same time from sharing one settings file.
    return (std::filesystem::temp_directory_path() / ("tw-app-test-" + std::to_string(::getpid()) + ".txt"))
        .string();
}

TEST(RunGameTest, HelpNamesTheOptionsAndStartsNothing) {
    const Outcome o = RunWith({"--help"});
    EXPECT_EQ(o.code, ExitOk);
    EXPECT_NE(o.out.find("--scene NAME"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("--settings FILE"), std::string::npos) << o.out;
}

TEST(RunGameTest, ABadCommandLineExitsWithTwoAndSaysWhy) {
    const std::string settings = SettingsFile();
    // The cases keep raw pointers into settings, which must therefore outlive them.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--scene"}, "--scene"},
        {{"--settings", settings.c_str(), "--scene", "Gamma"},
         "no scene is called \"Gamma\". Scenes: Alpha, Beta"},
    };
    for (const auto& [args, message] : cases) {
        const Outcome o = RunWith(args);
        EXPECT_EQ(o.code, ExitBadArgument) << message;
        // Either stream may carry the message, so both are searched.
        EXPECT_NE((o.out + o.err).find(message), std::string::npos) << o.out << o.err;
    }
}

TEST(RunGameTest, WithoutADisplayOrOpenGlItEndsWithOneClearMessage) {
    // Removes any display settings inherited from the shell, which could otherwise let the game
    // really start.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    const std::string settings = SettingsFile();
    // SDL's "dummy" video driver has windows but no OpenGL.
    for (const char* driver : {"", "dummy"}) {
        if (*driver != '\0') {
            setenv("SDL_VIDEODRIVER", driver, 1);
        }
        const Outcome o = RunWith({"--settings", settings.c_str(), "--scene", "Beta"});
        const std::string expected =
            *driver == '\0' ? "Tumbleway needs a display" : "Tumbleway needs OpenGL ES 3.0";
        EXPECT_EQ(o.code, ExitCannotRun) << driver;
        // rfind with start position 0 can match only at the very beginning, so this checks a
        // prefix. The newline count below then rules out further lines.
        EXPECT_EQ(o.err.rfind(expected, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_TRUE(o.out.empty()) << o.out;
    }
    // The environment belongs to the whole process, so the driver choice must not leak into later
    // tests.
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace tw

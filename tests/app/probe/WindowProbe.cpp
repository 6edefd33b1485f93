// The game's start-up with one scene of its own, for the desktop test: it writes every key and
// touch that reaches the game to standard output, one line each, notes when the first frame has
// been shown, and quits the game when "q" is pressed.

#include "app/App.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace tw {
namespace {

// Turns polled input state into one line per change. held_ and touching_ remember what has been
// reported as down, and each frame is compared with them, so a key held for many frames gives a
// single key-down line.
class InputProbe : public ComponentOf<InputProbe> {
public:
    void Update() override {
        World& world = World::Current();
        if (world.time().frameCount == 1) {
            Say("settings " + world.settings().path());
        }
        if (world.time().frameCount == 2) { // the first frame has been shown
            // Two clocks on purpose: the steady one measures the elapsed time for the frame rate
            // and cannot jump, while the system one gives a time that another process can compare
            // with its own.
            firstShown_ = std::chrono::steady_clock::now();
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            Say("first-frame-shown-at " +
                std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        }
        // Reported before the quit check, so the key-down line for "q" comes out ahead of the
        // closing lines.
        ReportKeys(world.input());
        ReportTouches(world.input());
        // quitting_ keeps the closing lines from being written twice if updates go on after Quit.
        if (world.input().GetKeyDown("q") && !quitting_) {
            quitting_ = true;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - firstShown_).count();
            // Counting starts at frame 2, where firstShown_ was taken: quitting at frame 122 after
            // 2 seconds gives 120 / 2 = 60.
            Say("frames-per-second " +
                std::to_string(static_cast<double>(world.time().frameCount - 2) / seconds));
            Say("quit");
            world.application().Quit();
        }
    }

private:
    static void Say(const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Output to a pipe is normally block-buffered; the flush lets a reader see each line at
        // once.
        std::fflush(stdout);
    }

    void ReportKeys(const Input& input) {
        static const char* const named[] = {"space",  "up", "down", "left", "right",
                                            "escape", "a",  "q",    "z",    "0"};
        for (const char* key : named) {
            const bool held = input.GetKey(key);
            if (held != held_.contains(key)) {
                Say(std::string(held ? "key-down " : "key-up ") + key);
                // insert and erase return different types, so both branches are cast to void to
                // make the conditional valid.
                held ? void(held_.insert(key)) : void(held_.erase(key));
            }
        }
    }

    void ReportTouches(const Input& input) {
        for (const Touch& t : input.touches()) {
            const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // A touch first seen when it is already ending is not reported at all, so each
            // touch-ended line has a touch-began line before it.
            if (!touching_.contains(t.fingerId) && !ending) {
                touching_.insert(t.fingerId);
                SayTouch("touch-began", t);
            } else if (touching_.contains(t.fingerId) && ending) {
                touching_.erase(t.fingerId);
                SayTouch("touch-ended", t);
            }
        }
    }

    static void SayTouch(const char* what, const Touch& t) {
        // The casts drop the fraction: 12.9 is written as 12.
        Say(std::string(what) + " " + std::to_string(t.fingerId) + " " +
            std::to_string(static_cast<int>(t.position.x)) + " " +
            std::to_string(static_cast<int>(t.position.y)));
    }

    std::set<std::string> held_;
    std::set<int> touching_;
    std::chrono::steady_clock::time_point firstShown_;
    bool quitting_ = false;
};

void RegisterProbe(World& world) {
    world.RegisterScene({.name = "WindowProbe", .build = [](World&) {
                             SceneObject::Create("Probe")->AddComponent<InputProbe>();
                         }});
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    return tw::RunGame(argc, argv, tw::RegisterProbe, "WindowProbe");
}

// Not a check: prints the ball's path through a track, for laying routes out. Run with
// --gtest_also_run_disabled_tests; TW_TRACE_SCENE names the scene, TW_TRACE_PRESSES the game
// seconds after the start press at which to press.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include "ballcourse/shell/FlapperScr.h"
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {
namespace {

class RouteTrace : public CadTrackFixture {};

TEST_F(RouteTrace, DISABLED_PrintsTheBallsPath) {
    const char* scene = std::getenv("TW_TRACE_SCENE");
    Load(scene != nullptr ? scene : "CadTrack1");
    std::printf("build frames %d\n", BuildTrack());
    // "t" or "t:held" for each press, in game seconds.
    std::vector<std::pair<float, float>> presses;
    // Items are split at whitespace, and one without a colon gets a held time of 0: "2.5:0.4 6"
    // gives (2.5, 0.4) and (6, 0). They must be listed in order of time, since the loop below
    // looks at only the next one.
    if (const char* list = std::getenv("TW_TRACE_PRESSES")) {
        std::istringstream in(list);
        for (std::string item; in >> item;) {
            const auto colon = item.find(':');
            const float t = std::stof(item.substr(0, colon));
            const float held = colon == std::string::npos ? 0.0f : std::stof(item.substr(colon + 1));
            presses.emplace_back(t, held);
        }
    }
    Tap();
    // Read after the start tap, so the printed times and those in the list leave out the build.
    const float start = world.time().time;
    const char* everyText = std::getenv("TW_TRACE_EVERY");
    const int every = everyText != nullptr ? std::atoi(everyText) : 15;
    std::size_t next = 0;
    // Negative while no listed press is being held; otherwise the time at which to let go.
    float releaseAt = -1.0f;
    // Ends at the finish or after 3600 frames, so a ball that gets stuck still ends the run.
    for (int i = 0; i < 60 * 60 && !world.stats().finished; ++i) {
        const float t = world.time().time - start;
        // A frame does a release or a press, not both. A press that falls due during a hold waits
        // for the frame after the release: with "2:1 2.5" the second comes just after 3, not at
        // 2.5.
        if (releaseAt >= 0.0f && t >= releaseAt) {
            ReleaseKey();
            releaseAt = -1.0f;
        } else if (releaseAt < 0.0f && next < presses.size() && t >= presses[next].first) {
            PressKey();
            // Held at least two frames.
            releaseAt = t + std::max(presses[next].second, 0.03f);
            ++next;
        }
        Frames(1);
        if (i % every == 0) {
            const Vec3 p = Ball()->position();
            // t was taken before the frame ran, so the position is one frame later than the time
            // beside it.
            std::printf("t %.2f  (%.3f, %.3f, %.3f) deaths %d%s", t, p.x, p.y, p.z, world.stats().deaths,
                        releaseAt >= 0.0f ? " pressed" : "");
            for (const auto& hinge : world.FindObjectsOfType<HingeJoint>()) {
                // Hinges with a FlapperScr are left out here because their angles follow in
                // brackets.
                if (hinge->object().name().rfind("PF", 0) == 0 &&
                    !hinge->object().GetComponent<FlapperScr>()) {
                    std::printf(" rotor %.0f v %.1f m %.0f", hinge->angle(), hinge->velocity(),
                                hinge->motor().targetVelocity);
                }
            }
            for (const auto& flap : world.FindObjectsOfType<FlapperScr>()) {
                if (flap->HJ) {
                    std::printf(" [%.0f]", flap->HJ->angle());
                }
            }
            std::printf("\n");
        }
    }
    std::printf("finished %d deaths %d\n", world.stats().finished ? 1 : 0, world.stats().deaths);
}

} // namespace
} // namespace tw::test

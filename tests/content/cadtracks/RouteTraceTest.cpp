// Not a check: prints the ball's path through a track, for laying routes out. Run with
// --gtest_also_run_disabled_tests; TW_TRACE_SCENE names the scene, TW_TRACE_PRESSES the game
// seconds after the start press at which to press.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace tw::test {
namespace {

class RouteTrace : public CadTrackFixture {};

TEST_F(RouteTrace, DISABLED_PrintsTheBallsPath) {
    const char* scene = std::getenv("TW_TRACE_SCENE");
    Load(scene != nullptr ? scene : "CadTrack1");
    std::printf("build frames %d\n", BuildTrack());
    std::vector<float> presses;
    if (const char* list = std::getenv("TW_TRACE_PRESSES")) {
        std::istringstream in(list);
        for (float t = 0.0f; in >> t;) {
            presses.push_back(t);
        }
    }
    Tap();
    const float start = world.time().time;
    std::size_t next = 0;
    for (int i = 0; i < 60 * 60 && !world.stats().finished; ++i) {
        const float t = world.time().time - start;
        if (next < presses.size() && t >= presses[next]) {
            PressKey();
            Frames(2);
            ReleaseKey();
            ++next;
        }
        Frames(1);
        if (i % 15 == 0) {
            const Vec3 p = Ball()->position();
            std::printf("t %.2f  (%.3f, %.3f, %.3f) deaths %d\n", t, p.x, p.y, p.z, world.stats().deaths);
        }
    }
    std::printf("finished %d deaths %d\n", world.stats().finished ? 1 : 0, world.stats().deaths);
}

} // namespace
} // namespace tw::test

// Scenes 4 and 5 as the player sees them: along the whole recorded route, from the release to the
// finish, the ball stays in the picture (at 16:9) and no opaque building hides it for longer than a
// glance (a tenth of a second, as when the ball drops past a roof's edge).

#include "tests/support/BallSight.h"
#include "tests/support/RoutePresses.h"
#include "tests/support/SceneFixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::test {
namespace {

struct Route {
    const char* scene;
    int frames; // past the recorded route's finish
};

constexpr int LongestGlance = 6; // frames

class RouteView : public SceneFixture, public ::testing::WithParamInterface<Route> {};

TEST_P(RouteView, KeepsTheBallInSightFromTheReleaseToTheFinish) {
    const Route& route = GetParam();
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + route.scene + ".jsonl");
    ASSERT_FALSE(presses.empty());
    Load(route.scene);
    const BallSight sight(world);
    std::vector<std::string> hidden;
    int run = 0;
    int longest = 0;
    for (int frame = 0; frame < route.frames && !world.stats().finished; ++frame) {
        if (const auto press = presses.find(frame); press != presses.end()) {
            press->second ? PressKey() : ReleaseKey();
        }
        Frames(1);
        // Until the release the ball waits where the builder's loading view may not look yet.
        if (world.time().timeScale != 0.0f && sight.Hidden()) {
            // "out": past the picture's edge; "behind": an opaque mesh lies between.
            hidden.push_back(std::to_string(frame) + (sight.InPicture() ? " behind" : " out"));
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    EXPECT_TRUE(world.stats().finished);
    std::string frames;
    for (const std::string& frame : hidden) {
        frames += "; " + frame;
    }
    EXPECT_LE(longest, LongestGlance) << hidden.size() << " frames with the ball out of sight:" << frames;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RouteView, ::testing::Values(Route{"Scene4", 2400}, Route{"Scene5", 4800}),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
} // namespace tw::test

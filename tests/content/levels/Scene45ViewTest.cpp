// Scenes 3 to 6 as the player sees them, in a landscape and in a portrait window: along the whole
// recorded route, from the release to the finish, the ball stays in the picture, clear of the
// interface's panels, and no opaque building hides it for longer than a glance (a tenth of a
// second, as when the ball drops past a roof's edge); nor does the camera stand so far off that the
// ball looks small. Where a row asks, the next fixture the ball meets stays in the picture as well,
// from two seconds before the ball gets there.

#include "tests/support/BallSight.h"
#include "tests/support/RoutePresses.h"
#include "tests/support/SceneFixture.h"

#include <string>
#include <tuple>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::test {
namespace {

struct Route {
    const char* scene;
    int frames; // past the recorded route's finish
    bool nextObstacle = false;
};

constexpr int LongestGlance = 6; // frames
// The smallest the ball may look, its diameter as a share of the picture's shorter side: a fiftieth,
// about 14 pixels across in a 1280x720 window.
constexpr float SmallestBall = 0.02f;

class RouteView : public SceneFixture,
                  public ::testing::WithParamInterface<std::tuple<Route, PictureShape>> {};

TEST_P(RouteView, KeepsTheBallInSightFromTheReleaseToTheFinish) {
    const auto& [route, shape] = GetParam();
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + route.scene + ".jsonl");
    ASSERT_FALSE(presses.empty());
    const ScopedScreenSize screen(shape);
    Load(route.scene);
    NextObstacleSight obstacles(world);
    const BallSight sight(world);
    float smallest = 1.0f;
    int smallestAt = -1;
    const SightRecord record = PlayWatchingTheBall(
        *this, world, presses, route.frames, route.nextObstacle ? &obstacles : nullptr, [&](int frame) {
            if (const float size = sight.PictureDiameter(); size < smallest) {
                smallest = size;
                smallestAt = frame;
            }
        });
    EXPECT_TRUE(world.stats().finished);
    EXPECT_GE(smallest, SmallestBall) << "the ball looks smallest in frame " << smallestAt;
    EXPECT_LE(record.longest().frames, LongestGlance)
        << record.unseen()
        << " frames with the ball out of sight; the longest stretch: " << record.longest().Describe();
    if (route.nextObstacle) {
        const SightRecord ahead = obstacles.Record();
        EXPECT_LE(ahead.longest().frames, LongestGlance)
            << ahead.unseen() << " frames with the next obstacle out of the picture; the longest stretch: "
            << ahead.longest().Describe() << ", before " << obstacles.NextAfter(ahead.longest().first)
            << "; all stretches longer than a glance: " << ahead.LongerThan(LongestGlance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RouteView,
    ::testing::Combine(::testing::Values(Route{"Scene3", 4700, true}, Route{"Scene4", 2400, true},
                                         Route{"Scene5", 4800, true}, Route{"Scene6", 4800, true}),
                       ::testing::Values(Landscape, Portrait)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).scene) + std::get<1>(info.param).name;
    });

} // namespace
} // namespace tw::test

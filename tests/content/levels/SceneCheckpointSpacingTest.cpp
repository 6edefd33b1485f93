// Scenes 3 to 6 and the second CAD-piece track as a player meets their checkpoints: along the
// recorded route the ball passes every checkpoint in turn, and no stretch of play, from the release
// to the first checkpoint, from one to the next and from the last to the finish, lasts more than 20
// seconds, so a lost ball never costs more than that. Where a row says so (scenes 3 to 6 and the
// CAD track) no stretch is shorter than 10 seconds either: a checkpoint comes every 10 to 20
// seconds of play.

#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "tests/support/CheckpointMarks.h"
#include "tests/support/RoutePresses.h"
#include "tests/support/SceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::test {
namespace {

constexpr int LongestStretch = 20 * 60; // frames of 1/60 s
constexpr int ShortestStretch = 10 * 60;

struct RouteStretches {
    const char* scene;
    std::size_t checkpoints;
    int frames;
    int shortest = 0; // frames; 0 where no stretch is too short
};

class CheckpointSpacing : public SceneFixture, public ::testing::WithParamInterface<RouteStretches> {};

TEST_P(CheckpointSpacing, NoStretchOfTheRouteLastsMoreThanTwentySeconds) {
    const RouteStretches& route = GetParam();
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + route.scene + ".jsonl");
    ASSERT_FALSE(presses.empty());
    Load(route.scene);
    const Ref<MainBallCheckPointScr> ball = Ball()->GetComponent<MainBallCheckPointScr>();
    ASSERT_TRUE(ball);
    const std::vector<int> marks = CheckpointMarks(*this, world, *ball, presses, route.frames);
    ASSERT_TRUE(world.stats().finished);
    EXPECT_EQ(marks.size(), route.checkpoints + 2) << "every checkpoint is passed once, in turn";
    std::string stretches;
    int longest = 0;
    int shortest = route.frames;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        longest = std::max(longest, marks[i] - marks[i - 1]);
        shortest = std::min(shortest, marks[i] - marks[i - 1]);
        stretches += " " + std::to_string(marks[i] - marks[i - 1]);
    }
    EXPECT_LE(longest, LongestStretch) << "stretches in frames:" << stretches;
    EXPECT_GE(shortest, route.shortest) << "stretches in frames:" << stretches;
}

INSTANTIATE_TEST_SUITE_P(Scenes, CheckpointSpacing,
                         ::testing::Values(RouteStretches{"CadTrack2", 1, 2400, ShortestStretch},
                                           RouteStretches{"Scene3", 5, 6000, ShortestStretch},
                                           RouteStretches{"Scene4", 1, 2400, ShortestStretch},
                                           RouteStretches{"Scene5", 5, 4800, ShortestStretch},
                                           RouteStretches{"Scene6", 5, 4800, ShortestStretch}),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
} // namespace tw::test

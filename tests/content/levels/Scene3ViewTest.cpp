// Scene 3's views: the player sees the waiting ball from the first frame on, while the course is
// built, and follows it up chain D's covered ramp and over Bldg11's roof; on the other ways through
// chain E and chain F the ball is lost from sight only for moments, under a track or behind a
// catcher's door.

#include "tests/support/BallSight.h"
#include "tests/support/RoutePresses.h"
#include "tests/support/SceneFixture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

namespace tw::test {
namespace {

class Scene3View : public SceneFixture, public ::testing::WithParamInterface<PictureShape> {};

// Frames counted from the scene load: the ball is released in frame 40, the winning route presses
// in frames 130 (the side bumper) and 365 (the jump fork's upper exit), each held 6 frames, and
// the ball passes the first checkpoint before frame 800.
constexpr std::array<int, 2> Presses = {130, 365};
constexpr int PressLength = 6;
constexpr int Watched = 800;

TEST_P(Scene3View, TheBallIsInSightFromTheFirstFrameToTheFirstCheckPoint) {
    const ScopedScreenSize screen(GetParam());
    Load("Scene3");
    const BallSight sight(world);
    for (int frame = 1; frame <= Watched; ++frame) {
        for (const int press : Presses) {
            if (frame == press) {
                PressKey();
            } else if (frame == press + PressLength) {
                ReleaseKey();
            }
        }
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Vec3 ball = Ball()->position();
        ASSERT_EQ(sight.Why(), Unseen::Seen)
            << UnseenName(sight.Why()) << ": ball at " << ball.x << ", " << ball.y << ", " << ball.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Scene3View, ::testing::Values(Landscape, Portrait),
                         [](const auto& info) { return std::string(info.param.name); });

// A stretch from one of the other ways, played by its recorded route from the ball at rest there,
// up to where it rejoins the course at JoinPath29.
struct OtherWay {
    const char* name;
    int start; // the Scene3Start setting
    const char* route;
    int frames;
};

class Scene3OtherWayView : public SceneFixture,
                           public ::testing::WithParamInterface<std::tuple<OtherWay, PictureShape>> {};

TEST_P(Scene3OtherWayView, TheBallIsOutOfSightOnlyForMoments) {
    constexpr int Every = 3;          // frames between looks
    constexpr int LongestUnseen = 15; // frames: a pass under a track
    const auto& [way, shape] = GetParam();
    const ScopedScreenSize screen(shape);
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + way.route);
    ASSERT_FALSE(presses.empty());
    world.settings().SetInt("Scene3Start", way.start);
    Load("Scene3");
    const BallSight sight(world);
    SightRecord record;
    for (int frame = 0; frame < way.frames; ++frame) {
        if (const auto press = presses.find(frame); press != presses.end()) {
            press->second ? PressKey() : ReleaseKey();
        }
        Frames(1);
        if (frame % Every == 0) {
            record.Look(frame, sight.Why(), Every);
        }
    }
    EXPECT_LE(record.longest().frames, LongestUnseen)
        << "the longest stretch: " << record.longest().Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Scene3, Scene3OtherWayView,
    ::testing::Combine(::testing::Values(OtherWay{"FirstJumpForkLowerExit", 6,
                                                  "Scene3-from-jump-fork-lower-exit.jsonl", 1450},
                                         OtherWay{"BoxEndForkEndPath", 7,
                                                  "Scene3-from-box-end-fork-end-path.jsonl", 1700}),
                       ::testing::Values(Landscape, Portrait)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
} // namespace tw::test

// Scene 3's opening view: the player sees the waiting ball from the first frame on, while the
// course is built, and follows it up chain D's covered ramp and over Bldg11's roof.

#include "tests/support/BallSight.h"
#include "tests/support/SceneFixture.h"

#include <array>
#include <string>

namespace tw::test {
namespace {

class Scene3View : public SceneFixture {};

// Frames counted from the scene load: the ball is released in frame 40, the winning route presses
// in frames 130 (the side bumper) and 365 (the jump fork's upper exit), each held 6 frames, and
// the ball passes the first checkpoint before frame 800.
constexpr std::array<int, 2> Presses = {130, 365};
constexpr int PressLength = 6;
constexpr int Watched = 800;

TEST_F(Scene3View, TheBallIsInSightFromTheFirstFrameToTheFirstCheckPoint) {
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
        ASSERT_FALSE(sight.Hidden()) << "ball at " << ball.x << ", " << ball.y << ", " << ball.z;
    }
}

} // namespace
} // namespace tw::test

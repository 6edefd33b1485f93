// The box jump: its parts and placement at several headings, its bumper force, and the real ball
// resting in the box until a press throws it out.

#include "ballcourse/pieces/BoxJump.h"
#include "PieceFixture.h"
#include "ballcourse/shell/BumperAnimation.h"

#include <cmath>

namespace tw::test {
namespace {

using BoxJumps = PieceFixture;

// The arguments the tests don't vary are fixed here, among them the force of 2000 that the
// expected kicks below are worked out from. Leaving out the tilt gives a zero one, so the kick
// goes straight up.
std::shared_ptr<BoxJump> Box(Vec3 at, Vec3 heading, std::array<bool, 4> open, Vec3 tilt = {}) {
    auto box = std::make_shared<BoxJump>();
    box->DefineBoxJ(PosDir(at, heading), 0.15f, 0.12f, 0.08f, open, tilt, 0.04f, {}, 2000.0f, true, false,
                    true, "No Bounce Rough");
    return box;
}

TEST_F(BoxJumps, BoxFollowsTheHeadingAndKicksUp) {
    // The diagonal heading is normalized because it is compared with the box's right axis, which
    // has unit length.
    for (const Vec3 heading : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        auto box = Box({1, 2, 3}, heading, {true, false, true, false});
        EXPECT_TRUE(Near(box->BoxGO->right(), heading, 1e-5f)) << Str(heading);
        EXPECT_TRUE(Near(box->BoxGO->up(), Vec3::Up(), 1e-5f)) << Str(heading);
        EXPECT_TRUE(Near(box->BallCenterPt->position(), {1, 2.12f, 3}, 1e-5f));
        EXPECT_TRUE(Near(box->BScr->BumperForce, {0, 2000, 0}, 0.01f)) << "no tilt kicks straight up";
        EXPECT_TRUE(box->BScr->IsControlable);
        EXPECT_EQ(box->BumperGO->parent(), box->BoxGO.get());
        EXPECT_EQ(box->BumperForAnimation->parent(), box->BumperGO.get());
        EXPECT_EQ(box->BumperForAnimation->GetComponent<BumperAnimation>()->ReferenceTransform,
                  box->BumperGO);
        EXPECT_EQ(box->StopperGO->layer(), 10);
        EXPECT_TRUE(Near(box->StopperGO->position(), {1, 2, 3}, 1e-5f));
        EXPECT_EQ(box->rb->interpolation(), RigidbodyInterpolation::Interpolate);
        EXPECT_FALSE(box->rb->useGravity());
        // Each box is removed before the next heading's is built at the same point. The handles
        // are checked a frame later, once the destruction has taken effect.
        box->DeleteGOs();
        Frames(1);
        EXPECT_FALSE(box->BoxGO);
        EXPECT_FALSE(box->BumperForAnimation) << "goes with its parent";
        EXPECT_FALSE(box->StopperGO);
        EXPECT_FALSE(box->BallCenterPt);
    }
    // A tilt about z leans the kick; the heading then turns it about the vertical.
    auto tilted = Box({0, 0, 0}, {0, 0, 1}, {false, false, false, false}, {0, 0, 30});
    // A 30 degree tilt leans the kick towards the box's own -x. As its right axis lies along the
    // heading, here +z, that lean becomes -z: 2000 * (0, 0.866, -0.5), about (0, 1732, -1000).
    const float s = std::sin(30.0f * 3.14159265f / 180.0f);
    const float c = std::cos(30.0f * 3.14159265f / 180.0f);
    EXPECT_TRUE(Near(tilted->BScr->BumperForce, 2000.0f * Vec3(0, c, -s), 0.05f));
}

TEST_F(BoxJumps, BallRestsInTheBoxUntilAPressThrowsItOut) {
    auto box = Box({0, 0, 0}, {0, 0, 1}, {false, false, false, false});
    // With the body frozen, the ball's weight can't shift it, so the resting height depends on the
    // pad alone.
    box->rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    auto ball = Ball(box->BallCenterPt->position());
    GameSeconds(1.0f);
    // The settled height is the baseline for both later checks, so the throw is measured as a gain
    // over rest.
    const float rest = ball->position().y;
    EXPECT_NEAR(rest, BallRadius, 0.005f) << "on the pad, whose top is at the box centre";
    EXPECT_LT(Vec3::Distance(Vec3(ball->position().x, 0, ball->position().z), Vec3::Zero()), 0.05f);
    Frames(30);
    EXPECT_NEAR(ball->position().y, rest, 1e-3f) << "no press, no kick";
    PressKey();
    EXPECT_GT(Apex(ball, 0.8f) - rest, 0.2f) << "thrown over the box's walls";
}

} // namespace
} // namespace tw::test

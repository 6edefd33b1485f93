// Bumper jumps: the groove and its pad in the floor, the tilt onto the slope, a ball that rolls
// over the closed groove without a press and is kicked off along the surface normal with one.

#include "ballcourse/pieces/SlopedJump.h"
#include "PieceFixture.h"
#include "ballcourse/shell/BumperAnimation.h"

#include <cmath>

namespace tw::test {
namespace {

using SlopedJumps = PieceFixture;

// The floor is 0.2 thick at the start. Along the surface come sLength, the 0.3 groove and a final
// 0.5, so the default exit lies at 1.8.
std::shared_ptr<SlopedJump> Jump(Vec3 at, Vec3 heading, float slope, float sLength = 1.0f,
                                 bool walls = true) {
    auto jump = std::make_shared<SlopedJump>();
    jump->DefineSJ(PosDir(at, heading), at.y - 0.2f, slope, 0.15f, 0.3f, true, true, 0.05f, 0.04f, sLength,
                   0.5f, walls, 2000.0f, false, "PathFloorMat2");
    return jump;
}

TEST_F(SlopedJumps, LevelJumpHasItsGrooveAndPadAhead) {
    auto jump = Jump({0, 1, 0}, {1, 0, 0}, 0.0f);
    EXPECT_EQ(jump->OutPDR->Position, Vec3(1.8f, 1, 0));
    EXPECT_EQ(jump->BScr->OrigPos, Vec3(1.15f, 1, 0));
    EXPECT_TRUE(Near(jump->BScr->BumperForce, {0, 2000, 0}, 0.01f));
    const auto outline = SlopedJump::GroovedOutline(0.2f, 0.3f, 0.04f, 0.0f, 1.0f, 0.5f, false, 0.09f);
    ASSERT_EQ(outline.size(), 10u);
    EXPECT_EQ(outline[2], Vec3(1.0f, 0.16f, 0));
    EXPECT_EQ(outline[3], Vec3(1.3f, 0.16f, 0));
    EXPECT_EQ(outline[8], Vec3(0, 0.13f, 0)) << "the lip foot comes before the lip point";
    // The grooved slab holds its full volume less the groove.
    EXPECT_NEAR(SignedVolume(MeshOf(jump->BaseGO)), 0.15f * (1.8f * 0.2f - 0.3f * 0.04f), 1e-5f);
}

// A slope of -0.3 is a fall of 0.3 for each unit of level distance. The normal leans forward by
// atan(0.3), about 16.7 degrees, and pad, fixed collider, animation and force must all agree with
// it. The third heading is deliberately not of unit length.
TEST_F(SlopedJumps, SlopedJumpTiltsPadColliderAndAnimationOntoTheNormal) {
    const Vec3 headings[] = {{0, 0, 1}, {-1, 0, 0}, {1, 0, 1}};
    for (const Vec3 heading : headings) {
        auto jump = Jump({0, 1, 0}, heading, -0.3f);
        const Vec3 h = heading.normalized();
        const float a = std::atan(0.3f);
        const Vec3 n = std::cos(a) * Vec3::Up() + std::sin(a) * h;
        const Vec3 d = (h + Vec3(0, -0.3f, 0)).normalized();
        EXPECT_TRUE(Near(jump->BumperGO->up(), n, 1e-5f)) << Str(heading);
        // The pad is symmetric: a heading of exactly -x gets only the tilt, and lies reversed.
        EXPECT_NEAR(std::fabs(Vec3::Dot(jump->BumperGO->right(), d)), 1.0f, 1e-5f) << Str(heading);
        EXPECT_TRUE(Near(jump->BumperNonMovableVollider->up(), n, 1e-5f));
        EXPECT_TRUE(Near(jump->BumperForAnimation->up(), n, 1e-5f));
        EXPECT_TRUE(Near(jump->BScr->BumperForce, 2000.0f * n, 0.01f));
        EXPECT_TRUE(Near(jump->BumperForAnimation->GetComponent<BumperAnimation>()->MovementDir, n, 1e-5f));
        // The 1.15 is measured along the slope, not along the level, so it multiplies the unit
        // direction d.
        EXPECT_TRUE(Near(jump->BScr->OrigPos, Vec3(0, 1, 0) + 1.15f * d, 1e-5f));
    }
}

// The first stretch is 0.5 here, which puts the pad's centre at 0.65 and the exit at 1.3 along the
// slope. Both passes share the same course and differ in the key press alone.
TEST_F(SlopedJumps, BallRollsOverTheGrooveUnpressedAndIsKickedOffWhenPressed) {
    for (const bool press : {false, true}) {
        auto jump = Jump({0, 1, 0}, {0, 0, 1}, -0.1f, 0.5f);
        const Vec3 d = jump->OutPDR->Direction;
        auto ball = Ball(Vec3(0, 1 + BallRadius + 0.005f, 0.05f));
        const Vec3 pad = jump->BScr->OrigPos;
        // Height above the sloped surface once the ball has settled from its drop.
        float highest = 0.0f;
        bool pressed = false;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            Frames(1);
            const Vec3 p = ball->position();
            const float along = Vec3::Dot(p - Vec3(0, 1, 0), d);
            // The ball is dropped from 0.005 above the floor, so the first 0.3 is left out to keep
            // that drop from counting as height.
            if (along > 0.3f) {
                // The floor's height under the ball is 1 - 0.1 * z. Taking that and the radius off
                // the ball's height leaves about zero while it rolls.
                highest = std::max(highest, p.y - (1.0f - 0.1f * p.z) - BallRadius);
            }
            // The key goes down once, when the ball is within 0.05 of the pad's centre; the flag
            // stops later frames from pressing again.
            if (press && !pressed && Vec3::Dot(p - pad, d) > -0.05f) {
                PressKey();
                pressed = true;
            }
            // The run stops 0.2 past the exit. If the ball gets stuck, the frame limit ends the
            // loop and the exit check below fails.
            if (along > 1.3f + 0.2f) {
                break;
            }
        }
        if (press) {
            EXPECT_GT(highest, 0.2f) << "the bumper threw the ball";
        } else {
            EXPECT_LT(highest, 0.005f) << "the groove is closed under the pad";
            EXPECT_GT(Vec3::Dot(ball->position() - jump->OutPDR->Position, d), 0.0f)
                << "the ball reached the exit";
        }
        // DeleteGOs leaves the bumper and its animated copy in the scene, so they are destroyed by
        // hand before the next pass builds in the same place.
        jump->DeleteGOs();
        SceneObject::Destroy(jump->BumperGO);
        SceneObject::Destroy(jump->BumperForAnimation);
        SceneObject::Destroy(ball);
        ReleaseKey();
        Frames(2);
    }
}

// Deleting a jump that was not defined must do nothing. The second jump is built without walls, so
// its deletion also meets empty wall references.
TEST_F(SlopedJumps, DeleteSkipsWhatIsAbsentAndLeavesTheBumper) {
    SlopedJump undefined;
    undefined.DeleteGOs();
    auto jump = Jump({0, 0, 0}, {1, 0, 0}, 0.0f, 1.0f, false);
    EXPECT_FALSE(jump->LSideWallGO);
    // Separate references are kept so that the check concerns the objects themselves, even if the
    // jump were to clear its own fields.
    const Ref<SceneObject> floor = jump->BaseGO;
    const Ref<SceneObject> fixed = jump->BumperNonMovableVollider;
    jump->DeleteGOs();
    Frames(1);
    EXPECT_FALSE(floor);
    EXPECT_FALSE(fixed);
    EXPECT_TRUE(jump->BumperGO);
    EXPECT_TRUE(jump->BumperForAnimation);
}

// Four sides with three vertices each and four for the base make 16. Four side triangles and two
// for the base make 18 indices. The first corner lies at 45 degrees, and vertex 2 is the tip.
TEST_F(SlopedJumps, PyramidHasItsSidesAndBaseFan) {
    const Mesh pyramid = SlopedJump().CrMPyramidEdgy({1, 0, 0}, 4, 0.1f, 0.2f);
    EXPECT_EQ(pyramid.vertexCount(), 16u);
    EXPECT_EQ(pyramid.triangles().size(), 18u);
    const float c = 0.1f * std::sqrt(0.5f);
    EXPECT_TRUE(Near(pyramid.vertices()[0], {1 + c, 0, c}, 1e-6f));
    EXPECT_EQ(pyramid.vertices()[2], Vec3(1, 0.2f, 0));
}

} // namespace
} // namespace tw::test

// Sliding boxes and pushed walls under real physics: the press-driven drive with its speed
// limit and end stops, the shuttle with its first reversal by the watchdog and its reversal by a
// press with the ball on its bumper, the watchdog's put-on-end, and the wall's push and return.

#include "ShellFixture.h"

#include "ballcourse/shell/BoxMovementScr.h"
#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/WallMovementScr.h"

namespace tw::test {
namespace {

constexpr Vec3 LineStart{0.0f, 1.0f, 0.0f};
constexpr Vec3 LineEnd{1.0f, 1.0f, 0.0f};

class MoverTest : public ShellFixture {
protected:
    // A floating body 0.1 across on layer 10, as a box jump's box.
    Ref<SceneObject> Body(const char* name) {
        auto body = SceneObject::Create(name);
        body->SetLayer(10);
        body->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        auto rb = body->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
        return body;
    }
    // A static stopper 0.1 across on layer 11, its near face at the given x.
    void Stopper(float faceX, float side) {
        auto stopper = SceneObject::Create("Stopper");
        stopper->SetLayer(11);
        stopper->SetPosition({faceX + side * 0.05f, 1.0f, 0.0f});
        stopper->AddComponent<BoxCollider>()->SetSize({0.1f, 0.3f, 0.3f});
    }
    Ref<BoxMovementScr> Box(int mode, float limit, bool horizontal = false) {
        auto box = Body("Box");
        auto scr = box->AddComponent<BoxMovementScr>();
        scr->DefineMovement(LineStart, LineEnd, 0.1f, true, horizontal, limit, mode);
        return scr;
    }
    // One frame of exactly one physics step.
    void Step() { world.RunFrame(CourseStep / CourseTimeScale); }
};

TEST_F(MoverTest, APressDrivesTheBoxUpToItsSpeedLimitStopsItAtTheEndAndReturnsIt) {
    auto box = Box(BoxMovementScr::PressDriven, 0.5f);
    Step();
    Rigidbody& rb = *box->RB;
    EXPECT_EQ(box->object().position(), LineStart);
    PressKey();
    for (int i = 1; i <= 8; ++i) {
        Step();
        EXPECT_NEAR(rb.velocity().x, std::min(0.1f * static_cast<float>(i), 0.5f), 1e-4f) << "step " << i;
    }
    GameSeconds(2.5f);
    EXPECT_EQ(rb.velocity(), Vec3::Zero());
    EXPECT_NEAR(box->object().position().x, 1.0f, 0.002f);
    EXPECT_TRUE(HasAny(rb.constraints(), RigidbodyConstraints::FreezePositionY));
    ReleaseKey();
    Step();
    Step();
    EXPECT_LT(rb.velocity().x, 0.0f);
    EXPECT_FALSE(HasAny(rb.constraints(), RigidbodyConstraints::FreezePositionY));
    GameSeconds(2.5f);
    EXPECT_EQ(rb.velocity(), Vec3::Zero());
    EXPECT_NEAR(box->object().position().x, 0.0f, 0.002f);
}

TEST_F(MoverTest, WithoutALimitTheSpeedGrowsUntilTheEnd) {
    auto box = Box(BoxMovementScr::PressDriven, BoxMovementScr::NoVelocityLimit, true);
    Step();
    PressKey();
    float fastest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step();
        fastest = std::max(fastest, box->RB->velocity().x);
    }
    // Grows by 0.1 a step: past 1 unit within a metre, and held at rest once there.
    EXPECT_GT(fastest, 1.0f);
    EXPECT_EQ(box->RB->velocity(), Vec3::Zero());
    EXPECT_FALSE(HasAny(box->RB->constraints(), RigidbodyConstraints::FreezePositionY));
}

TEST_F(MoverTest, TheShuttleFirstBacksIntoItsStopperThenRunsBetweenTheEnds) {
    Stopper(-0.05f, -1.0f);
    Stopper(1.05f, 1.0f);
    auto box = Box(BoxMovementScr::Shuttle, 0.5f);
    Frames(4);
    // Driving back against the stopper behind its start.
    EXPECT_EQ(box->MovementMultiplier, -1);
    EXPECT_LT(box->object().position().x, 0.001f);
    int turnsAtEnd = 0;
    int turnsAtStart = 0;
    int last = box->LatestControl;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 80; ++frame) { // 60 s of game time
        Frames(1);
        const float x = box->object().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (box->LatestControl != last) {
            last = box->LatestControl;
            (last == BoxMovementScr::TurnedAtEnd ? turnsAtEnd : turnsAtStart) += 1;
        }
        ASSERT_NEAR(box->object().position().y, 1.0f, 0.01f);
        ASSERT_NEAR(box->object().position().z, 0.0f, 0.01f);
    }
    // About 0.5 units/s along a line of 1: some 30 runs, never jammed against a stopper.
    EXPECT_GT(turnsAtEnd, 12);
    EXPECT_GT(turnsAtStart, 12);
    EXPECT_GT(lowest, -0.06f);
    EXPECT_LT(highest, 1.06f);
}

TEST_F(MoverTest, APressReversesTheShuttleOnlyWithTheBallOnItsBumper) {
    Stopper(-0.05f, -1.0f);
    auto box = Box(BoxMovementScr::Shuttle, 0.5f);
    // A bumper whose reading the test sets: its object is inactive, so it does not step.
    auto bumperObject = SceneObject::Create("Bumper");
    bumperObject->SetActive(false);
    auto bumper = bumperObject->AddComponent<BumperScr>();
    box->BumperScrRef = bumper;
    GameSeconds(1.0f); // reversed by the watchdog, now heading for the end
    ASSERT_EQ(box->MovementMultiplier, 1);
    Tap();
    EXPECT_EQ(box->MovementMultiplier, 1);
    bumper->BallIsDetectedFOrExternalUse = true;
    PressKey();
    GameSeconds(0.3f); // held: one reversal only
    EXPECT_EQ(box->MovementMultiplier, -1);
    EXPECT_LT(box->RB->velocity().x, 0.0f);
    ReleaseKey();
    Frames(1);
    PressKey();
    Frames(1);
    EXPECT_EQ(box->MovementMultiplier, 1);
}

TEST_F(MoverTest, ABoxHeldStillNearItsEndIsPutOnIt) {
    // An obstacle stops the box 0.03 short of its end (the box is 0.1 across).
    Stopper(1.02f, 1.0f);
    auto box = Box(BoxMovementScr::PressDriven, 0.5f);
    PressKey();
    bool putOnEnd = false;
    for (int frame = 0; frame < 80 * 4 && !putOnEnd; ++frame) {
        Frames(1);
        putOnEnd = Vec3::Distance(box->object().position(), LineEnd) < 1e-5f;
    }
    EXPECT_TRUE(putOnEnd);
    EXPECT_GE(box->SamePrevPosCount, StraightLineMover::PutOnEndAfterChecks);
}

TEST_F(MoverTest, AWallIsPushedToItsEndWhilePressedAndBackToItsStartAfter) {
    auto wallObject = Body("Wall");
    wallObject->SetLayer(12);
    auto wall = wallObject->AddComponent<WallMovementScr>();
    wall->DefineMovement({0.0f, 1.0f, 0.0f}, {0.3f, 1.0f, 0.0f}, 1.0f);
    Rigidbody& rb = *wallObject->GetComponent<Rigidbody>();
    Step();
    PressKey();
    Step();
    // A force of 40 for one step on a mass of 1.
    EXPECT_NEAR(rb.velocity().x, 40.0f * CourseStep, 1e-4f);
    Step();
    EXPECT_NEAR(rb.velocity().x, 2.0f * 40.0f * CourseStep, 1e-4f);
    GameSeconds(1.0f);
    EXPECT_EQ(rb.velocity(), Vec3::Zero());
    EXPECT_GE(wallObject->position().x, 0.3f);
    EXPECT_LT(wallObject->position().x, 0.35f);
    ReleaseKey();
    GameSeconds(2.0f);
    EXPECT_EQ(rb.velocity(), Vec3::Zero());
    EXPECT_NEAR(wallObject->position().x, 0.0f, 0.01f);
}

} // namespace
} // namespace tw::test

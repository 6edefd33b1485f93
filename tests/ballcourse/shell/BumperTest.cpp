// Bumpers under real physics and real presses: the one-step kick of a ball resting on a pad, its
// re-arm, release mode, tilted pads, the detector-driven bumper and the animation part.

#include "ShellFixture.h"

#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/BumperScr1.h"
#include "ballcourse/shell/MainBallDetectorScript.h"

namespace tw::test {
namespace {

constexpr float BumperKick = 2000.0f;

class BumperTest : public ShellFixture {
protected:
    // A pad as the bumper builders make it: an invisible trigger (L 0.2, 0.05 high, W 0.2) whose
    // centre is 0.01 above the object's origin, on a floor whose top is at the origin.
    Ref<BumperScr> Pad(Vec3 at, Quat rotation = Quat::Identity(), bool controllable = true) {
        auto pad = SceneObject::Create("BumperGO");
        pad->SetPositionAndRotation(at, rotation);
        auto bumper = pad->AddComponent<BumperScr>();
        auto trigger = pad->AddComponent<BoxCollider>();
        trigger->SetSize({0.2f, 0.05f, 0.2f});
        trigger->SetCenter({0.0f, 0.01f, 0.0f});
        trigger->SetIsTrigger(true);
        bumper->OrigPos = pad->localPosition();
        bumper->BumperForce = {0.0f, BumperKick, 0.0f};
        bumper->IsControlable = controllable;
        return bumper;
    }

    // The highest the ball gets within the given game seconds.
    float Apex(const Ref<SceneObject>& ball, float seconds) {
        float top = ball->position().y;
        const float end = world.time().time + seconds;
        while (world.time().time < end) {
            Frames(1);
            top = std::max(top, ball->position().y);
        }
        return top;
    }
};

TEST_F(BumperTest, OnePressKicksARestingBallUpByAboutPointFourSix) {
    FloorSlab(0.0f);
    Pad({0.0f, 0.0f, 0.0f});
    auto ball = CourseBall({0.0f, BallRadius, 0.0f});
    GameSeconds(0.5f); // settle
    PressKey();
    // Held for the whole flight and the landing: one kick only.
    EXPECT_NEAR(Apex(ball, 0.8f) - BallRadius, 0.46f, 0.02f);
    EXPECT_LT(Apex(ball, 1.0f) - BallRadius, 0.01f);
    // Released and pressed again, long after the kick: a second kick.
    ReleaseKey();
    Frames(2);
    PressKey();
    EXPECT_NEAR(Apex(ball, 0.8f) - BallRadius, 0.46f, 0.02f);
}

TEST_F(BumperTest, APressWithinTheReArmTimeIsLost) {
    FloorSlab(0.0f);
    auto bumper = Pad({0.0f, 0.0f, 0.0f});
    auto ball = CourseBall({0.0f, BallRadius, 0.0f});
    GameSeconds(0.5f);
    PressKey();
    Frames(1);
    ReleaseKey();
    Frames(1);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().y, 2.0f);
    // A new press 0.03 s after the kick: the pad does not stroke.
    PressKey();
    Frames(1);
    EXPECT_FALSE(bumper->IsActive);
    EXPECT_FLOAT_EQ(bumper->object().position().y, 0.0f);
    GameSeconds(0.3f);
    EXPECT_FALSE(bumper->IsActive);
}

TEST_F(BumperTest, EveryControllableBumperStrokesOnEveryPressAndSnapsBackWithItsKnock) {
    auto a = Pad({0.0f, 0.0f, 0.0f});
    auto b = Pad({1.0f, 0.0f, 0.0f});
    auto idle = Pad({2.0f, 0.0f, 0.0f}, Quat::Identity(), false);
    GameSeconds(0.3f);
    PressKey();
    // Frames of one physics step each: the first stroke steps are 0.04 and 0.08 out.
    world.RunFrame(CourseStep / CourseTimeScale);
    EXPECT_NEAR(a->object().position().y, 0.04f, 1e-5f);
    EXPECT_NEAR(b->object().position().y, 0.04f, 1e-5f);
    EXPECT_EQ(idle->object().position().y, 0.0f);
    world.RunFrame(CourseStep / CourseTimeScale);
    EXPECT_NEAR(a->object().position().y, 0.08f, 1e-5f);
    EXPECT_FALSE(a->audio->isPlaying());
    world.RunFrame(CourseStep / CourseTimeScale);
    EXPECT_EQ(a->object().position().y, 0.0f);
    EXPECT_FALSE(a->IsActive);
    EXPECT_TRUE(a->audio->isPlaying());
    EXPECT_EQ(a->audio->maxDistance(), 3.5f);
    // No ball was kicked: the re-arm window did not start, so a new press strokes at once.
    ReleaseKey();
    world.RunFrame(CourseStep / CourseTimeScale);
    PressKey();
    world.RunFrame(CourseStep / CourseTimeScale);
    EXPECT_NEAR(a->object().position().y, 0.04f, 1e-5f);
}

TEST_F(BumperTest, ReleaseModeFiresOnTheRelease) {
    FloorSlab(0.0f);
    auto bumper = Pad({0.0f, 0.0f, 0.0f});
    bumper->ActivateonRelease = true;
    auto ball = CourseBall({0.0f, BallRadius, 0.0f});
    GameSeconds(0.5f);
    PressKey();
    EXPECT_LT(Apex(ball, 0.3f) - BallRadius, 0.01f);
    ReleaseKey();
    EXPECT_NEAR(Apex(ball, 0.8f) - BallRadius, 0.46f, 0.02f);
}

TEST_F(BumperTest, AReleaseWithinTheReArmTimeWaitsAndFiresOnceItHasPassed) {
    auto bumper = Pad({0.0f, 0.0f, 0.0f});
    bumper->ActivateonRelease = true;
    auto ball = CourseBall({0.0f, 0.02f, 0.0f});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameSeconds(0.3f);
    // Frames of one physics step each: a release is seen in one step only, and no step of a
    // stroke goes unseen.
    const auto step = [&] {
        world.RunFrame(CourseStep / CourseTimeScale);
    };
    PressKey();
    step();
    ReleaseKey();
    step();
    ASSERT_TRUE(bumper->ForceWasApplied);
    const double kick = bumper->ActiveTimeDelay;
    while (bumper->IsActive) {
        step();
    }
    // Released again 0.01 s after the kick: held back, then fired without a further release.
    PressKey();
    step();
    ReleaseKey();
    bool stroked = false;
    while (world.time().time < kick + 0.19) {
        step();
        stroked = stroked || bumper->IsActive;
    }
    EXPECT_FALSE(stroked);
    while (world.time().time < kick + 0.22) {
        step();
        stroked = stroked || bumper->IsActive;
    }
    EXPECT_TRUE(stroked);
}

TEST_F(BumperTest, ATiltedPadKicksAlongItsOwnUpAxis) {
    auto bumper = Pad({0.0f, 0.0f, 0.0f}, Quat::Euler(0.0f, 0.0f, 30.0f));
    auto ball = CourseBall({0.0f, 0.02f, 0.0f});
    auto body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    GameSeconds(0.3f);
    PressKey();
    Frames(1);
    const Vec3 v = body->velocity();
    // 2000 x 0.003 / 2 = 3 units/s along the pad's up.
    EXPECT_NEAR(v.magnitude(), 3.0f, 0.01f);
    EXPECT_GT(Vec3::Dot(v.normalized(), bumper->object().up()), 0.9999f);
}

TEST_F(BumperTest, ANonControllableBumperKicksTheBallOnArrivalAtMostEveryFifthOfASecond) {
    Pad({0.0f, 0.0f, 0.0f}, Quat::Identity(), false);
    auto ball = CourseBall({0.0f, 0.02f, 0.0f});
    auto body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    GameSeconds(0.3f);
    EXPECT_GT(body->velocity().y, 2.9f);
    // Held in the trigger, the ball is kicked again each time the re-arm time has passed.
    std::vector<double> kicks;
    while (world.time().time < 1.5f) {
        body->SetVelocity(Vec3::Zero());
        ball->SetPosition({0.0f, 0.02f, 0.0f});
        world.RunFrame(CourseStep / CourseTimeScale);
        if (body->velocity().y > 2.9f) {
            kicks.push_back(world.time().time);
        }
    }
    ASSERT_GE(kicks.size(), 4u);
    for (std::size_t i = 1; i < kicks.size(); ++i) {
        EXPECT_GT(kicks[i] - kicks[i - 1], 0.2);
        EXPECT_LT(kicks[i] - kicks[i - 1], 0.2 + 4 * CourseStep);
    }
}

class DetectorBumperTest : public BumperTest {
protected:
    Ref<BumperScr1> bumper;
    Ref<SceneObject> ball;
    Ref<Rigidbody> body;

    void SetUp() override {
        auto detector = TriggerBox("Detector", {1.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 0);
        auto mds = detector->AddComponent<MainBallDetectorScript>();
        bumper = SceneObject::Create("Bumper1")->AddComponent<BumperScr1>();
        bumper->MDS = mds;
        bumper->BumperForce = {0.0f, 0.0f, 1000.0f};
        bumper->IsControlable = true;
        // The ball glides into the detector 0.5 s after the press begins.
        ball = CourseBall({0.0f, 0.0f, 0.0f});
        body = ball->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        GameSeconds(0.3f); // past the re-arm time that counts from creation
    }
};

TEST_F(DetectorBumperTest, AHeldPressKicksOnceWhenTheBallArrives) {
    PressKey();
    Frames(1);
    body->SetVelocity({1.8f, 0.0f, 0.0f});
    GameSeconds(1.0f);
    // 1000 x 0.003 / 2 = 1.5 units/s along the vector, once.
    EXPECT_NEAR(body->velocity().z, 1.5f, 0.01f);
    EXPECT_NEAR(body->velocity().x, 1.8f, 0.01f);
}

TEST_F(DetectorBumperTest, AReleaseBeforeTheBallArrivesCancels) {
    PressKey();
    Frames(1);
    body->SetVelocity({1.8f, 0.0f, 0.0f});
    GameSeconds(0.2f);
    ReleaseKey();
    GameSeconds(1.0f);
    EXPECT_EQ(body->velocity().z, 0.0f);
}

TEST_F(BumperTest, TheAnimationPartStrokesTwoFramesOutAndIsBackOnTheThird) {
    auto part = SceneObject::Create("Pad");
    auto animation = part->AddComponent<BumperAnimation>();
    animation->OrigPosition = Vec3::Zero();
    animation->MovementDir = {0.0f, 1.0f, 0.0f};
    animation->MovementMagnitude = 0.04f;
    Frames(1);
    animation->IsActive = true;
    Frames(1);
    EXPECT_NEAR(part->position().y, 0.04f, 1e-6f);
    Frames(1);
    EXPECT_NEAR(part->position().y, 0.08f, 1e-6f);
    Frames(1);
    EXPECT_EQ(part->position().y, 0.0f);
    EXPECT_FALSE(animation->IsActive);
}

} // namespace
} // namespace tw::test

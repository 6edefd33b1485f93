// Flappers on real hinges, force fields and the decorative spinner and animator.

#include "ShellFixture.h"

#include "ballcourse/shell/AnimationScript.h"
#include "ballcourse/shell/FlapperScr.h"
#include "ballcourse/shell/ForceFieldScr.h"
#include "ballcourse/shell/PsuedoSpin.h"

namespace tw::test {
namespace {

// Runs short frames of a physics scene and reads back angles, speeds and positions. The flapper
// tests share one hinged blade, and a template puts either the press-driven or the field-driven
// switch on it. The field tests put a ball inside a trigger box; the speed cases advance a single
// physics step at a time, since a second push would spoil the expected value. The decoration tests
// need no ball and follow values that change from frame to frame.
class FlapperAndFieldTest : public ShellFixture {};

// A flipper blade 0.2 long hinged at its left end about z, limited to -30..30 degrees, whose
// motor as built drives it down.
template <class Switch> Ref<Switch> Flipper(Ref<SceneObject>& blade) {
    blade = SceneObject::Create("Flapper");
    blade->SetPosition({0.0f, 0.2f, 0.0f});
    auto box = blade->AddComponent<BoxCollider>();
    box->SetSize({0.2f, 0.02f, 0.05f});
    // Centred at 0.1, the box reaches from the hinge at x = 0 to the tip at x = 0.2.
    box->SetCenter({0.1f, 0.0f, 0.0f});
    auto hinge = blade->AddComponent<HingeJoint>();
    hinge->SetAxis({0.0f, 0.0f, 1.0f});
    hinge->SetLimits({-30.0f, 30.0f});
    hinge->SetUseLimits(true);
    hinge->SetMotor({-2000.0f, 1000.0f, false});
    hinge->SetUseMotor(true);
    // The default spin limit of 7 rad/s would hold the swing to about 400 degrees a second.
    blade->GetComponent<Rigidbody>()->SetMaxAngularVelocity(60.0f);
    // The switch goes on last, when the hinge already carries its motor of -2000, the value a test
    // later expects to find remembered.
    return blade->AddComponent<Switch>();
}

TEST_F(FlapperAndFieldTest, AFlapperRestsLowAndSwingsUpQuicklyWhilePressed) {
    Ref<SceneObject> blade;
    auto flapper = Flipper<FlapperScr>(blade);
    auto hinge = blade->GetComponent<HingeJoint>();
    GameSeconds(0.5f);
    EXPECT_NEAR(hinge->angle(), -30.0f, 1.0f);
    PressKey();
    // The full swing is 60 degrees, which takes 0.03 s at 2000 degrees a second; the rest is for
    // speeding up.
    GameSeconds(0.05f);
    EXPECT_GT(hinge->angle(), 25.0f);
    GameSeconds(0.1f);
    EXPECT_NEAR(hinge->angle(), 30.0f, 1.0f);
    EXPECT_EQ(hinge->motor().targetVelocity, 2000.0f);
    ReleaseKey();
    GameSeconds(0.3f);
    EXPECT_NEAR(hinge->angle(), -30.0f, 1.0f);
    EXPECT_EQ(flapper->OrigTargetVel, -2000.0f);
}

TEST_F(FlapperAndFieldTest, AFlapperDrivesATouchingBallAway) {
    Ref<SceneObject> blade;
    Flipper<FlapperScr>(blade);
    GameSeconds(0.5f);
    // The ball lies on the lowered blade, near its tip.
    const Vec3 tip = blade->TransformPoint({0.15f, 0.01f + BallRadius, 0.0f});
    auto ball = CourseBall(tip);
    // Without gravity the ball does not slide down the tilted blade before the press, and its
    // upward speed can come only from the blade.
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Frames(1);
    PressKey();
    GameSeconds(0.1f);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().y, 1.0f);
}

TEST_F(FlapperAndFieldTest, AnAutoFlapperFollowsItsFieldNotThePress) {
    Ref<SceneObject> blade;
    auto flapper = Flipper<AutoFlapScr>(blade);
    auto hinge = blade->GetComponent<HingeJoint>();
    PressKey();
    GameSeconds(0.3f);
    EXPECT_NEAR(hinge->angle(), -30.0f, 1.0f);
    // The key is still held, so this flag alone makes the difference between the two readings.
    flapper->ControlIsPressed = true;
    GameSeconds(0.3f);
    EXPECT_NEAR(hinge->angle(), 30.0f, 1.0f);
}

struct FieldCase {
    float along;    // the ball's speed along the axis as it sits in the field
    float expected; // after one step
};

class ForceFieldTest : public FlapperAndFieldTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ForceFieldTest, TheFieldTopsTheSpeedUpAlongItsAxis) {
    auto field = TriggerBox("Field", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 0.5f}, 9);
    auto scr = field->AddComponent<ForceFieldScr>();
    scr->Define({-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.1f, 2.0f);
    auto ball = CourseBall({-1.5f, 0.0f, 0.0f});
    auto body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    world.RunFrame(CourseStep / CourseTimeScale); // the field sees the ball
    // Set after the first frame, so that a push given in that frame does not count. The 0.5 across
    // the axis must come through unchanged.
    body->SetVelocity({GetParam().along, 0.5f, 0.0f});
    world.RunFrame(CourseStep / CourseTimeScale);
    EXPECT_NEAR(body->velocity().x, GetParam().expected, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 0.5f, 1e-5f);
}

// The limit of 2 is compared before the push of 0.1 is added: 1.95 becomes 2.05, past the limit,
// while 2.0 gets nothing. A ball moving backwards is pushed too.
INSTANTIATE_TEST_SUITE_P(Speeds, ForceFieldTest,
                         ::testing::Values(FieldCase{1.95f, 2.05f}, FieldCase{2.0f, 2.0f},
                                           FieldCase{-1.0f, -0.9f}));

TEST_F(FlapperAndFieldTest, AFieldOfCoincidentPointsPushesNothing) {
    auto field = TriggerBox("Field", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 9);
    auto scr = field->AddComponent<ForceFieldScr>();
    scr->Define({0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, 0.1f, 2.0f);
    // Equal ends leave no direction to normalise, so the axis has to be zero.
    EXPECT_EQ(scr->Dir, Vec3::Zero());
    auto ball = CourseBall({0.0f, 0.0f, 0.0f});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameSeconds(0.2f);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity(), Vec3::Zero());
}

TEST_F(FlapperAndFieldTest, TheSpinnerWrapsEachAngleOncePerFrame) {
    auto spinner = SceneObject::Create("Spinner")->AddComponent<PsuedoSpin>();
    spinner->RotationSpeedX = 10.0f;
    spinner->RotationSpeedZ = 7.0f;
    // The speeds are degrees per frame. After 40 frames x has gone 400 and wrapped to 40; 12 more
    // make 160, while z goes from 280 to 364 and wraps to 4.
    Frames(40);
    EXPECT_NEAR(spinner->RotV.x, 40.0f, 1e-3f);
    EXPECT_NEAR(spinner->RotV.z, 280.0f, 1e-3f);
    Frames(12);
    EXPECT_NEAR(spinner->RotV.x, 160.0f, 1e-3f);
    EXPECT_NEAR(spinner->RotV.z, 4.0f, 1e-3f);
    EXPECT_LT(Quat::Angle(spinner->object().localRotation(), Quat::Euler(160.0f, 0.0f, 4.0f)), 0.01f);
}

TEST_F(FlapperAndFieldTest, TheAnimatorBobsAboutItsStartHeight) {
    auto object = SceneObject::Create("Deco");
    auto animator = object->AddComponent<AnimationScript>();
    animator->isAnimated = true;
    animator->isFloating = true;
    animator->floatSpeed = 0.001f;
    animator->floatRate = 0.25f;
    float low = 0.0f;
    float high = 0.0f;
    // 400 frames hold the first leg and about nine swings, enough for a drift away from the start
    // height to show.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        low = std::min(low, object->position().y);
        high = std::max(high, object->position().y);
    }
    // One leg up (about 20 frames at 0.75 x 1/60 s), then two-leg swings: as far below as above.
    EXPECT_NEAR(high, 0.021f, 0.003f);
    EXPECT_NEAR(low, -0.021f, 0.003f);
}

} // namespace
} // namespace tw::test

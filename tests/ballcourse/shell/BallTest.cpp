// The ball: deaths by falling and by deadly contact, the put-back, the free rescue of a stuck
// ball, checkpoints, the follow camera and its shake, and the explosion.

#include "ShellFixture.h"

#include "ballcourse/shell/CameraOffsetAdder.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/ScalableExplosion.h"

#include <algorithm>

namespace tw::test {
namespace {

class BallTest : public ShellFixture {
protected:
    Course course;

    void SetUp() override {
        course = BuildCourse();
        Frames(1);
    }
    int lives() { return course.controller->lifeCont()->Lives; }
    int deadLines() const {
        return static_cast<int>(std::count_if(services.log->lines().begin(), services.log->lines().end(),
                                              [](const LogLine& l) { return l.text == "DED"; }));
    }
};

TEST_F(BallTest, AFallOfMoreThanTenKillsOnceAndPutsTheBallBackAtRest) {
    course.ball->SetPosition({2.0f, -10.5f, 0.0f});
    Frames(1);
    EXPECT_EQ(deadLines(), 1);
    EXPECT_EQ(lives(), 1);
    Frames(1);
    EXPECT_EQ(deadLines(), 1);
    const Vec3 at = course.ball->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, BallRadius + 0.3f, 0.01f);
    // Velocity was cleared at the death; only the steps before the put-back have added to it.
    EXPECT_LT(course.ballBody->velocity().magnitude(), 0.15f);
    // It drops onto the checkpoint's floor and stays.
    GameSeconds(1.0f);
    EXPECT_NEAR(course.ball->position().y, BallRadius, 0.005f);
    EXPECT_EQ(lives(), 1);
}

TEST_F(BallTest, TwoDeadlyBlocksInOneStepCostOneLife) {
    // Away from the checkpoint, so that the put-back does not land on them.
    for (float x : {0.96f, 1.04f}) {
        auto block = SceneObject::Create("Spikes");
        block->SetLayer(9);
        block->SetPosition({x, BallRadius + 0.2f, 0.0f});
        block->AddComponent<BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
    }
    course.ball->SetPosition({1.0f, BallRadius, 0.0f});
    course.ballBody->SetVelocity({0.0f, 4.0f, 0.0f});
    GameSeconds(0.2f);
    EXPECT_EQ(deadLines(), 1);
    EXPECT_EQ(lives(), 1);
    EXPECT_EQ(world.stats().deaths, 1);
}

TEST_F(BallTest, ThreeNewPressesRescueABallAtRestForFree) {
    auto later = TriggerBox("CheckPoint2", {1.0f, BallRadius, 0.0f}, {0.15f, 0.15f, 0.15f}, 15);
    course.checkPoints->LastCheckPoint = later;
    // A ball that moved and came to rest (a moving frame clears the count).
    course.ballBody->SetVelocity({0.5f, 0.0f, 0.0f});
    Frames(1);
    // Away from the first checkpoint, which would become the last again.
    course.ball->SetPosition({-1.0f, BallRadius, 0.0f});
    course.ballBody->SetVelocity(Vec3::Zero());
    course.ballBody->SetAngularVelocity(Vec3::Zero());
    Frames(1);
    Tap();
    Tap();
    EXPECT_NEAR(course.ball->position().x, -1.0f, 1e-3f);
    PressKey();
    Frames(1);
    EXPECT_NEAR(course.ball->position().x, -1.0f, 1e-3f); // counted in the frame after the press
    Frames(1);
    EXPECT_NEAR(course.ball->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(deadLines(), 0);
}

TEST_F(BallTest, AMovingBallIsNeverRescued) {
    // No floor friction to slow it: a ball gliding at 0.02 units/s in free space.
    course.ballBody->SetUseGravity(false);
    course.ball->SetPosition({0.0f, 2.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        course.ballBody->SetVelocity({0.02f, 0.0f, 0.0f});
        Tap();
    }
    EXPECT_GT(course.ball->position().y, 1.9f);
}

TEST_F(BallTest, ACheckPointEnteredBecomesTheLast) {
    auto second = TriggerBox("CheckPoint2", {0.5f, BallRadius, 0.0f}, {0.15f, 0.15f, 0.15f}, 15);
    course.ballBody->SetVelocity({1.0f, 0.0f, 0.0f});
    GameSeconds(1.0f);
    EXPECT_EQ(course.checkPoints->LastCheckPoint, second);
}

TEST_F(BallTest, CameraFollowsAtItsOffsetAndAZoneShiftsIt) {
    const Vec3 start = course.camera->object().position();
    course.ball->SetPosition({1.0f, BallRadius, 0.0f});
    GameSeconds(3.0f);
    // About 1000 steps at 1/100 of the gap each: practically there.
    const Vec3 ball = MainBallLoc::Loc;
    EXPECT_EQ(MainBallLoc::MainBallGO, course.ball);
    EXPECT_NEAR(course.camera->object().position().x, ball.x - 0.5f, 1e-3f);
    EXPECT_NE(course.camera->object().position().x, start.x);
    const Vec3 look = course.camera->object().forward();
    const Vec3 toBall = (ball - course.camera->object().position()).normalized();
    EXPECT_GT(Vec3::Dot(look, toBall), 0.999f);

    auto zone = TriggerBox("Zone", {1.0f, BallRadius, 0.0f}, {0.3f, 0.3f, 0.3f}, 0);
    zone->AddComponent<CameraOffsetAdder>()->PosOffset = {0.0f, 1.0f, 0.0f};
    GameSeconds(3.0f);
    EXPECT_EQ(course.camera->PosOffset.y, 1.0f);
    EXPECT_NEAR(course.camera->object().position().y, ball.y + 2.5f, 1e-3f);
}

TEST_F(BallTest, AFixedLookRotationIsKeptWhileTheCameraFollows) {
    course.camera->TargetAndMove2({0.0f, 5.0f, 0.0f}, {30.0f, 90.0f, 0.0f}, 50.0);
    EXPECT_EQ(course.camera->RotType, 1);
    course.ballBody->SetVelocity({1.0f, 0.0f, 0.0f});
    GameSeconds(6.0f);
    // The position still follows the ball (1/100 of the gap a step trails a ball rolling at
    // 0.6 units/s by about 0.18); the look is the one given.
    const float lag = MainBallLoc::Loc.x - 0.5f - course.camera->object().position().x;
    EXPECT_GT(lag, 0.1f);
    EXPECT_LT(lag, 0.25f);
    EXPECT_LT(Quat::Angle(course.camera->object().rotation(), Quat::Euler(30.0f, 90.0f, 0.0f)), 0.5f);
    course.camera->TagetAndMove({0.0f, 5.0f, 0.0f}, Vec3::Zero(), 65.0);
    EXPECT_EQ(course.camera->RotType, 0);
}

TEST_F(BallTest, ADeathShakesTheCameraForTenFramesOrGentlyForLonger) {
    TargetAndMoveRoutine& camera = *course.camera;
    course.death->Ded();
    EXPECT_FLOAT_EQ(camera.ShakeVal, 10.0f);
    Frames(9);
    EXPECT_GT(camera.ShakeVal, 0.5f);
    Frames(1);
    EXPECT_LE(camera.ShakeVal, 0.001f);
    Frames(1);
    EXPECT_EQ(camera.ShakeVal, 0.0f);

    camera.AdditionalRotationSpeed = 2.0f;
    camera.AddShake(10.0f);
    EXPECT_FLOAT_EQ(camera.ShakeVal, 2.5f);
    Frames(1);
    EXPECT_NEAR(camera.ShakeVal, 2.3f, 1e-5f);
}

TEST_F(BallTest, TheExplosionGrowsThenShrinksAndHides) {
    ExplosionParticleScr& explosion = *course.explosion;
    for (SceneObject* particle : explosion.object().children()) {
        EXPECT_FALSE(particle->activeSelf());
    }
    course.death->Ded();
    SceneObject& first = *explosion.object().children()[0];
    EXPECT_TRUE(first.activeSelf());
    EXPECT_LT(Vec3::Distance(first.position(), course.ball->position()), 0.12f);
    // Five particles: the running size grows by 0.1 a frame until a frame starts above 0.2.
    Frames(1); // put back; the first growing frame
    EXPECT_NEAR(explosion.scalev, 0.2f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(explosion.scalev, 0.3f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(explosion.scalev, 0.3f - 0.0025f, 1e-5f);
    int frames = 0;
    while (first.activeSelf() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(first.activeSelf());
    EXPECT_LT(explosion.ScaleVar.x, 0.001f);
}

// An effect that grows to a size it is given, as the maze game's explosion does; it records calls.
class RecordingExplosion final : public ComponentOf<RecordingExplosion>, public ScalableExplosion {
public:
    void SetMaxScale(float maxScale) override { MaxScale = maxScale; }
    void Activate(Vec3 PtVar, float InitScale) override {
        at = PtVar;
        initScale = InitScale;
        ++activations;
    }
    float MaxScale = 4.0f;
    Vec3 at;
    float initScale = 0.0f;
    int activations = 0;
};

TEST(ScalableExplosionTest, TheBallPrefersAnEffectThatGrowsToAGivenSize) {
    ShellServices services;
    World world(services.Make());
    PhysicsWorld physics(world);
    Course course = BuildCourse();
    auto effect = course.death->ExplosionGO->AddComponent<RecordingExplosion>();
    world.RunFrame(FrameSeconds);
    course.ball->SetPosition({0.5f, 0.2f, 0.0f});
    course.death->Ded();
    EXPECT_EQ(effect->activations, 1);
    EXPECT_GE(effect->MaxScale, 0.5f);
    EXPECT_LE(effect->MaxScale, 1.5f);
    EXPECT_EQ(effect->at, Vec3(0.5f, 0.2f, 0.0f));
    EXPECT_FLOAT_EQ(effect->initScale, 0.1f);
    EXPECT_EQ(course.death->ExplosionGO->position(), Vec3(0.5f, 0.2f, 0.0f));
    // The shell's own particles stay hidden.
    EXPECT_FALSE(course.explosion->object().children()[0]->activeSelf());
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw::test

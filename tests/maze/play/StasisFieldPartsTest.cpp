// The stasis field's parts: a hexagon's mover, the root's spin and the detector that knocks
// enemies out.

#include "StasisFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "maze/play/RandomRotMovementIco.h"
#include "maze/play/StasisDetectorCls.h"

#include <cmath>

namespace tw::testing {
namespace {

// ---- one panel's mover, stepped by hand with a chosen frame time ----

class Panel : public ::testing::Test {
protected:
    Panel() {
        panel = SceneObject::Create("Shape");
        panel->SetParent(root.get());
        mover = panel->AddComponent<PanelMovement>();
        mover->OriginalRotation = {10.0f, 20.0f, 30.0f};
        mover->Initialize();
        mover->MAxis = Vec3::Normalize({0.0f, 1.0f, 1.0f});
        mover->MovementAxis = {0.0f, 0.0f, 2.0f};
    }
    // One step of dt game seconds.
    void Step(float dt) {
        world.time().deltaTime = dt;
        mover->UpdateCall();
    }

    World world;
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> panel;
    Ref<PanelMovement> mover;
};

TEST_F(Panel, ALongFrameTakesAtMostSixTurnsOffTheSpinAngle) {
    struct Case {
        float dt;
        float angleAfter;
    };
    for (const Case c : {Case{1.0f / 60.0f, 24.0f}, Case{1.5f, 0.0f}, Case{2.0f, 720.0f}}) {
        mover->Reset();
        mover->Mode = PanelMovement::Spinning;
        Step(c.dt);
        EXPECT_NEAR(mover->RotMonitor, c.angleAfter, 1e-3f) << "dt " << c.dt;
    }
}

TEST_F(Panel, AReturnEndsExactlyAtRestWhateverTheSpin) {
    mover->Mode = PanelMovement::Spinning;
    mover->MovePanelAlongAxis(1.0f);
    EXPECT_NEAR(panel->localPosition().z, 1.0f, 1e-6f); // along the normalised axis
    for (int f = 0; f < 7; ++f) {
        Step(1.0f / 60.0f); // 168 degrees off its rest rotation
    }
    mover->StartPopInAnimation();
    int steps = 0;
    while (mover->Mode == PanelMovement::Returning && steps < 100) {
        Step(1.0f / 60.0f);
        ++steps;
    }
    // A tenth of dt of the way per frame from 1 out: 13 moves and the snap, about 0.23 s.
    EXPECT_EQ(steps, 14);
    EXPECT_TRUE(Vec3::Identical(panel->localPosition(), Vec3::Zero()));
    EXPECT_EQ(mover->MoveAlongAxisDistMonitor, 0.0f);
    EXPECT_LT(Quat::Angle(panel->localRotation(), Quat::Euler(mover->OriginalRotation)), 0.01f);
}

TEST_F(Panel, AFlyingPanelStopsOneHundredOut) {
    mover->StartShatter();
    int steps = 0;
    while (mover->Mode == PanelMovement::FlyingAway && steps < 1000) {
        Step(1.0f / 60.0f);
        ++steps;
    }
    EXPECT_NEAR(steps / 60.0f, 0.95f, 0.03f);
    EXPECT_GT(mover->MoveAlongAxisDistMonitor, 100.0f);
    // Already beyond 100: one step, then it stays.
    mover->StartShatter();
    Step(1.0f / 60.0f);
    EXPECT_EQ(mover->Mode, PanelMovement::AtRest);
    const Vec3 stopped = panel->localPosition();
    Step(1.0f / 60.0f);
    EXPECT_TRUE(Vec3::Identical(panel->localPosition(), stopped));
}

// ---- the root's spin ----

TEST(RootSpin, EasesTowardsTheRestingRateFromEitherSideAndTurnsAboutTheParentsUp) {
    World world;
    auto parent = SceneObject::Create("GhostGO");
    parent->SetEulerAngles({0.0f, 0.0f, 30.0f}); // a tilted ghost: the spin follows its up axis
    auto root = SceneObject::Create("StasisField");
    root->SetParent(parent.get(), false);
    auto spin = root->AddComponent<RandomRotMovementIco>();
    spin->RealRotation = 2100.0f;
    const Vec3 pointer = root->TransformDirection(Vec3::Forward());
    world.RunFrame(FrameSeconds);
    const Vec3 turned = root->TransformDirection(Vec3::Forward());
    const float firstRate = 2100.0f - 1.4f * 2055.0f * static_cast<float>(FrameSeconds);
    EXPECT_NEAR(spin->RealRotation, firstRate, 0.01f);
    EXPECT_NEAR(Vec3::SignedAngle(pointer, turned, parent->up()), firstRate * FrameSeconds, 0.01f);
    world.RunFrame(FrameSeconds);

    struct Case {
        float from;
        float seconds;
        float low;
        float high;
    };
    for (const Case c : {Case{2100.0f, 2.0f, 150.0f, 190.0f}, Case{2100.0f, 8.0f, 44.9f, 45.1f},
                         Case{20.0f, 8.0f, 44.9f, 45.0f}}) {
        spin->RealRotation = c.from;
        for (int f = 0; f < static_cast<int>(c.seconds * 60.0f); ++f) {
            world.RunFrame(FrameSeconds);
        }
        EXPECT_GE(spin->RealRotation, c.low) << "from " << c.from;
        EXPECT_LE(spin->RealRotation, c.high) << "from " << c.from;
    }
    // Within 0.1 of the resting rate it no longer changes.
    spin->RealRotation = 45.05f;
    world.RunFrame(FrameSeconds);
    EXPECT_EQ(spin->RealRotation, 45.05f);
}

// ---- the detector ----

// An enemy's detector as the enemies make it: a cube on layer 17 with a kinematic body, and the
// knock-out component that counts its calls.
class KnockOutCounter final : public ComponentOf<KnockOutCounter>, public EnemyKnockOut {
public:
    void InitiateDED() override { ++Calls; }
    int Calls = 0;
};

class Detector : public StasisField {
protected:
    Detector() {
        detector = SceneObject::Create("StasisDetectorGO");
        detector->SetLayer(19);
        auto sphere = detector->AddComponent<SphereCollider>();
        sphere->SetRadius(3.0f);
        sphere->SetIsTrigger(true);
        detector->AddComponent<StasisDetectorCls>();
        detector->SetPosition(ghost->position() + Vec3::Up() * 0.5f);
        detector->SetParent(field.MainGO.get(), true);
    }

    Ref<SceneObject> EnemyDetector(const char* name, Vec3 offset, bool withController = true) {
        auto enemy = SceneObject::Create(name);
        enemy->SetLayer(17);
        enemy->SetPosition(GhostAt + offset);
        enemy->AddComponent<BoxCollider>()->SetSize(Vec3::One());
        enemy->AddComponent<Rigidbody>()->SetIsKinematic(true);
        if (withController) {
            enemy->AddComponent<KnockOutCounter>();
        }
        return enemy;
    }
    static int Calls(const Ref<SceneObject>& enemy) { return enemy->GetComponent<KnockOutCounter>()->Calls; }

    Ref<SceneObject> detector;
};

TEST_F(Detector, KnocksOutEveryEnemyNearbyOnlyWhileAShowRuns) {
    auto nearA = EnemyDetector("EnemyA", {2.0f, 0.0f, 0.0f});
    auto nearB = EnemyDetector("EnemyB", {0.0f, 0.0f, -2.5f});
    auto far = EnemyDetector("EnemyFar", {0.0f, 0.0f, 5.0f});
    // Something on the enemies' layer without a controller: ignored, and no error.
    auto stray = EnemyDetector("Stray", {-1.5f, 0.0f, 0.0f}, false);
    Frame(60);
    EXPECT_EQ(Calls(nearA) + Calls(nearB), 0) << "the detector hides with the shell";
    Release();
    while (field.Mode != IcosahedronControlCls::Off) {
        Frame();
    }
    EXPECT_EQ(Calls(nearA), 1);
    EXPECT_EQ(Calls(nearB), 1);
    EXPECT_EQ(Calls(far), 0);
    Frame(60);
    EXPECT_FALSE(detector->activeInHierarchy());
    EXPECT_EQ(Calls(nearA), 1);
}

} // namespace
} // namespace tw::testing

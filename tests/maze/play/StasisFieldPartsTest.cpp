// The stasis field's parts: a hexagon's mover, the root's spin and the detector that knocks
// enemies out.

#include "StasisFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/RandomRotMovementIco.h"
#include "maze/play/StasisDetectorCls.h"

#include <cmath>
#include <deque>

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

// ---- the detector, with enemies built as the scene controller builds them ----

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

    // An enemy standing off the ghost (not on a maze, so it stands still).
    EnemyCls& Enemy(Vec3 offset) {
        EnemyCls& e = enemies.emplace_back();
        Ref<SceneObject> effect = SceneObject::Create("EnemyExplosion");
        SceneObject::Create("Particle")->SetParent(effect.get());
        e.ExplosionScr = effect->AddComponent<ExplosionParticleSc2r>();
        e.BWMat = body;
        e.TransparentMat = glass;
        e.CreatGo({});
        e.MainGo->SetPosition(GhostAt + offset);
        return e;
    }
    void ShowToTheEnd() {
        Release();
        while (field.Mode != IcosahedronControlCls::Off) {
            Frame();
        }
    }

    Ref<SceneObject> detector;
    std::shared_ptr<Material> body = std::make_shared<Material>("Enemy");
    std::shared_ptr<Material> glass = std::make_shared<Material>("Transparent");
    std::deque<EnemyCls> enemies;
};

TEST_F(Detector, AReleaseKnocksANearbyEnemyOutForSevenSeconds) {
    EnemyCls& near = Enemy({2.0f, 0.0f, 0.0f});
    Frame(60);
    EXPECT_EQ(near.EMCC->Status, 0) << "the detector hides with the shell";
    Release();
    float knocked = -1.0f;
    float awake = -1.0f;
    for (int f = 0; f < 60 * 10 && awake < 0.0f; ++f) {
        Frame();
        if (knocked < 0.0f && near.EMCC->Status == 1) {
            knocked = now();
            EXPECT_EQ(near.DetectorGO->layer(), 0);
        }
        if (knocked >= 0.0f && near.EMCC->Status == 0) {
            awake = now();
        }
    }
    // Touched while the shell grows, within the first few frames of the release.
    ASSERT_GE(knocked, 0.0f);
    EXPECT_LT(knocked - 1.0f, 0.1f);
    EXPECT_NEAR(awake - knocked, 7.0f, 0.02f);
    EXPECT_EQ(near.DetectorGO->layer(), 17);
}

TEST_F(Detector, KnocksOutEveryEnemyItTouchesAndIgnoresAnythingElse) {
    EnemyCls& a = Enemy({2.0f, 0.0f, 0.0f});
    EnemyCls& b = Enemy({0.0f, 0.0f, -2.5f});
    EnemyCls& far = Enemy({0.0f, 0.0f, 5.0f});
    // A collider on the enemies' layer without an enemy's controller: ignored, without an error.
    auto stray = SceneObject::Create("Stray");
    stray->SetLayer(17);
    stray->SetPosition(GhostAt + Vec3{-1.5f, 0.0f, 0.0f});
    stray->AddComponent<BoxCollider>()->SetSize(Vec3::One());
    stray->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Frame();
    ShowToTheEnd();
    EXPECT_EQ(a.EMCC->Status, 1);
    EXPECT_EQ(b.EMCC->Status, 1);
    EXPECT_EQ(far.EMCC->Status, 0);
    Frame(); // the frame after the show hides the shell and its detector
    EXPECT_FALSE(detector->activeInHierarchy());
}

} // namespace
} // namespace tw::testing

/*
 * Drives the follow camera and the small animated play objects frame by frame in a bare World, and
 * compares positions, scales and active flags with values worked out from their rates. The camera
 * tests share a rig that fills the static references the camera component reads its target from.
 * The other tests build their objects by hand, and those for the explosion, the gem and the
 * bobbing object run frames before they measure. Loops that wait for an animation to end carry a
 * frame cap, so a stuck animation fails an expectation instead of hanging the run.
 */
#include "maze/play/BObUpAAndDown.h"
#include "maze/play/DEDGO.h"
#include "maze/play/ExplosionParticleSc2r.h"
#include "maze/play/GemColl.h"
#include "maze/play/MainBallLo2c.h"
#include "maze/play/RiseAndShrinkAnimation.h"
#include "maze/play/TargetAndMoveRoutin2e.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// A camera following a stand-in ghost whose movement is under the test's control.
struct FollowRig {
    // The ghost and its movement are published through the statics of MainBallLo2c before the
    // camera component is added. Each new rig overwrites them, so only one rig can be in use at a
    // time.
    FollowRig() {
        ghost = SceneObject::Create("Skirt");
        ghost->SetPosition({20.0f, 3.0f, 40.0f});
        movement = ghost->AddComponent<CharacterMainMovement>();
        MainBallLo2c::MainBallGO = ghost;
        MainBallLo2c::CMovementRef = movement;
        Ref<SceneObject> camera = SceneObject::Create("Camera");
        camera->AddComponent<Camera>();
        follow = camera->AddComponent<TargetAndMoveRoutin2e>();
        follow->PosOffset = {0.0f, 6.0f, -3.0f};
        follow->CamMovementAddVelocity = {90.0f, 90.0f, 90.0f};
    }
    Vec3 cam() const { return follow->object().position(); }
    Vec3 looking() const { return follow->object().forward(); }
    // Each frame is given the length of one fixed step, so n counts steps and the expectations can
    // be stated per step.
    void Steps(int n) {
        for (int k = 0; k < n; ++k) {
            world.RunFrame(world.time().fixedDeltaTime);
        }
    }

    // Declared first, so the world exists before the constructor body creates objects and is
    // destroyed after the references below.
    World world;
    Ref<SceneObject> ghost;
    Ref<CharacterMainMovement> movement;
    Ref<TargetAndMoveRoutin2e> follow;
};

TEST(FollowCamera, SettlesAtItsOffsetLookingAtTheGhostOrAheadOfIt) {
    FollowRig r;
    r.Steps(600);
    const Vec3 p = r.ghost->position();
    EXPECT_LT(Vec3::Distance(r.cam(), p + TargetAndMoveRoutin2e::FollowOffset + r.follow->PosOffset), 1e-4f);
    EXPECT_NEAR(Vec3::Angle(r.looking(), p - r.cam()), 0.0f, 0.5f);
    // Moving, it looks 2 units ahead along the motion.
    r.movement->MovementV3 = Vec3::Right();
    // The ghost itself is expected to stay at p: only its reported motion changes, and with it the
    // point looked at.
    r.Steps(600);
    EXPECT_NEAR(Vec3::Angle(r.looking(), p + Vec3::Right() * 2.0f - r.cam()), 0.0f, 0.5f);
}

TEST(FollowCamera, AtLevelCompleteItGlidesUpAndAwayStillLookingAtTheGhost) {
    FollowRig r;
    r.Steps(300);
    const Vec3 p = r.ghost->position();
    r.follow->OverrideTarget = true;
    r.follow->TargetForOverride = p + Vec3{50.0f, 50.0f, 50.0f};
    r.follow->CamMovementAddVelocity = Vec3::Zero();
    const Vec3 before = r.cam();
    r.Steps(1);
    // With no add-velocity it closes 1 % of the gap per step.
    const Vec3 goal = r.follow->TargetForOverride + TargetAndMoveRoutin2e::FollowOffset + r.follow->PosOffset;
    EXPECT_EQ(r.cam(), before + (goal - before) * 0.01f);
    // Along each axis the goal is about 50 away, a gap of some 86.6 units. Multiplied by 0.99 per
    // step, it drops below 1 after about 444 steps, so 1500 leaves a wide margin.
    r.Steps(1500);
    EXPECT_LT(Vec3::Distance(r.cam(), goal), 1.0f);
    // The override target moves the camera only; the look stays on p, not on TargetForOverride.
    EXPECT_NEAR(Vec3::Angle(r.looking(), p - r.cam()), 0.0f, 0.5f);
}

TEST(FollowCamera, AHitsShakeMovesOnlyTheLookAndFadesByFrames) {
    struct Case {
        float additional;
        int frames;
    };
    // A shake of 20 that lasts 20 frames fades by 1 per frame; with an additional speed of 5 it
    // lasts 25, which is 0.8 per frame.
    for (const Case c : {Case{0.0f, 20}, Case{5.0f, 25}}) {
        SCOPED_TRACE(c.additional);
        FollowRig r;
        r.follow->AdditionalRotationSpeed = c.additional;
        // The camera must have come to rest first, because the loop below demands an unchanged
        // position in every frame of the shake.
        r.Steps(600);
        const Vec3 settled = r.cam();
        r.follow->AddShake(20.0f);
        int frames = 0;
        while (r.follow->ShakeVal > 0.0f && frames < 100) {
            r.Steps(1);
            ++frames;
            EXPECT_EQ(r.cam(), settled);
        }
        // The last decrement may leave a rounding residue that one more frame clears.
        EXPECT_TRUE(frames == c.frames || frames == c.frames + 1) << frames;
    }
}

// An explosion object with n particle children.
Ref<ExplosionParticleSc2r> Explosion(int n) {
    // The children are attached before the component is added, so it finds its particles in place
    // from its first frame.
    Ref<SceneObject> root = SceneObject::Create("Explosion");
    for (int k = 0; k < n; ++k) {
        SceneObject::Create("Particle")->SetParent(root.get());
    }
    return root->AddComponent<ExplosionParticleSc2r>();
}

TEST(MazeExplosion, ParticlesGrowToTheMaximumThenShrinkAndGoOut) {
    World world;
    Ref<ExplosionParticleSc2r> e = Explosion(16);
    // The first frame is what puts the particles out, so it has to run before Activate.
    world.RunFrame(1.0 / 60.0);
    for (const SceneObject* p : e->object().children()) {
        EXPECT_FALSE(p->activeSelf());
    }
    const Vec3 at{8.0f, 1.0f, 4.0f};
    ScalableExplosion& scalable = *e;
    scalable.SetMaxScale(1.0f);
    scalable.Activate(at, 0.1f);
    for (const SceneObject* p : e->object().children()) {
        EXPECT_TRUE(p->activeSelf());
        // Scattered within the box of +-0.06 across, 0 to 0.08 up.
        const Vec3 d = p->position() - at;
        EXPECT_LE(std::abs(d.x), 0.0601f);
        EXPECT_LE(std::abs(d.z), 0.0601f);
        EXPECT_GE(d.y, -0.0001f);
        EXPECT_LE(d.y, 0.0801f);
    }
    // 16 particles grow by 0.04 each per frame, past the maximum in two frames; then the size
    // falls by 0.25 per second per particle. The particles go out when the last one's share of
    // the size (a random 0.01 to 0.5) falls below 0.001, so the shrink from the peak lasts
    // largest / 4 seconds less up to 0.1 / 4 s, and a frame.
    float largest = 0.0f;
    int frames = 0;
    int peakFrame = 0;
    // The first child stands for all of them here; the loop after the timing checks confirms that
    // the others went out too.
    while (e->object().children().front()->activeSelf() && frames < 1000) {
        world.RunFrame(1.0 / 60.0);
        ++frames;
        if (e->scalev > largest) {
            largest = e->scalev;
            peakFrame = frames;
        }
    }
    EXPECT_GT(largest, 1.0f);
    // One frame adds up to 16 x 0.04 = 0.64, so from 0.1 the size reaches 0.74 and then at most
    // 1.38, inside this bound of 2.28.
    EXPECT_LT(largest, 1.0f + 2 * 16 * 0.04f);
    const float shrinkSeconds = static_cast<float>(frames - peakFrame) / 60.0f;
    // The size falls by 0.25 x 16 = 4 per second, so a peak of 1.38 needs at most 0.345 s. The 0.1
    // in the lower bound is the cut-off 0.001 divided by the smallest share 0.01: with such a
    // share the particles go out at size 0.1 already, here after 0.32 s.
    EXPECT_LE(shrinkSeconds, largest / (0.25f * 16.0f) + 1.0f / 60.0f);
    EXPECT_GE(shrinkSeconds, (largest - 0.1f) / (0.25f * 16.0f) - 1.0f / 60.0f);
    for (const SceneObject* p : e->object().children()) {
        EXPECT_FALSE(p->activeSelf());
    }
    // A second explosion restarts the growth.
    scalable.Activate(at, 0.0f);
    // No frame runs in between, so Activate itself must reset both the size and the growth step.
    EXPECT_EQ(e->scalev, 0.1f);
    EXPECT_EQ(e->Inc, 0.04f);
}

TEST(MazeExplosion, WithoutParticlesOnlyTheSoundPlays) {
    World world;
    Ref<ExplosionParticleSc2r> e = Explosion(0);
    world.RunFrame(1.0 / 60.0);
    e->Activate(Vec3::Zero(), 0.0f);
    for (int k = 0; k < 30; ++k) {
        world.RunFrame(1.0 / 60.0);
    }
    // Growth is added per particle, so with none the size stays at its starting value through all
    // 30 frames.
    EXPECT_EQ(e->scalev, 0.1f);
}

TEST(GemPickUp, AConsumedGemRisesShrinksAndGoesOutOnce) {
    World world;
    Ref<SceneObject> gem = SceneObject::Create("Gem");
    gem->SetLocalScale(Vec3::One() * 0.5f);
    Ref<RiseAndShrinkAnimation> a = gem->AddComponent<RiseAndShrinkAnimation>();
    // The component takes the gem's own scale as OrigScale during this frame, so consumption is
    // only set afterwards.
    world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(a->OrigScale, 0.5f);
    a->IsConsumed = true;
    int frames = 0;
    while (gem->activeSelf() && frames < 100) {
        world.RunFrame(1.0 / 60.0);
        ++frames;
        // Touched again while it animates: nothing restarts.
        a->IsConsumed = true;
    }
    EXPECT_TRUE(frames == 20 || frames == 21) << frames;
    EXPECT_TRUE(a->ASPlayed);
    // The gem starts at height 0 and rises 0.1 per frame, so it ends at 2.0 or 2.1. A restart by
    // the repeated flag would break the frame count above.
    EXPECT_NEAR(gem->position().y, 0.1f * static_cast<float>(frames), 1e-4f);
}

TEST(Bobbing, StaysBetweenItsLimitsAndTurnsAtEach) {
    World world;
    Ref<SceneObject> o = SceneObject::Create("Bob");
    o->AddComponent<BObUpAAndDown>();
    // Both start on the wrong side of their limits, so the checks fail unless measured frames move
    // them.
    float low = 1.0f;
    float high = -1.0f;
    for (int k = 0; k < 60 * 20; ++k) {
        world.RunFrame(1.0 / 60.0);
        // The first ten seconds are left out, so the start-up does not count; the remaining 599
        // frames have to cover both turning points.
        if (k > 600) {
            low = std::min(low, o->position().y);
            high = std::max(high, o->position().y);
        }
    }
    EXPECT_GT(high, 0.5f);
    EXPECT_LT(high, 2.0f);
    EXPECT_LT(low, 0.0f);
    EXPECT_GT(low, -1.5f);
}

TEST(SpareModelPieces, AGemPoolClonesHiddenGemsAndATwoPartModelWaitsInactive) {
    World world;
    GemColl pool(3);
    pool.GemPF = SceneObject::Create("Gem");
    // The template is given a position and a rotation so that the checks can tell a clone reset to
    // the origin from one that kept the template's pose.
    pool.GemPF->SetPosition({5.0f, 1.0f, 5.0f});
    pool.GemPF->SetEulerAngles({-70.0f, 0.0f, 0.0f});
    pool.GemPF->AddComponent<MeshRenderer>();
    pool.Initialize();
    for (const Ref<SceneObject>& gem : pool.GemGOs) {
        ASSERT_TRUE(gem);
        EXPECT_NE(gem, pool.GemPF);
        EXPECT_EQ(gem->position(), Vec3::Zero());
        EXPECT_EQ(gem->rotation(), Quat::Identity());
        EXPECT_FALSE(gem->GetComponent<MeshRenderer>()->enabled());
    }

    DEDGO model;
    // Two different shapes, so the vertex count below shows that BotGO received the second mesh
    // and not the first.
    const std::vector<Mesh> meshes{MakePrimitiveMesh(PrimitiveType::Cube),
                                   MakePrimitiveMesh(PrimitiveType::Sphere)};
    const auto mat = std::make_shared<Material>("Ded");
    model.Initialize(meshes, mat);
    EXPECT_FALSE(model.MainDEDGO->activeSelf());
    ASSERT_EQ(model.MainDEDGO->childCount(), 2u);
    EXPECT_EQ(model.HeadGO->name(), "DEDHead");
    EXPECT_EQ(model.BotGO->GetComponent<MeshFilter>()->mesh()->vertexCount(), meshes[1].vertexCount());
    EXPECT_EQ(model.BotGO->GetComponent<MeshRenderer>()->sharedMaterial(), mat);
}

} // namespace
} // namespace tw

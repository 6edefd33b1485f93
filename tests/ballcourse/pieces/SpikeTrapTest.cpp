// Spike traps: the grille with its four holes, the spikes under them on the deadly layer, the two
// bases, and a real ball that crosses retracted spikes without touching them but meets raised ones.

#include "PieceFixture.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "engine/physics/Collision.h"

#include <cmath>

namespace tw::test {
namespace {

using SpikeTraps = PieceFixture;

// Base 1 is the plain block, whose exit is 0.15 on. Base 0 adds the two 0.1 stretches before and
// after the grille, so its exit is 0.35 on. The moving flag decides whether the spikes get a body
// and a movement script.
std::shared_ptr<SpikeCls> Trap(Vec3 at, Vec3 heading, int base, float slope, int mode, bool moving,
                               bool walls = false) {
    auto trap = std::make_shared<SpikeCls>();
    trap->DefineSpike(PosDir(at, heading), at.y - 0.2f, slope, 0.15f, 5.0f, 5.0f, base, true, true, 0.08f,
                      0.04f, 0.1f, 0.1f, walls, mode, 0.0f, moving);
    return trap;
}

// Walls are asked for here, yet the plain base builds none.
TEST_F(SpikeTraps, PlainTrapHasItsGrilleSpikesAndExit) {
    auto trap = Trap({0, 0, 0}, {0, 0, 1}, 1, 0.0f, 1, false, true);
    EXPECT_EQ(trap->OutPDR->Position, Vec3(0, 0, 0.15f));
    const Mesh& grille = MeshOf(trap->GrillGO);
    EXPECT_EQ(grille.vertexCount(), 136u);
    EXPECT_EQ(grille.triangles().size(), 228u);
    EXPECT_TRUE(Near(grille.bounds().Min(), {-0.075f, -0.04f, 0}, 1e-6f));
    EXPECT_TRUE(Near(grille.bounds().Max(), {0.075f, 0, 0.15f}, 1e-6f));
    // A closed plate with four holes of a third of its side.
    EXPECT_NEAR(SignedVolume(grille), (0.15f * 0.15f - 4 * 0.05f * 0.05f) * 0.04f, 1e-7f);
    // A convex collider spans the four holes, so the ball rolls over the grille as over a solid
    // plate.
    EXPECT_TRUE(trap->GrillGO->GetComponent<MeshCollider>()->convex());

    EXPECT_TRUE(Near(trap->SpikesGO->position(), {0, -0.04f, 0.075f}, 1e-6f));
    EXPECT_EQ(trap->SpikesGO->layer(), 9);
    // rfind with position 0 tests whether the name starts with this prefix.
    EXPECT_EQ(trap->SpikesGO->name().rfind("SpikeGO", 0), 0u);
    // The mesh is measured from the spikes' own origin at -0.04, so a top of 0.1 puts the tips at
    // 0.06.
    EXPECT_NEAR(MeshOf(trap->SpikesGO).bounds().Max().y, 0.1f, 1e-6f) << "tips 0.06 above the grille";
    EXPECT_FALSE(trap->SpikesGO->GetComponent<Rigidbody>()) << "a still trap";
    EXPECT_FALSE(trap->SpikeMovScrRef);
    EXPECT_TRUE(trap->SpikesGO->GetComponent<BoxCollider>());
    EXPECT_FALSE(trap->LSideWallGO) << "a plain base has no walls";
    EXPECT_FALSE(trap->MainBallDetector);
    // The block's top lies under the grille.
    EXPECT_NEAR(MeshOf(trap->BaseGO).bounds().Max().y, -0.04f, 1e-6f);
    // The grille takes the top 0.04 of the 0.2 height, which leaves a block 0.16 high.
    EXPECT_NEAR(SignedVolume(MeshOf(trap->BaseGO)), 0.15f * 0.15f * 0.16f, 1e-6f);
}

TEST_F(SpikeTraps, GroovedTrapRunsAlongTheSlopeWithWallsAndADetector) {
    auto trap = Trap({0, 1, 0}, {0, 0, 1}, 0, -0.3f, 2, true, true);
    const Vec3 d = Vec3(0, -0.3f, 1).normalized();
    // The exit is 0.1 + 0.15 + 0.1 = 0.35 along the slope, not along the level.
    EXPECT_TRUE(Near(trap->OutPDR->Position, Vec3(0, 1, 0) + 0.35f * d, 1e-6f));
    ASSERT_TRUE(trap->RSideWallGO);
    ASSERT_TRUE(trap->LSideWallGO);
    // The sequence numbers pin the order in which the two walls are created.
    EXPECT_LT(trap->RSideWallGO->sequence(), trap->LSideWallGO->sequence()) << "right wall first";
    ASSERT_TRUE(trap->MainBallDetector);
    EXPECT_EQ(trap->MainBallDetector->layer(), 9);
    EXPECT_TRUE(trap->MainBallDetector->GetComponent<SphereCollider>()->isTrigger());
    ASSERT_TRUE(trap->SpikeMovScrRef);
    EXPECT_TRUE(trap->SpikeMovScrRef->MBDetectorScrRef);
    EXPECT_TRUE(trap->SpikesGO->GetComponent<Rigidbody>()->isKinematic());
    // The double cross product gives the surface normal: d with up gives the level side axis, and
    // that axis with d points up out of the slope.
    EXPECT_TRUE(Near(trap->SpikesGO->up(), Vec3::Cross(Vec3::Cross(d, Vec3::Up()).normalized(), d), 1e-5f));
    const Bounds grille = MeshOf(trap->GrillGO).bounds();
    // The grille starts 0.1 along the slope, but tilting its 0.04 thickness carries the lower edge
    // back by about 0.0115, so the smallest z is about 0.084.
    EXPECT_NEAR(grille.Min().z, 0.1f * d.z - 0.04f * 0.3f / std::sqrt(1.09f), 1e-4f);

    trap->DeleteGOs();
    Frames(1);
    EXPECT_FALSE(trap->MainBallDetector);
    EXPECT_FALSE(trap->GrillGO);
}

// The flag also chooses a moving trap, since a still one has no script to draw its spikes in.
TEST_F(SpikeTraps, BallCrossesRetractedSpikesUntouchedAndMeetsRaisedOnes) {
    for (const bool retracted : {true, false}) {
        auto lead = SceneObject::Create("Lead");
        // The box is 0.1 high and centred at -0.05, so its top is level with the grille, and it
        // ends at z = 0 where the trap begins.
        lead->SetPosition({0, -0.05f + 0.0f, -0.5f});
        lead->SetEulerAngles({0, 0, 0});
        lead->AddComponent<BoxCollider>()->SetSize({0.15f, 0.1f, 1.0f});
        auto trap = Trap({0, 0, 0}, {0, 0, 1}, 1, 0.0f, 1, retracted);
        if (retracted) {
            // The time is set before the movement is started. At 100 it far outlasts the
            // one-second crossing, and the 20 frames afterwards let the spikes go down before the
            // ball is placed.
            trap->SpikeMovScrRef->InTime = 100.0f;
            Frames(1);
            trap->SpikeMovScrRef->UpdownModeCallAtUpdate();
            Frames(20);
        }
        auto ball = Ball({0, BallRadius, -0.3f});
        auto contacts = ball->AddComponent<DeadlyContacts>();
        // From -0.3 to the grille's far edge at 0.15 is 0.45, about 0.56 seconds at this speed, so
        // one second is enough to cross.
        ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0.8f});
        GameSeconds(1.0f);
        if (retracted) {
            EXPECT_EQ(contacts->count, 0);
            EXPECT_GT(ball->position().z, 0.15f) << "the ball crossed the grille";
        } else {
            EXPECT_GT(contacts->count, 0) << "raised spikes stand in the ball's way";
        }
        trap->DeleteGOs();
        SceneObject::Destroy(lead);
        SceneObject::Destroy(ball);
        Frames(1);
    }
}

// The direction given rises and is not of unit length, yet the exit is exactly 0.15 further along
// z at the same height, so the trap flattens and normalises it.
TEST_F(SpikeTraps, SimpleSpikeIsAStillLevelTrap) {
    PosDirRot pose;
    pose.Position = {1, 2, 3};
    pose.Direction = {0, 1, 1};
    SimpleSpike simple;
    simple.Define(pose);
    EXPECT_EQ(simple.Spike0->OutPDR->Position, Vec3(1, 2, 3.15f));
    EXPECT_FALSE(simple.Spike0->SpikeMovScrRef);
    // Eight sides give 8 * 3 side vertices and 8 for the base, 32 in all.
    EXPECT_EQ(SpikeCls().CrMPyramidEdgy({}, 8, 0.1f, 0.1f).vertexCount(), 32u);
}

} // namespace
} // namespace tw::test

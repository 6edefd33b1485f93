// Pipes: the closed tube of two walls and two end rings, its force fields along the sampled turns,
// a slow ball carried up a rising pipe to its exit, and the pipe unit between two paths.

#include "BallRun.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/PipePath.h"

#include <cmath>

namespace tw::test {
namespace {

using Pipes = PieceFixture;

PosDirRotRef Pose(Vec3 position, Vec3 direction) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    return pose;
}

TEST_F(Pipes, RingsAndEndRingsCloseTheShellOutwards) {
    const auto outer = PipeTube::OuterRing(0.075f, 0.01f);
    const auto inner = PipeTube::InnerRing(0.075f);
    EXPECT_NEAR(outer[15].x, 0.085f, 1e-6f) << "listed by decreasing angle";
    EXPECT_NEAR(outer[14].y, 0.085f * std::sin(6.2831855f / 16), 1e-6f);
    EXPECT_NEAR(inner[1].y, 0.075f * std::sin(6.2831855f / 16), 1e-6f);
    const auto ring = PipeTube::EndRing(0.075f, 0.01f);
    ASSERT_EQ(ring.size(), 32u);
    // On an unturned ring, the start triangles face back (-z) and the end ones forward.
    for (const bool atEnd : {false, true}) {
        const auto t = PipeTube::EndRingTriangles(atEnd);
        ASSERT_EQ(t.size(), 96u);
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vec3 n = Vec3::Cross(ring[t[i + 1]] - ring[t[i]], ring[t[i + 2]] - ring[t[i]]);
            EXPECT_EQ(n.z > 0.0f, atEnd) << "triangle " << i / 3;
        }
    }
}

TEST_F(Pipes, PipeFieldsFollowItsTurnsAndItsMouth) {
    PipePath pipe;
    auto in = Pose({0, 0, 0}, {1, 0, 0});
    auto out = Pose({2, 0.2f, 1}, {0, 0, 1});
    pipe.PreDefine(in, out, 0.075f, 0.2f, true);
    EXPECT_EQ(pipe.InPDR, in);
    pipe.Define();
    ASSERT_TRUE(pipe.PipePathGO);
    EXPECT_EQ(pipe.PipePathGO->name(), "ExtrudedAlongPath");
    EXPECT_FALSE(pipe.C1FF.empty());
    EXPECT_FALSE(pipe.C2FF.empty());
    ASSERT_TRUE(pipe.LFF);
    ASSERT_TRUE(pipe.EntryFF);
    EXPECT_EQ(pipe.EntryFF->position(), Vec3(-0.05f, 0, 0)) << "the mouth field ends at the entry";
    EXPECT_EQ(pipe.LFF->parent(), pipe.PipePathGO.get());

    // Poses on one line: the straight field lies on the line between them.
    PipePath straight;
    straight.PreDefine(Pose({0, 0, 5}, {0, 0, 1}), Pose({0, 0, 6}, {0, 0, 1}), 0.075f, 0.2f, false);
    straight.Define();
    EXPECT_FALSE(straight.EntryFF);
    ASSERT_TRUE(straight.LFF);
    EXPECT_NEAR(straight.LFF->position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(straight.LFF->position().y, 0.0f, 1e-5f);
    EXPECT_GE(straight.LFF->position().z, 5.0f);
    EXPECT_LE(straight.LFF->position().z, 6.0f);

    // The twin builds the same tube without fields.
    PipePat2h twin;
    twin.PreDefine(Pose({0, 0, 0}, {1, 0, 0}), Pose({2, 0.2f, 1}, {0, 0, 1}), 0.075f, 0.2f, true);
    twin.Define();
    EXPECT_EQ(MeshOf(twin.PipePat2hGO).vertexCount(), MeshOf(pipe.PipePathGO).vertexCount());
    EXPECT_FALSE(twin.LFF);
}

TEST_F(Pipes, RisingPipeCarriesASlowBallToItsExit) {
    auto in = Pose({0, 0, 0}, {1, 0, 0});
    auto out = Pose({1.6f, 0.12f, 0.6f}, {1, 0, 0});
    PipePath pipe;
    pipe.PreDefine(in, out, 0.075f, 0.2f, true);
    pipe.Define();
    // The ball rolls slowly into the mouth on the pipe's floor.
    auto ball = Ball({-0.08f, -0.075f + BallRadius + 0.001f, 0});
    auto deadly = ball->AddComponent<DeadlyContacts>();
    ball->GetComponent<Rigidbody>()->SetVelocity({0.3f, 0, 0});
    bool arrived = false;
    for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
        Frames(1);
        arrived = ball->position().x > out->Position.x;
    }
    EXPECT_TRUE(arrived) << Str(ball->position());
    EXPECT_EQ(deadly->count, 0);
    EXPECT_LT(std::fabs(ball->position().z - out->Position.z), 0.08f);
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

// The pipe unit as the level builders place it, between two paths whose horizontal ends it raises
// to its centre line: the ball rolls down the first path, through the pipe (falling, level or
// rising, leaving straight or turned to the side) and out along the second, alive.
TEST(PipeRun, PipeUnitCarriesTheBallFromPathToPath) {
    const auto path = [](const PosDirRotRef& start) {
        auto unit = std::make_shared<PlainPathOPH>();
        unit->Define(start, UnsetFloat, -0.2f, 0.15f, 0.5f, false, false, 0.08f, 0.04f, true, false, nullptr,
                     PlainPathOPH::Straight, false, false, "Beige", false, "default");
        return unit;
    };
    for (const Vec3 h : {Vec3(1, 0, 0), Vec3(1, 0, 1).normalized()}) {
        for (const float rise : {-0.3f, 0.0f, 0.4f}) {
            for (const bool turned : {false, true}) {
                const auto build = [&] {
                    const Vec3 at(0, 3, 0);
                    auto in = path(Pose(at, h));
                    const Vec3 left = Vec3::Cross(h, Vec3::Up()).normalized();
                    auto end = Pose(in->OutPDR->Position + 1.6f * h + 0.6f * left + Vec3(0, rise, 0),
                                    turned ? left : h);
                    PipeOPH pipe;
                    pipe.Define(in->OutPDR, end, 0.075f, 0.25f, true, true, true);
                    auto out = path(end);
                    return UnitLayout{at + 0.05f * h + Vec3(0, 0.06f, 0), {out->OutPDR->Position}};
                };
                const RunOutcome outcome = PlayOnce(build, {}, 1500);
                EXPECT_EQ(outcome.exit, 0) << Str(h) << " rise " << rise << " turned " << turned;
                EXPECT_FALSE(outcome.died);
            }
        }
    }
}

} // namespace
} // namespace tw::test

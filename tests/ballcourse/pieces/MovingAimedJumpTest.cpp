// The moving aimed jump: where its box, stoppers and bumper stand at several headings, which catch
// beds it builds, and the real ball lifted by the held press, thrown on release and caught.

#include "ballcourse/pieces/MovingAimedJump.h"
#include "BallRun.h"
#include "ballcourse/shell/BoxMovementScr.h"

#include <cmath>

namespace tw::test {
namespace {

using MovingAimedJump = PieceFixture;

const Vec3 Headings[] = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()};

TEST_F(MovingAimedJump, BoxStoppersAndKickFollowTheHeading) {
    const float r = 0.70710677f;
    for (const Vec3 D : Headings) {
        MovingJump45 jump;
        const Vec3 E(0, 1, 0);
        jump.DefineMJ45UpDown(PosDir(E, D), 0.7f, -0.12f, 0.15f, 0.15f, 0.2f);
        const Vec3 c(0.04f + 0.08f * r + 0.075f * r, -0.08f + 0.08f * r - 0.075f * r, 0.0f);
        const Vec3 C = E + c.x * D + Vec3(0, c.y, 0);
        EXPECT_TRUE(Near(jump.BoxJObj->BoxGO->position(), C, 1e-5f)) << Str(D);
        EXPECT_NEAR(jump.SStopperGO->position().y, 1.0f - 0.175f, 1e-5f);
        EXPECT_NEAR(jump.EStopperGO->position().y, 1.0f + 0.755f, 1e-5f);
        EXPECT_TRUE(Near(jump.EStopperGO->right(), D, 1e-5f));
        EXPECT_EQ(jump.EStopperGO->layer(), 11);
        EXPECT_EQ(jump.BoxJObj->BoxGO->layer(), 10);
        EXPECT_TRUE(Near(jump.BoxJObj->BScr->BumperForce, 1350.0f * (r * D + Vec3(0, r, 0)), 0.05f));
        const auto mover = jump.BoxJObj->BoxGO->GetComponent<BoxMovementScr>();
        EXPECT_TRUE(Near(mover->EndPosition, {C.x, 1.7f, C.z}, 1e-5f)) << "rides up to the top limit";
        jump.DeleteGOs();
    }
}

TEST_F(MovingAimedJump, CatchBedsAndRemoval) {
    struct Case {
        int bed;
        bool shortCatcher;
        std::size_t catcherSpikes;
    };
    for (const Case k : {Case{3, true, 5}, Case{3, false, 8}, Case{1, true, 0}, Case{2, false, 0}}) {
        MoveJumpAimScr unit;
        unit.DefineMJA(PosDir({0, 1, 0}, {0, 0, 1}), 0.7f, -0.12f, 0.15f, 0.15f, 0.2f, k.bed, k.shortCatcher,
                       false);
        ASSERT_EQ(unit.CatcherSpikes.size(), k.catcherSpikes);
        for (std::size_t i = 0; i < unit.CatcherSpikes.size(); ++i) {
            EXPECT_FLOAT_EQ(unit.CatcherSpikes[i]->SpikeMovScrRef->OutTime, static_cast<float>(i + 1));
        }
        ASSERT_TRUE(unit.OutPDR);
        EXPECT_EQ(unit.SJ != nullptr, k.bed != 3);
        EXPECT_EQ(unit.PP != nullptr, k.bed == 1);
        EXPECT_EQ(unit.SO != nullptr, k.bed == 2);
        EXPECT_FALSE(unit.SOBelowJumper[2]);
        EXPECT_NEAR(unit.MJASLength, unit.OutPDR->Position.z, 1e-4f);
        unit.DeleteGOs();
        Frames(1);
        EXPECT_FALSE(unit.MJ45->BoxJObj->BoxGO);
        EXPECT_FALSE(unit.SOBelowJumper[0]->SpikesGO);
    }
    MoveJumpAimScr none;
    none.DefineMJA(PosDir({0, 1, 0}, {1, 0, 0}), 0.7f, -0.12f, 0.15f, 0.15f, 0.2f, 4, false, true);
    EXPECT_FALSE(none.OutPDR);
    EXPECT_EQ(none.MJASLength, 0.0f);
    EXPECT_FALSE(none.LRC) << "no covers without a length";
    none.DeleteGOs();
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

UnitLayout AimedJumpAt(Vec3 heading, int bed) {
    MoveJumpAimScr unit;
    const Vec3 E(0, 1, 0);
    unit.DefineMJA(PosDir(E, heading), 0.7f, -0.12f, 0.15f, 0.15f, 0.2f, bed, true, false);
    return {E + 0.06f * heading + Vec3(0, 0.02f, 0), {unit.OutPDR->Position}};
}

// The ball rolls into the box; the press held for some frames lifts it, and the release throws
// the ball towards the catch bed, where later presses kick it off the sloped jump to the exit.
// Measured windows of held frames (in steps of 4, the same at +x, -x, +z and the diagonal):
// landing path 28-32 and 136-152, landing spike the same, spike row 20, 124-128, 160 and 196.
TEST(AimedJumpRun, AHeldPressOfTheRightLengthReachesEveryCatchBedsExit) {
    struct Case {
        int bed;
        std::vector<int> held;
    };
    for (const Vec3 h : Headings) {
        for (const Case& k : {Case{1, {28, 144}}, Case{2, {32, 140}}, Case{3, {124}}}) {
            const auto build = [h, bed = k.bed] {
                return AimedJumpAt(h, bed);
            };
            EXPECT_EQ(PlayOnce(build, {}, 1500).exit, -1) << "the ball waits in the box";
            for (const int held : k.held) {
                PressPlan plan{60, held, {}};
                for (int kick = 0; kick < 12; ++kick) {
                    plan.more.emplace_back(60 + held + 120 + 60 * kick, 6);
                }
                const RunOutcome outcome = PlayOnce(build, plan, 1500);
                EXPECT_EQ(outcome.exit, 0) << Str(h) << " bed " << k.bed << " held " << held;
                EXPECT_FALSE(outcome.died);
            }
        }
    }
}

} // namespace
} // namespace tw::test

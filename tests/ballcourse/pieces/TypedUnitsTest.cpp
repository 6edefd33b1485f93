// The typed units: bumper-jump sizes by difficulty, unset bottoms, the successor that a bumper
// jump builds at several headings, the catcher's in-place move of its predecessor's exit, and the
// spike units' counts and timings.

#include "PieceFixture.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitHelpers.h"

namespace tw::test {
namespace {

using TypedUnits = PieceFixture;

const Vec3 Headings[] = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()};

std::shared_ptr<BumperOPS> Jump(Vec3 at, Vec3 heading, std::int64_t level, float slope = -0.3f) {
    auto jump = std::make_shared<BumperOPS>();
    jump->DefineBOP(units::NewPose(at, heading), slope, at.y - 0.5f, level, 0, false, 2000, 1, 1, 0.08f, 0.1f,
                    0, false, false, true);
    return jump;
}

TEST_F(TypedUnits, BumperJumpLengthFollowsTheDifficultyTable) {
    struct Case {
        std::int64_t level;
        float startPlusJump;
    };
    for (const Case k : {Case{0, 0.8f}, Case{1, 1.3f}, Case{2, 1.1f}, Case{3, 1.0f}, Case{4, 0.7f},
                         Case{5, 0.8f}, Case{6, 0.6f}, Case{7, 0.8f}}) {
        const Vec3 at(0, 1, 0);
        auto jump = Jump(at, {0, 0, 1}, k.level, 0.0f);
        EXPECT_EQ(jump->ObsTypeNo, 1);
        EXPECT_NEAR(jump->OutPDR->Position.z, k.startPlusJump + 0.1f + 0.01f, 1e-5f) << "DLevel " << k.level;
        EXPECT_EQ(jump->OutPDR, jump->SJ->OutPDR) << "the jump's own exit object";
        EXPECT_TRUE(Near(jump->SpawnPt, at + Vec3(0, 0.2f, 0.1f), 1e-6f));
        EXPECT_TRUE(Near(jump->LowerLeftPt, {0, 0.5f, 0}, 1e-6f));
        EXPECT_NEAR(jump->UpperRightPt.y, 1.1f, 1e-6f);
        EXPECT_TRUE(units::OneOf(jump->NextObsTypeNo, {3, 4, 5, 8}));
        jump->DeleteGOs();
    }
}

TEST_F(TypedUnits, BumperWithStopDerivesAnUnsetBottomFromTheSlope) {
    for (const float slope : {-0.3f, 0.3f}) {
        const PosDirRotRef handed = units::NewPose({0, 1, 0}, {1, 0, 0});
        BumpersWithStopOPS unit;
        unit.DefineBWS(handed, slope, UnsetFloat, false, nullptr, 2000, 1, 1, 0.08f, 0, false,
                       "PathFloorMat2");
        EXPECT_NEAR(MeshOf(unit.SJ->BaseGO).bounds().Min().y, slope < 0 ? 0.81f : 0.9f, 1e-4f) << slope;
        EXPECT_NE(unit.InPDR, handed) << "a pose of its own";
        EXPECT_TRUE(Near(unit.InPDR->Position, handed->Position, 0.0f));
        EXPECT_EQ(unit.OutPDR, unit.Stopper->OutPDR);
        EXPECT_FALSE(unit.OutOptions);
        unit.DeleteGOs();
    }
}

TEST_F(TypedUnits, BumperJumpBuildsTheSuccessorItDrewAtEveryHeading) {
    for (const Vec3 h : Headings) {
        for (const std::int32_t type : {3, 4, 5, 8, 9, 6}) {
            auto jump = Jump({0, 3, 0}, h, 2);
            jump->NextObsTypeNo = type;
            const auto next = jump->SetOutObs(2);
            ASSERT_TRUE(next);
            if (type == 6) {
                EXPECT_EQ(next->ObsTypeNo, 0);
                EXPECT_FALSE(next->OutPDR) << "a blank unit";
                continue;
            }
            EXPECT_EQ(next->ObsTypeNo, type) << Str(h);
            ASSERT_TRUE(next->OutPDR) << type;
            const Vec3 ahead = next->OutPDR->Position - jump->OutPDR->Position;
            EXPECT_GT(Vec3::Dot(ahead, h), 0.3f) << "type " << type << " leads on along " << Str(h);
            next->DeleteGOs();
            jump->DeleteGOs();
        }
    }
    Frames(1);
    EXPECT_TRUE(world.FindObjectsOfType<SpikeMovementScr>().empty()) << "every spike removed";
}

TEST_F(TypedUnits, WallCatcherMovesItsPredecessorsExitInPlace) {
    auto jump = Jump({0, 1, 0}, {0, 0, 1}, 1);
    const Vec3 before = jump->OutPDR->Position;
    WallMoveCatchV2OPS catcher;
    catcher.Define(jump);
    EXPECT_EQ(catcher.FromOPHRef, jump);
    EXPECT_NEAR(jump->OutPDR->Position.z - before.z, 0.07f * jump->OutPDR->Direction.z, 1e-6f);
    EXPECT_EQ(catcher.ObsTypeNo, 4);
    ASSERT_TRUE(catcher.OutPDR);
    catcher.DeleteGOs();
}

TEST_F(TypedUnits, SpikeUnitsCountAndTimeTheirSpikes) {
    struct Case {
        std::int64_t level;
        int least;
        int most;
    };
    for (const Case k : {Case{1, 1, 1}, Case{4, 2, 2}, Case{5, 2, 2}, Case{6, 3, 5}, Case{9, 3, 6}}) {
        for (int draw = 0; draw < 4; ++draw) {
            auto jump = Jump({0, 2, 0}, {1, 0, 0}, 1);
            SyncSpikes chain;
            chain.Define(k.level, jump, true, 0.3f, 0.01f);
            EXPECT_GE(chain.NoOfSpikes, k.least);
            EXPECT_LE(chain.NoOfSpikes, k.most);
            ASSERT_EQ(chain.SC.size(), static_cast<std::size_t>(chain.NoOfSpikes));
            for (std::size_t i = 0; i < chain.SC.size(); ++i) {
                EXPECT_FLOAT_EQ(chain.SC[i]->SpikeMovScrRef->InTime, 2.0f + 0.1f * static_cast<float>(i));
            }
            EXPECT_EQ(chain.OutPDR, chain.SC.back()->OutPDR);
            chain.DeleteGOs();
            jump->DeleteGOs();
        }
    }
    FallSpike shorter;
    shorter.Define(1, nullptr, true, units::NewPose({0, 1, 0}, {0, 0, -1}), 0.08f);
    EXPECT_FALSE(shorter.Spike1);
    EXPECT_FALSE(shorter.Spike2);
    ASSERT_TRUE(shorter.Spike3 && shorter.Spike4);
    EXPECT_NEAR(shorter.Spike3->InPDR->Position.y, 0.7f, 1e-6f) << "0.3 below the entry";
    EXPECT_NEAR(shorter.PP->InPDR->Position.y, shorter.Spike4->OutPDR->Position.y + 0.45f, 1e-6f);
    shorter.DeleteGOs();
}

} // namespace
} // namespace tw::test

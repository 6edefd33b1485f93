// The typed units: bumper-jump sizes by difficulty, unset bottoms, the successor that a bumper
// jump builds at several headings, the catcher's in-place move of its predecessor's exit, and the
// spike units' counts and timings; and the real ball brought through each kind by some press,
// among them the moving aimed jump and the raised wall catcher as whole units.

#include "BallRun.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "ballcourse/shell/WallMovementScr.h"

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

namespace tw::test {
namespace {

// A bumper jump at difficulty 1 down a slope of 0.3, followed by the successor of the given type.
UnitLayout AfterBumperJump(Vec3 heading, std::int32_t type) {
    const Vec3 at(0, 3, 0);
    auto jump = Jump(at, heading, 1);
    jump->NextObsTypeNo = type;
    const auto next = jump->SetOutObs(1);
    return {at + 0.05f * heading + Vec3(0, 0.06f, 0), {next->OutPDR->Position}};
}

// Measured windows of winning presses (frames after the ball is let go, in steps of 4, at +x and
// the diagonal alike): before timed spikes 168-192 (a press on the jump's pad throws the ball over
// them; without one it dies); before a spike chain any timing but 144-192 (the chain is passed
// without a press); before the walled sliding box a press held to carry the box along, such as
// 150 held 110 frames or 250 held 185.
TEST(TypedUnitRuns, SomePressTimingBringsTheBallThroughEachKind) {
    struct Case {
        std::int32_t type;
        bool passesWithoutPress;
        std::vector<std::pair<int, int>> winning; // press frame, frames held
    };
    const std::vector<Case> cases{
        {ObsType::FallSpike, false, {{168, 6}, {180, 6}, {192, 6}}},
        {ObsType::SyncSpikes, true, {{60, 6}, {200, 6}}},
        {ObsType::HorizontalBoxWalled, false, {{150, 110}, {250, 185}}},
    };
    for (const Vec3 h : {Headings[0], Headings[3]}) {
        for (const Case& k : cases) {
            if (k.type == ObsType::HorizontalBoxWalled && h.z != 0.0f) {
                continue; // measured along +x only
            }
            const auto build = [h, type = k.type] {
                return AfterBumperJump(h, type);
            };
            const RunOutcome none = PlayOnce(build, {}, 2000);
            EXPECT_EQ(none.exit == 0, k.passesWithoutPress) << "type " << k.type << " " << Str(h);
            for (const auto& [down, held] : k.winning) {
                const RunOutcome pressed = PlayOnce(build, {down, held, {}}, 2000);
                EXPECT_EQ(pressed.exit, 0)
                    << "type " << k.type << " " << Str(h) << " press " << down << "+" << held;
                EXPECT_FALSE(pressed.died);
            }
        }
    }
}

// The catcher after a bumper jump: a first press kicks the ball over the wall, past the ceiling's
// edge, and it drops in front of the wall; the wall must then sweep forward, catching the ball on
// its lip and pushing it out through the door. Where the wall rests near the entry that takes a
// second press; where it rests on the door, the kick's press held until the ball has dropped (its
// release sends the wall forward). Measured at +x over twelve draws (wall tops from 0.29 below to
// 0.02 above the entry, both rest ends), every draw won: resting near the entry, a kick anywhere
// in 144-186 and the second press 43-59 frames later (after a kick at 165: 213-227, however it is
// held); resting on the door, the kick at 150-180 held 50 frames. A single short press drops the
// ball onto the spikes or sweeps it back behind the entry.
TEST(TypedUnitRuns, WallCatcherAfterABumperJumpTakesAKickAndACatch) {
    struct Case {
        std::uint64_t seed;
        bool restsOnDoor; // as this draw places the wall
        std::vector<PressPlan> winning;
    };
    const std::vector<Case> cases{
        {7,
         false,
         {{150, 6, {{205, 30}}}, {165, 6, {{213, 6}}}, {165, 6, {{227, 200}}}, {180, 6, {{235, 30}}}}},
        {9, false, {{165, 6, {{208, 30}}}}},
        {12, true, {{150, 50, {}}, {180, 50, {}}}},
        {1, true, {{165, 50, {}}}},
    };
    for (const Case& k : cases) {
        bool onDoor = false;
        const auto build = [&k, &onDoor] {
            World::Current().random().Seed(k.seed);
            UnitLayout layout = AfterBumperJump(Headings[0], ObsType::WallMoveCatch);
            // The chamber runs 0.6 along +x from the jump's exit; the door is at its far end.
            const float entryX = layout.ballStart.x + 1.3f;
            onDoor = World::Current().FindObjectsOfType<WallMovementScr>().at(0)->object().position().x >
                     entryX + 0.4f;
            return layout;
        };
        EXPECT_TRUE(PlayOnce(build, {}, 1500).died) << "seed " << k.seed;
        EXPECT_NE(PlayOnce(build, {165, 6, {}}, 1500).exit, 0) << "seed " << k.seed;
        EXPECT_EQ(onDoor, k.restsOnDoor) << "seed " << k.seed;
        for (const PressPlan& plan : k.winning) {
            const RunOutcome outcome = PlayOnce(build, plan, 1500);
            EXPECT_EQ(outcome.exit, 0) << "seed " << k.seed << " press " << *plan.downAt;
            EXPECT_FALSE(outcome.died) << "seed " << k.seed;
        }
    }
}

// The stopper holds a ball that comes in at up to 2 units/s; a press then throws it over.
TEST(TypedUnitRuns, BumperWithStopHoldsTheBallUntilAPress) {
    for (const Vec3 h : {Headings[0], Headings[3]}) {
        for (const float speed : {0.0f, 1.0f, 2.0f}) {
            CourseRun run;
            BumpersWithStopOPS unit;
            unit.DefineBWS(units::NewPose({0, 1, 0}, h), -0.3f, UnsetFloat, false, nullptr, 2000, 1, 1, 0.08f,
                           0, false, "PathFloorMat2");
            const float exitAlong = Vec3::Dot(unit.OutPDR->Position, h);
            auto ball = TestBall(Vec3(0, 1.06f, 0) + 0.05f * h);
            ball->GetComponent<Rigidbody>()->SetVelocity(speed * h);
            run.GameSeconds(3.0f);
            EXPECT_LT(Vec3::Dot(ball->position(), h), exitAlong - 0.05f)
                << "held at " << speed << " " << Str(h);
            EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f) << "at rest";
            run.PressKey();
            run.GameSeconds(1.0f);
            EXPECT_GT(Vec3::Dot(ball->position(), h), exitAlong + 0.05f) << "thrown over the stopper";
        }
    }
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

// The moving aimed jump as a bumper jump builds it (its height drawn, its catch bed by
// difficulty): the ball rolls down the jump into the box and waits; the press held for some
// frames lifts the box and its release throws the ball onto the catch bed, where later presses
// kick it on to the exit. The draws of each seed give the box another height, so the held frames
// that win differ: measured in steps of 4, the same at +x, -x, +z and the diagonal, seed 7 wins at
// 44 and 200-208, seed 9 at 44 and 216-224, seed 12 at 44 and 220-224.
TEST(TypedUnitRuns, AimedJumpAfterABumperJumpTakesAHeldPressAndKicks) {
    struct Case {
        std::uint64_t seed;
        std::vector<int> held;
    };
    const std::vector<Case> cases{{7, {44, 204}}, {9, {44, 220}}, {12, {44, 224}}};
    for (const Vec3 h : {Headings[0], Headings[3]}) {
        for (const Case& k : cases) {
            const auto build = [h, &k] {
                World::Current().random().Seed(k.seed);
                return AfterBumperJump(h, ObsType::UpDownAimJump);
            };
            const RunOutcome none = PlayOnce(build, {}, 1500);
            EXPECT_EQ(none.exit, -1) << "the ball waits in the box, seed " << k.seed;
            EXPECT_FALSE(none.died);
            for (const int held : k.held) {
                PressPlan plan{300, held, {}};
                for (int kick = 0; kick < 12; ++kick) {
                    plan.more.emplace_back(300 + held + 120 + 60 * kick, 6);
                }
                const RunOutcome outcome = PlayOnce(build, plan, 2500);
                EXPECT_EQ(outcome.exit, 0) << Str(h) << " seed " << k.seed << " held " << held;
                EXPECT_FALSE(outcome.died);
            }
        }
    }
}

// The raised wall catcher straight after a bumper jump: the ball waits on the jump's pad; a press
// brings it into the chute in front of the raised wall, which drops it to the exit. Any press once
// the ball is on the pad (from frame 180) wins, at all four headings.
TEST(TypedUnitRuns, RaisedWallCatcherTakesTheKickedBallDownItsChute) {
    for (const Vec3 h : Headings) {
        const auto build = [h] {
            const Vec3 at(0, 3, 0);
            auto jump = Jump(at, h, 1);
            auto catcher = std::make_shared<WallMoveCatchV2OPS>();
            catcher->Define(jump);
            return UnitLayout{at + 0.05f * h + Vec3(0, 0.06f, 0), {catcher->OutPDR->Position}};
        };
        const RunOutcome none = PlayOnce(build, {}, 1500);
        EXPECT_EQ(none.exit, -1) << Str(h);
        EXPECT_FALSE(none.died) << Str(h);
        for (const int down : {180, 250, 400}) {
            const RunOutcome pressed = PlayOnce(build, {down, 6, {}}, 1500);
            EXPECT_EQ(pressed.exit, 0) << Str(h) << " press " << down;
            EXPECT_FALSE(pressed.died);
        }
    }
}

} // namespace
} // namespace tw::test

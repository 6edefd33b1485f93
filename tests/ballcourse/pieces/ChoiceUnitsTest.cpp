// The choice and wrapper units: their layouts, and the real ball taken to each exit by some press
// timing (or by none) at several headings.

#include "ballcourse/pieces/ChoiceUnits.h"
#include "BallRun.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "ballcourse/shell/BoxMovementScr.h"

#include <cmath>

namespace tw::test {
namespace {

const Vec3 Headings[] = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()};

PosDirRotRef Entry(Vec3 at, Vec3 heading) {
    return units::NewPose(at, heading);
}

// The ball at rest just inside an entry, on the floor.
Vec3 OnEntry(Vec3 at, Vec3 heading, float along = 0.05f) {
    return at + along * heading + Vec3(0, BallRadius + 0.01f, 0);
}

UnitLayout JumpChoiceAt(Vec3 heading) {
    JumpChoice unit;
    unit.Define(Entry({0, 1, 0}, heading), UnsetFloatSmall, -0.3f, true, PlainPathOPH::Straight);
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position, unit.OutPDR2->Position}};
}

// Without a press the ball rolls over the pad and drops to the lower path; a press while it
// crosses the pad throws it up onto the upper one. At every heading the winning presses are frames
// 18 to 50 after the ball is let go.
TEST(JumpChoiceRun, PressChoosesTheUpperExitAndNoPressTheLower) {
    for (const Vec3 h : Headings) {
        const auto build = [h] {
            return JumpChoiceAt(h);
        };
        const RunOutcome none = PlayOnce(build, {}, 600);
        EXPECT_EQ(none.exit, 1) << Str(h);
        EXPECT_FALSE(none.died);
        for (const int press : {18, 34, 50}) {
            const RunOutcome early = PlayOnce(build, {press, 6, {}}, 600);
            EXPECT_EQ(early.exit, 0) << Str(h) << " press at " << press;
            EXPECT_FALSE(early.died);
        }
    }
}

TEST(JumpChoiceLayout, SmallUnsetBottomLiesHalfBelowTheEntry) {
    CourseRun run;
    JumpChoice unit;
    unit.Define(Entry({0, 1, 0}, {1, 0, 0}), UnsetFloatSmall, -0.3f, true, PlainPathOPH::Straight);
    EXPECT_NEAR(MeshOf(unit.SJ->BaseGO).bounds().Min().y, 0.5f, 1e-4f);
    EXPECT_NEAR(unit.PP->InPDR->Position.y, unit.SJ->OutPDR->Position.y - 0.2f, 1e-5f);
    EXPECT_GT(unit.OutPDR->Position.y, unit.OutPDR2->Position.y + 0.2f) << "the upper exit is the kicked one";
}

UnitLayout BumperFallSpikeAt(Vec3 heading) {
    BumperFallSpikeOPH unit;
    unit.Define(Entry({0, 1, 0}, heading), 0.0f);
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position}};
}

// The jump sits before two spikes that are out nearly always: without a press the ball falls onto
// them; a press as it crosses the pad (frames 72 to 123) throws it over them onto the path out.
TEST(BumperFallSpikeRun, KillsWithoutAPressAndAPressOnThePadClearsIt) {
    for (const Vec3 h : Headings) {
        const auto build = [h] {
            return BumperFallSpikeAt(h);
        };
        EXPECT_TRUE(PlayOnce(build, {}, 900).died) << Str(h);
        for (const int press : {75, 99, 120}) {
            const RunOutcome pressed = PlayOnce(build, {press, 6, {}}, 900);
            EXPECT_EQ(pressed.exit, 0) << Str(h) << " press at " << press;
            EXPECT_FALSE(pressed.died);
        }
    }
}

UnitLayout BoxSideChoiceAt(Vec3 heading) {
    BoxSideChoice unit;
    unit.Define(Entry({0, 1, 0}, heading));
    return {OnEntry({0, 1, 0}, heading), {unit.OutPDR->Position, unit.OutPDR2->Position}};
}

TEST(BoxSideChoiceRun, BoxShuttlesAcrossTheTrackForAMinuteWithoutJamming) {
    for (const Vec3 h : {Headings[0], Headings[3]}) {
        CourseRun run;
        BoxSideChoice unit;
        unit.Define(Entry({0, 1, 0}, h));
        EXPECT_NEAR(Vec3::Dot(units::Unit(units::Flat(unit.OutPDR->Direction)),
                              units::Unit(units::Flat(unit.OutPDR2->Direction))),
                    -1.0f, 1e-4f)
            << "opposite exits";
        const auto box = run.world.FindObjectsOfType<BoxMovementScr>().at(0);
        SceneObject& moving = box->object();
        const Vec3 start = box->OriginalPosition;
        const Vec3 along = (box->EndPosition - start).normalized();
        // From 0.15 before the rail to 0.075 past its end, which the end path reserved.
        EXPECT_NEAR(Vec3::Distance(start, box->EndPosition), 0.15f + 0.90000004f + 0.075f, 1e-4f);
        EXPECT_NEAR(std::fabs(Vec3::Dot(along, h)), 0.0f, 1e-5f) << "across the track";
        float lo = 1e9f;
        float hi = -1e9f;
        float offLine = 0.0f;
        int turns = 0;
        float lastSign = 0.0f;
        float travelled = 0.0f;
        Vec3 last = moving.position();
        const float end = run.world.time().time + 60.0f;
        while (run.world.time().time < end) {
            run.Frames(1);
            const Vec3 at = moving.position();
            const float s = Vec3::Dot(at - start, along);
            lo = std::min(lo, s);
            hi = std::max(hi, s);
            offLine = std::max(offLine, Vec3::Distance(at, start + s * along));
            const float step = Vec3::Dot(at - last, along);
            travelled += std::fabs(step);
            if (std::fabs(step) > 1e-5f && step * lastSign < 0.0f) {
                ++turns;
            }
            if (std::fabs(step) > 1e-5f) {
                lastSign = step;
            }
            last = at;
        }
        EXPECT_LT(offLine, 1e-3f) << "stays on its line";
        EXPECT_GT(hi - lo, 0.85f) << "reaches both ends";
        // Legs of 1.125 at 0.5 units a second: about 26 turns a minute.
        EXPECT_GT(turns, 24) << "keeps turning for the whole minute";
        EXPECT_NEAR(travelled / 60.0f, 0.5f, 0.05f) << "about 0.5 units a second";
    }
}

// A first press throws the ball over the stopper; it meets the pane and drops into the box when
// the box is passing under it (first press at 240-252, 366-384 or 564-582), or onto its rim
// otherwise. A second press then kicks it out of the box at the end the box has reached. Measured
// at +x after a first press at 246: a second press at 300-350 or 360-365 reaches the start-end
// exit, at 465-530 the far one. A single press at 234 rides the rim to the start end.
TEST(BoxSideChoiceRun, PressesCarryTheBallToEitherEnd) {
    const auto build = [] {
        return BoxSideChoiceAt(Headings[0]);
    };
    EXPECT_EQ(PlayOnce(build, {}, 1200).exit, -1);
    struct Case {
        PressPlan plan;
        int exit;
    };
    for (const Case& k : {Case{{234, 6, {}}, 1}, Case{{246, 6, {{310, 6}}}, 1}, Case{{246, 6, {{340, 6}}}, 1},
                          Case{{246, 6, {{475, 6}}}, 0}, Case{{246, 6, {{520, 6}}}, 0}}) {
        const RunOutcome pressed = PlayOnce(build, k.plan, 1500);
        EXPECT_EQ(pressed.exit, k.exit)
            << "second press " << (k.plan.more.empty() ? -1 : k.plan.more[0].first);
        EXPECT_FALSE(pressed.died);
    }
}

// The ball arrives on the first bumper's disc, as its predecessor delivers it; its exits are the
// wall catcher's, the second bumper's and the end path's.
UnitLayout BoxEndChoiceAt(Vec3 heading) {
    BoxEndChoice unit;
    unit.Define(Entry({0, 1, 0}, heading), true, true, true);
    const auto box = std::dynamic_pointer_cast<HorizontalBoxNoWall>(unit.PP->FromOPHRef);
    const Vec3 disc = box->FromOPHRef->GetSpecialProperties().BV2BumperCenter;
    return {disc + Vec3(0, 0.06f, 0),
            {unit.OutPDR->Position, unit.OutPDR2->Position, unit.OutPDR3->Position}};
}

// A first press kicks the ball off the disc as the shuttling box comes back over it; a second
// press kicks it out of the box where the box stands then. Measured windows, heading +x: the first
// press 430-448; after one at 438 the second reaches the lower side exit at 481-499, the upper
// side at 598-619 and the end at 679-712. Along -x and +z the box is back a little sooner (first
// 420-448), along the diagonal later (454-468).
TEST(BoxEndChoiceRun, ScriptedPressesReachEveryExit) {
    struct Plan {
        Vec3 heading;
        int first;
        int lowerSide;
        int upperSide;
        int end;
    };
    for (const Plan p : {Plan{Headings[0], 438, 490, 608, 694}, Plan{Headings[1], 434, 492, 603, 680},
                         Plan{Headings[2], 434, 492, 603, 680}, Plan{Headings[3], 462, 530, 640, 700}}) {
        const auto build = [h = p.heading] {
            return BoxEndChoiceAt(h);
        };
        const RunOutcome none = PlayOnce(build, {}, 1200);
        EXPECT_EQ(none.exit, -1) << "waits on the disc";
        EXPECT_FALSE(none.died);
        struct Case {
            int second;
            int exit;
        };
        for (const Case k : {Case{p.lowerSide, 1}, Case{p.upperSide, 0}, Case{p.end, 2}}) {
            const RunOutcome outcome = PlayOnce(build, {p.first, 6, {{k.second, 6}}}, 2000);
            EXPECT_EQ(outcome.exit, k.exit) << Str(p.heading) << " second press " << k.second;
            EXPECT_FALSE(outcome.died);
        }
    }
}

TEST(BoxEndChoiceLayout, ExitsFillInOrderOfThePresentChildren) {
    CourseRun run;
    BoxEndChoice unit;
    unit.Define(Entry({0, 1, 0}, {0, 0, 1}), false, true, true);
    ASSERT_TRUE(unit.BV2);
    ASSERT_TRUE(unit.PP);
    EXPECT_FALSE(unit.WMC);
    EXPECT_EQ(unit.OutPDR, unit.BV2->OutPDR);
    EXPECT_EQ(unit.OutPDR2, unit.PP->OutPDR);
    EXPECT_FALSE(unit.OutPDR3);
    // The second bumper stands beside the box's first step, on the side away from the start.
    const auto box = std::dynamic_pointer_cast<HorizontalBoxNoWall>(unit.BV2->FromOPHRef);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->ExitPrefs.NoOfExitPrefs, 2);
    EXPECT_EQ(box->ExitPrefs.ExitDiscretizedLoc[1], 1);
    EXPECT_EQ(unit.PP->FromOPHRef, box);
    EXPECT_TRUE(
        Near(unit.PP->InPDR->Position, box->PD.Position + box->TotalLength * box->PD.Direction, 1e-4f))
        << "the end path starts at the reserved end exit";
    EXPECT_NEAR(box->TotalLength, 1.35f, 1e-5f);
    EXPECT_FLOAT_EQ(box->MovementLimitFSV, -0.12f);
    EXPECT_FLOAT_EQ(box->MovementLimitFEV, 0.15f) << "the end path lets the box run past the end";
    BoxEndChoice none;
    none.Define(Entry({5, 1, 0}, {1, 0, 0}), false, false, false);
    EXPECT_FALSE(none.OutPDR);
}

} // namespace
} // namespace tw::test

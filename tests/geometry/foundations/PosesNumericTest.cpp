/*
 * Checks the numeric and pose helpers against fixed expected values and seeded samples. The pose
 * tests turn a direction and an up vector into a roll through SetVariables, then rebuild axes from
 * it with DefineByPosDirRot, so both must agree on zero roll and turning sense. The search test
 * feeds signed errors back into AdjustmentVariableFloat until its next value is close enough. The
 * random tests pin the table and the order in which a seed walks it, since a change to either
 * alters the draws a seed yields.
 */
#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"
#include "geometry/foundations/numeric/PRand.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace tw {
namespace {

constexpr float Pi = 3.1415927f;

TEST(Poses, SetVariablesRollFromTheNoRollUpVector) {
    PosDirRot pose;
    // With direction +x the zero-roll up is world y, so up +z is a quarter turn. Up -z gives 3 pi
    // / 2 instead of -pi / 2, because the roll is kept non-negative.
    pose.SetVariables({1, 2, 3}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(pose.Up, (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(pose.RotationAngle, Pi / 2);
    pose.SetVariables({}, {1, 0, 0}, {0, 0, -1});
    EXPECT_FLOAT_EQ(pose.RotationAngle, 4.712389f);
    pose.SetVariables({}, {0, 0, 5}, {0, 2, 0});
    EXPECT_EQ(pose.Up, (Vec3{0, 1, 0}));
    EXPECT_EQ(pose.RotationAngle, 0.0f);
    EXPECT_EQ(pose.Direction.z, 5.0f); // not normalised
    // Only the part of up perpendicular to the direction counts: (1, 1, 0) loses its x part
    // against +x, which leaves (0, 1, 0) and no roll.
    pose.SetVariables({}, {1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(pose.Up, (Vec3{0, 1, 0}));
    EXPECT_EQ(pose.RotationAngle, 0.0f);
    // A small negative roll snaps to 0 (via 2 pi); a larger one stays.
    auto rolled = [](float angle) {
        return Vec3{0, std::cos(angle), std::sin(angle)};
    };
    pose.SetVariables({}, {1, 0, 0}, rolled(-0.01f));
    EXPECT_EQ(pose.RotationAngle, 0.0f);
    pose.SetVariables({}, {1, 0, 0}, rolled(-0.02f));
    EXPECT_NEAR(pose.RotationAngle, 2 * Pi - 0.02f, 1e-5);
    // Vertical poses measure from world x and keep a roll of 2 pi.
    pose.SetVariables({}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(pose.Up, (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(pose.RotationAngle, 4.712389f);
    // Pointing down reverses the turning sense, so the up vector that gave 3 pi / 2 above gives pi
    // / 2 here.
    pose.SetVariables({}, {0, -1, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(pose.RotationAngle, 1.5707964f);
    pose.SetVariables({}, {0, 1, 0}, {1, 0, 0});
    EXPECT_EQ(pose.RotationAngle, 0.0f);
    // Turned by -0.01 rad about +y from +x (+90 degrees takes +x to -z).
    pose.SetVariables({}, {0, 1, 0}, {std::cos(0.01f), 0, std::sin(0.01f)});
    EXPECT_EQ(pose.RotationAngle, 6.2831855f);
    pose.SetVariables({}, {0, 0.004f, 0}, {1, 0, 0});
    EXPECT_TRUE(std::isnan(pose.RotationAngle));

    // A negative radius selects the straight distance between the ends, 5 for this 3-4-5 triangle,
    // whatever PathAngle holds. A radius of 0 does not count as straight: the length is 0 although
    // the ends are still apart.
    PathLineCls path;
    path.PathRaidus = -1;
    path.PathAngle = 7;
    path.EPosDR->Position = {3, 4, 0};
    path.CalculateLength();
    EXPECT_EQ(path.PathLength, 5.0f);
    path.PathRaidus = 0;
    path.CalculateLength();
    EXPECT_EQ(path.PathLength, 0.0f);
}

TEST(Poses, FrameUpMatchesThePoseUpForNonVerticalPoses) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> component(-1.0f, 1.0f);
    int checked = 0;
    while (checked < 500) {
        const Vec3 dir{component(random), component(random), component(random)};
        const Vec3 up{component(random), component(random), component(random)};
        if (std::fabs(dir.x) < 0.01f && std::fabs(dir.z) < 0.01f) {
            continue;
        }
        // For unit vectors the cross product's length is the sine of their angle, so this drops up
        // vectors within about 3 degrees of the direction's line, where the perpendicular part is
        // too small for a steady roll.
        if (Vec3::Magnitude(Vec3::Cross(Vec3::Normalize(dir), Vec3::Normalize(up))) < 0.05f) {
            continue;
        }
        // Vec3::Angle works in degrees, so the snap limit is converted below: 0.0142 rad is about
        // 0.81 degrees.
        PosDirRot pose;
        pose.SetVariables({}, dir, up);
        AxisCls frame;
        frame.DefineByPosDirRot(pose);
        // Within the 0.0142 rad snap of the roll.
        EXPECT_LT(Vec3::Angle(frame.YY, pose.Up), 0.0142f * 180.0f / Pi)
            << dir.x << " " << dir.y << " " << dir.z;
        ++checked;
    }

    AxisCls frame;
    PosDirRot pose;
    pose.Direction = {1, 0, 0};
    pose.RotationAngle = Pi / 2;
    frame.DefineByPosDirRot(pose);
    EXPECT_EQ(frame.YY, (Vec3{0, 0, 1}));
    EXPECT_EQ(frame.ZZ, (Vec3{0, -1, 0}));
    pose.Direction = {0, 3, 0};
    pose.RotationAngle = 0;
    frame.DefineByPosDirRot(pose);
    EXPECT_EQ(frame.YY, (Vec3{-1, 0, 0}));
    EXPECT_EQ(frame.ZZ, (Vec3{0, 0, 1}));

    // Define takes a direction alone and gives the zero-roll axes. A vertical direction has no
    // heading to derive them from, so YY is fixed at -x for up and +x for down; a lean of 0.002
    // already leaves that case.
    frame.Define({0, 0, 1});
    EXPECT_EQ(frame.ZZ, (Vec3{-1, 0, 0}));
    EXPECT_EQ(frame.YY, (Vec3{0, 1, 0}));
    frame.Define({0, 5, 0});
    EXPECT_EQ(frame.YY, (Vec3{-1, 0, 0}));
    frame.Define({0, -1, 0});
    EXPECT_EQ(frame.YY, (Vec3{1, 0, 0}));
    frame.Define({0.002f, 1, 0});
    EXPECT_NE(frame.YY, (Vec3{-1, 0, 0}));
    frame.Define({1, 1, 0});
    EXPECT_EQ(frame.YY, Vec3::Normalize({-1, 1, 0}));
    frame.Define({0, 0, 0});
    EXPECT_EQ(frame.XX, Vec3::Zero());
    EXPECT_EQ(AxisCls::RotateV3AroundPointV3({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90), (Vec3{0, 0, -1}));
}

TEST(AdjustmentSearch, GrowsTheBracketAndFindsHalf) {
    AdjustmentVariableFloat search;
    EXPECT_EQ(search.CurrentValue, 0.0f);
    std::vector<float> upper;
    // A negative error marks the tried value as too low. While no upper limit has been found,
    // UBound moves away in steps of 0.001 three times, then 0.002, 0.004 and 0.008.
    for (int k = 0; k < 7; ++k) {
        search.InsertAValue(search.CurrentValue, -1.0f);
        upper.push_back(search.UBound);
    }
    const std::vector<float> expected = {0.003f, 0.004f, 0.005f, 0.006f, 0.008f, 0.012f, 0.02f};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(upper[k], expected[k], 1e-7) << k;
    }

    // The callers try CurrentValue, report its error, and stop once the next value is close.
    AdjustmentVariableFloat half;
    int reports = 0;
    while (std::fabs(half.CurrentValue - 0.5f) >= 0.001f && reports < 10000) {
        half.InsertAValue(half.CurrentValue, half.CurrentValue - 0.5f);
        ++reports;
    }
    EXPECT_EQ(reports, 19);
    EXPECT_NEAR(half.CurrentValue, 0.500546f, 1e-6);

    // A positive error marks 0.003 as too high, so it becomes UBound. LBound also backs off, from
    // 0.002 to 0.001, and the next value to try is the middle of the new bracket, 0.002.
    AdjustmentVariableFloat inside;
    inside.LBound = 0.002f;
    inside.UBound = 0.004f;
    inside.InsertAValue(0.003f, 1.0f);
    EXPECT_FLOAT_EQ(inside.LBound, 0.001f);
    EXPECT_FLOAT_EQ(inside.UBound, 0.003f);
    EXPECT_FLOAT_EQ(inside.CurrentValue, 0.002f);

    // The expected values fit a half cosine, (1 - cos(pi x / BaseRange)) / 2; at x = 1 that is
    // 0.0245.
    FunctionalRangeFloat ease;
    ease.BaseRange = 10;
    EXPECT_EQ(ease.GetFunctionalValueInRange(0), 0.0f);
    EXPECT_NEAR(ease.GetFunctionalValueInRange(5), 0.5f, 1e-6);
    EXPECT_EQ(ease.GetFunctionalValueInRange(10), 1.0f);
    EXPECT_NEAR(ease.GetFunctionalValueInRange(1), 0.0245f, 1e-4);
}

TEST(TableRandom, TheTableHasItsStatedShape) {
    const auto& t = PRand::Table;
    EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 5)), (std::vector<int>{781, 245, 629, 589, 66}));
    EXPECT_EQ((std::vector<int>(t.end() - 5, t.end())), (std::vector<int>{361, 231, 556, 961, 44}));
    std::map<int, int> counts;
    for (int v : t) {
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 633u);
    EXPECT_GE(counts.begin()->first, 2);
    EXPECT_LE(counts.rbegin()->first, 999);
    for (const auto& [value, count] : counts) {
        EXPECT_LE(count, 6) << value;
    }
}

TEST(TableRandom, DrawsWalkTheTableByTheSeed) {
    PRand r;
    r.Initialize(1);
    std::vector<int> firstDraws;
    for (int k = 0; k < 5; ++k) {
        firstDraws.push_back(r.GetR(0, 1000));
    }
    EXPECT_EQ(firstDraws, (std::vector<int>{781, 245, 629, 589, 66}));

    // Records the table position after each draw. The seed is the stride, and a step past 999
    // takes off 1000 and adds the number of wraps so far. For seed 250, 999 + 250 = 1249 wraps to
    // 250 the first time, and 750 + 250 = 1000 wraps to 2 the second time, so later passes visit
    // shifted positions.
    auto positions = [](int seed, int draws) {
        PRand g;
        g.Initialize(seed);
        std::vector<int> visited;
        for (int k = 0; k < draws; ++k) {
            g.GetR(0, 10);
            visited.push_back(g.Count);
        }
        return visited;
    };
    EXPECT_EQ(positions(250, 8), (std::vector<int>{249, 499, 749, 999, 250, 500, 750, 2}));
    EXPECT_EQ(positions(1000, 6), (std::vector<int>{999, 1, 3, 6, 10, 15}));
    const std::vector<int> seedOne = positions(1, 2000);
    EXPECT_EQ(seedOne[999], 999);
    EXPECT_EQ(seedOne[1000], 1);
    EXPECT_EQ(seedOne[1998], 999);
    EXPECT_EQ(seedOne[1999], 2);

    // Every draw consumes a position, an empty range too.
    PRand a;
    PRand b;
    a.Initialize(7);
    b.Initialize(7);
    EXPECT_EQ(a.GetR(5, 5), 5);
    b.GetR(0, 10);
    EXPECT_EQ(a.GetR(0, 100), b.GetR(0, 100));
    EXPECT_EQ(a.GetR(0, 1), 0);
    a.Initialize(7);
    b.Initialize(7);
    P3Rand c;
    c.Initialize(7);
    for (int k = 0; k < 50; ++k) {
        const int v = a.GetR(0, 17);
        EXPECT_EQ(v, b.GetR(0, 17));
        EXPECT_EQ(v, c.GetR(0, 17));
    }
    // Without Initialize the position does not advance, so both draws return the table's first
    // entry.
    PRand fresh;
    EXPECT_EQ(fresh.GetR(0, 1000), 781);
    EXPECT_EQ(fresh.GetR(0, 1000), 781);
    EXPECT_THROW(fresh.Initialize(0), std::invalid_argument);
}

TEST(TableRandom, EverySeedSurvivesLongRuns) {
    for (int seed = 1; seed <= 1000; ++seed) {
        PRand r;
        r.Initialize(seed);
        // At seed 1000 nearly every draw wraps, so the wrap count grows to many times the highest
        // position, 999, and the walk must still land inside the table.
        for (int k = 0; k < 30000; ++k) {
            const int v = r.GetR(0, 50);
            ASSERT_TRUE(v >= 0 && v < 50) << seed;
        }
    }
}

TEST(TableRandom, SelectionDrawsEachValueOnce) {
    C3P3Rand::Init(3);
    RandomSelection selection(5);
    selection.FillWithItems(3, 10);
    // Filling with zero items adds nothing. The set ignores draw order but would come out short if
    // a value were drawn twice.
    selection.FillWithItems(0, 10);
    std::set<std::int64_t> drawn;
    for (int k = 0; k < 3; ++k) {
        drawn.insert(selection.GetARandomItemWithRemove(true));
    }
    EXPECT_EQ(drawn, (std::set<std::int64_t>{10, 11, 12}));
    EXPECT_THROW(selection.GetARandomItemWithRemove(true), std::out_of_range);
}

} // namespace
} // namespace tw

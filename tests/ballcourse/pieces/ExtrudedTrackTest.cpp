// The walled track between two poses: its arc-line-arc plan, the short-way twist, the samples and
// sections, and a real ball that runs a descending curve without hopping.

#include "PieceFixture.h"
#include "ballcourse/pieces/ExtudedPathCls.h"

#include <cmath>
#include <numbers>

namespace tw::test {
namespace {

using ExtrudedTracks = PieceFixture;

// The level builders' track: walls 0.08 high, 0.15 clear, 0.04 thick, allowance 0.03 (R 0.145).
std::unique_ptr<ExtudedPathCls> Track(const PosDirRotRef& from, const PosDirRotRef& to, bool cover = false,
                                      float wallHeight = 0.08f) {
    auto track = std::make_unique<ExtudedPathCls>();
    track->SetAllVariables(wallHeight, 0.15f, from, to, 0.04f, "PathFloorMat2", "Clear Plastic", 0.03f, false,
                           false, false, cover);
    return track;
}

TEST_F(ExtrudedTracks, QuarterTurnAndSBendHaveTheirCentres) {
    auto quarter = Track(MakePosDirRot({0, 0, 0}, {1, 0, 0}), MakePosDirRot({2, 0, 1}, {0, 0, 1}));
    ASSERT_TRUE(quarter->AnalyzeAndSetPathV2());
    EXPECT_TRUE(Near(quarter->PLCirc1.PathCenter, {0, 0, 0.145f}, 2e-3f)) << Str(quarter->PLCirc1.PathCenter);
    EXPECT_TRUE(Near(quarter->PLCirc2.PathCenter, {1.855f, 0, 1}, 2e-3f)) << Str(quarter->PLCirc2.PathCenter);
    EXPECT_NEAR(quarter->PLCirc1.PathAngle + quarter->PLCirc2.PathAngle, std::numbers::pi_v<float> / 2,
                2e-3f);

    auto bend = Track(MakePosDirRot({0, 0, 0}, {1, 0, 0}), MakePosDirRot({2, 0, 0.5f}, {1, 0, 0}));
    ASSERT_TRUE(bend->AnalyzeAndSetPathV2());
    EXPECT_TRUE(Near(bend->PLCirc1.PathCenter, {0, 0, 0.145f}, 2e-3f));
    EXPECT_TRUE(Near(bend->PLCirc2.PathCenter, {2, 0, 0.355f}, 2e-3f));
    EXPECT_NEAR(bend->PLCirc1.PathAngle, bend->PLCirc2.PathAngle, 1e-3f);
    // Every sample lies within one step of the next, and the last sits on the exit.
    for (std::size_t j = 1; j < bend->PathPDRs.size(); ++j) {
        EXPECT_LE(Vec3::Distance(bend->PathPDRs[j - 1]->Position, bend->PathPDRs[j]->Position), 0.1f + 1e-4f);
    }
    EXPECT_EQ(bend->PathPDRs.back()->Position, Vec3(2, 0, 0.5f));
}

TEST_F(ExtrudedTracks, PosesOnOneLineGetAStraightTrack) {
    auto from = MakePosDirRot({0, 1, 0}, {0, 0, 2});
    auto to = MakePosDirRot({0, 1, 1.05f}, {0, 0, 1});
    auto track = Track(from, to);
    ASSERT_TRUE(track->AnalyzeAndSetPathV2());
    EXPECT_EQ(track->NoOfPDRsCreated, 12);
    EXPECT_NEAR(track->TotalPathLength, 1.05f, 1e-5f);
    for (const PosDirRotRef& pose : track->PathPDRs) {
        EXPECT_NEAR(pose->Position.x, 0.0f, 1e-6f);
        EXPECT_NEAR(pose->Position.y, 1.0f, 1e-6f);
    }
    ASSERT_TRUE(track->O3dFloor);
    // The floor is 0.23 wide, 0.04 thick and runs the whole length.
    const Bounds floor = MeshOf(track->O3dFloor).bounds();
    EXPECT_TRUE(Near(floor.Min(), {-0.115f, 0.96f, 0}, 1e-5f)) << Str(floor.Min());
    EXPECT_TRUE(Near(floor.Max(), {0.115f, 1, 1.05f}, 1e-5f)) << Str(floor.Max());
    // The shared entry pose is the first sample and now has a unit direction; the exit is untouched.
    EXPECT_EQ(track->PathPDRs.front(), from);
    EXPECT_EQ(from->Direction, Vec3(0, 0, 1));
    EXPECT_NE(track->PathPDRs.back(), to);
    EXPECT_EQ(to->Direction, Vec3(0, 0, 1));

    // Facing each other, or one behind the other, is no line to run: nothing is built.
    auto facing = Track(MakePosDirRot({0, 0, 0}, {0, 0, 1}), MakePosDirRot({0, 0, 1}, {0, 0, -1}));
    EXPECT_FALSE(facing->AnalyzeAndSetPathV2());
    EXPECT_FALSE(facing->O3dFloor);
    EXPECT_FALSE(facing->O3dLWall);
    EXPECT_EQ(facing->NoOfPDRsCreated, 0);
    EXPECT_FALSE(ArcLineArcPlanner::Straight(*MakePosDirRot({0, 0, 0}, {0, 0, 1}),
                                             *MakePosDirRot({0, 0, 1}, {0, 0, -1})));
    EXPECT_FALSE(ArcLineArcPlanner::Straight(*MakePosDirRot({0, 0, 0}, {0, 0, 1}),
                                             *MakePosDirRot({0, 0, -1}, {0, 0, 1})));
    EXPECT_FALSE(ArcLineArcPlanner::Straight(*MakePosDirRot({0, 0, 0}, {0, 0, 1}),
                                             *MakePosDirRot({0.1f, 0, 1}, {0, 0, 1})));
}

TEST_F(ExtrudedTracks, TwistTakesTheShortWay) {
    const float pi = 3.1415927f;
    EXPECT_NEAR(ExtudedPathCls::ShortestTwist(6.0f, 0.1f), 0.3831853f, 1e-5f);
    EXPECT_NEAR(ExtudedPathCls::ShortestTwist(0.1f, 6.0f), -0.3831853f, 1e-5f);
    EXPECT_EQ(ExtudedPathCls::ShortestTwist(0.0f, pi), pi);
    EXPECT_EQ(ExtudedPathCls::ShortestTwist(pi, 0.0f), -pi);
    EXPECT_NEAR(ExtudedPathCls::ShortestTwist(0.0f, 4 * pi + 0.5f), 0.5f, 1e-5f);

    // The roll grows evenly and ends at the entry's roll plus the twist; no straight step twists
    // more than a quarter of a half turn.
    auto track = Track(MakePosDirRot({0, 0, 0}, {1, 0, 0}, 6.0f), MakePosDirRot({1, 0, 0}, {1, 0, 0}, 0.1f));
    ASSERT_TRUE(track->AnalyzeAndSetPathV2());
    EXPECT_NEAR(track->PathPDRs.back()->RotationAngle, 6.0f + 0.3831853f, 1e-4f);
    for (std::size_t j = 1; j < track->PathPDRs.size(); ++j) {
        EXPECT_LE(track->PathPDRs[j]->RotationAngle - track->PathPDRs[j - 1]->RotationAngle, 0.7853982f);
    }
}

TEST_F(ExtrudedTracks, CoverRaisesLowWalls) {
    struct Case {
        bool cover;
        float asked;
        float built;
    };
    for (const Case c : {Case{true, 0.08f, 0.3f}, Case{true, 0.25f, 0.25f}, Case{false, 0.08f, 0.08f}}) {
        auto track =
            Track(MakePosDirRot({0, 0, 0}, {1, 0, 0}), MakePosDirRot({1, 0, 0}, {1, 0, 0}), c.cover, c.asked);
        EXPECT_EQ(track->WallHt, c.built);
        ASSERT_TRUE(track->AnalyzeAndSetPathV2());
        EXPECT_EQ(bool(track->CoverGO), c.cover);
        EXPECT_NEAR(MeshOf(track->O3dLWall).bounds().Max().y, c.built, 1e-5f);
    }
}

TEST_F(ExtrudedTracks, BallRunsADescendingCurveWithoutHopping) {
    auto from = MakePosDirRot({0, 1, 0}, {1, -0.1f, 0});
    auto to = MakePosDirRot({2, 0.7f, 1.2f}, {0, -0.1f, 1});
    auto track = Track(from, to);
    ASSERT_TRUE(track->AnalyzeAndSetPathV2());
    auto ball = Ball({0.05f, 1 + BallRadius + 0.002f, 0});
    auto body = ball->GetComponent<Rigidbody>();
    const Vec3 exitDir = to->Direction.normalized();
    float worstRise = 0.0f;
    bool arrived = false;
    for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
        Frames(1);
        if (frame > 30) {
            worstRise = std::max(worstRise, body->velocity().y);
        }
        ASSERT_GT(ball->position().y, 0.5f) << "the ball fell off the track";
        arrived = Vec3::Dot(ball->position() - to->Position, exitDir) > 0.0f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_LT(worstRise, 0.05f) << "the ball hopped";
    EXPECT_LT(Vec3::Distance(ball->position(), to->Position), 0.15f);
}

} // namespace
} // namespace tw::test

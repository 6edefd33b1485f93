// The walled sliding box: its spike rows, gap and exit, its covers, stoppers at several headings,
// and the real ball carried along the channel under the held press and thrown out on release.

#include "PieceFixture.h"
#include "ballcourse/pieces/BoxHorizontalObstacle.h"
#include "ballcourse/shell/BoxMovementScr.h"

namespace tw::test {
namespace {

using SlidingBoxes = PieceFixture;

std::shared_ptr<BoxHorizontalObstacle> Walled(Vec3 heading, float L, int outMode, bool topCover,
                                              bool release = false) {
    auto box = std::make_shared<BoxHorizontalObstacle>();
    box->Define(PosDir({0, 0.3f, 0}, heading), 0.0f, 0.15f, L, 2, outMode, 2.5f, 0.5f, 0.02f, 0.3f,
                BoxMovementScr::PressDriven, 0.15f, false, false, release, 0.0f, 0.0f, true, topCover, true);
    return box;
}

TEST_F(SlidingBoxes, GapSplitsTheSpikeBedAndTheBallLeavesThroughIt) {
    auto box = Walled({0, 0, 1}, 4.0f, 1, true);
    EXPECT_EQ(box->NoOfSpikes1, 14);
    EXPECT_EQ(box->NoOfSpikes2, 8);
    ASSERT_EQ(box->Spikes1.size(), 14u);
    ASSERT_EQ(box->Spikes2.size(), 8u);
    EXPECT_NEAR(box->Spikes1.front()->InPDR->Position.z, 0.15f, 1e-5f);
    EXPECT_NEAR(box->Spikes1.back()->OutPDR->Position.z, 2.25f, 1e-4f);
    EXPECT_NEAR(box->Spikes2.front()->InPDR->Position.z, 2.75f, 1e-4f) << "exactly OW past row 1";
    EXPECT_NEAR(box->Spikes2.back()->OutPDR->Position.z, 3.95f, 1e-4f);
    EXPECT_NEAR(box->Spikes1.front()->InPDR->Position.y, 0.06f, 1e-5f);
    EXPECT_TRUE(Near(box->OutPDR->Position, {0, 0, 2.5f}, 1e-5f)) << "in the gap at the bottom level";
    ASSERT_TRUE(box->LowerCoverGO);
    EXPECT_FALSE(box->LowerCoverGO2);
    EXPECT_NEAR(MeshOf(box->TopCoverGO).bounds().Min().z, 0.0f, 1e-4f);
    // The channel between the clear walls is W wide.
    EXPECT_NEAR(MeshOf(box->RCover).bounds().Min().x, 0.075f, 1e-4f);
    EXPECT_NEAR(MeshOf(box->LCover).bounds().Max().x, -0.075f, 1e-4f);
}

TEST_F(SlidingBoxes, StoppersAndCoversFollowTheTravelAxis) {
    for (const Vec3 heading : {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        auto box = Walled(heading, 0.90000004f, 2, false);
        EXPECT_EQ(box->NoOfSpikes1, 6);
        EXPECT_TRUE(box->Spikes2.empty());
        const Vec3 start(0, 0.3f, 0);
        EXPECT_TRUE(Near(box->BxJ->BoxGO->position(), start, 1e-5f)) << Str(heading);
        EXPECT_TRUE(Near(box->BxJ->BoxGO->right(), heading, 1e-5f));
        EXPECT_TRUE(Near(box->SStopperGO->position(), start - 0.105f * heading, 1e-5f));
        EXPECT_TRUE(Near(box->EStopperGO->position(), start + (0.90000004f + 0.105f) * heading, 1e-5f));
        EXPECT_TRUE(Near(box->EStopperGO->right(), heading, 1e-5f));
        EXPECT_EQ(box->EStopperGO->layer(), 11);
        EXPECT_TRUE(Near(box->BxJ->BScr->BumperForce, {0, 2000, 0}, 0.01f));
        EXPECT_TRUE(Near(box->OutPDR->Position, start + 0.90000004f * heading - Vec3(0, 0.1f, 0), 1e-5f));
        // Without a top cover the first 0.4 stay open.
        float opening = 1.0f;
        for (const Vec3 v : MeshOf(box->TopCoverGO).vertices()) {
            opening = std::min(opening, Vec3::Dot(v, heading));
        }
        EXPECT_NEAR(opening, 0.4f, 1e-4f);
        box->DeleteGOs();
        Frames(1);
        EXPECT_FALSE(box->RCover);
        EXPECT_FALSE(box->BxJ->BoxGO);
        EXPECT_FALSE(box->Spikes1.front()->SpikesGO);
        EXPECT_FALSE(box->EStopperGO);
    }
}

TEST_F(SlidingBoxes, HeldPressCarriesTheBallAlongAndReleaseThrowsItOut) {
    auto box = Walled({0, 0, 1}, 0.90000004f, 2, true, true);
    auto ball = Ball(box->BxJ->BallCenterPt->position());
    auto deaths = ball->AddComponent<DeadlyContacts>();
    GameSeconds(0.5f);
    PressKey();
    GameSeconds(3.0f);
    const Vec3 carried = box->BxJ->BoxGO->position();
    EXPECT_GT(carried.z, 0.8f) << "driven to the far end";
    EXPECT_NEAR(carried.y, 0.3f, 1e-4f);
    EXPECT_NEAR(ball->position().z, carried.z, 0.06f) << "the ball rode in the box";
    EXPECT_EQ(deaths->count, 0) << "carried clear of the spikes";
    const float rest = ball->position().y;
    ReleaseKey();
    EXPECT_GT(Apex(ball, 0.5f) - rest, 0.2f) << "thrown out on release";
}

} // namespace
} // namespace tw::test

// The walled sliding box: its spike rows, gap and exit, its covers, stoppers at several headings,
// and the real ball carried along the channel under the held press and thrown out on release.

#include "PieceFixture.h"
#include "ballcourse/pieces/BoxHorizontalObstacle.h"
#include "ballcourse/shell/BoxMovementScr.h"

#include <cmath>

namespace tw::test {
namespace {

using SlidingBoxes = PieceFixture;

// The box starts on the y axis at height 0.3, so the travelled distance reads straight off a
// position as its component along the heading. L is the run length. With outMode 1 the exit lies
// in a gap between two spike rows, and with 2 it lies at the far end.
std::shared_ptr<BoxHorizontalObstacle> Walled(Vec3 heading, float L, int outMode, bool topCover,
                                              bool release = false) {
    auto box = std::make_shared<BoxHorizontalObstacle>();
    box->Define(PosDir({0, 0.3f, 0}, heading), 0.0f, 0.15f, L, 2, outMode, 2.5f, 0.5f, 0.02f, 0.3f,
                BoxMovementScr::PressDriven, 0.15f, false, false, release, 0.0f, 0.0f, true, topCover, true);
    return box;
}

// Worked along z: row 1 holds 14 spikes of 0.15 from 0.15 to 2.25, the 0.5 gap centred on 2.5 runs
// to 2.75, and row 2 holds 8 more up to 3.95. The last 0.05 of the 4.0 run is too short for
// another spike.
TEST_F(SlidingBoxes, GapSplitsTheSpikeBedAndTheBallLeavesThroughIt) {
    auto box = Walled({0, 0, 1}, 4.0f, 1, true);
    EXPECT_EQ(box->NoOfSpikes1, 14);
    EXPECT_EQ(box->NoOfSpikes2, 8);
    // The sizes are asserted, not just expected, because front() and back() on an empty row would
    // be undefined.
    ASSERT_EQ(box->Spikes1.size(), 14u);
    ASSERT_EQ(box->Spikes2.size(), 8u);
    EXPECT_NEAR(box->Spikes1.front()->InPDR->Position.z, 0.15f, 1e-5f);
    EXPECT_NEAR(box->Spikes1.back()->OutPDR->Position.z, 2.25f, 1e-4f);
    EXPECT_NEAR(box->Spikes2.front()->InPDR->Position.z, 2.75f, 1e-4f) << "exactly OW past row 1";
    EXPECT_NEAR(box->Spikes2.back()->OutPDR->Position.z, 3.95f, 1e-4f);
    EXPECT_NEAR(box->Spikes1.front()->InPDR->Position.y, 0.06f, 1e-5f);
    // With outMode 1 the exit drops to height 0, not to just under the box as it does with outMode
    // 2.
    EXPECT_TRUE(Near(box->OutPDR->Position, {0, 0, 2.5f}, 1e-5f)) << "in the gap at the bottom level";
    ASSERT_TRUE(box->LowerCoverGO);
    EXPECT_FALSE(box->LowerCoverGO2);
    // With topCover set the cover begins at the very start of the run. The next test checks the
    // other case, where it begins at 0.4.
    EXPECT_NEAR(MeshOf(box->TopCoverGO).bounds().Min().z, 0.0f, 1e-4f);
    // The channel between the clear walls is W wide.
    EXPECT_NEAR(MeshOf(box->RCover).bounds().Min().x, 0.075f, 1e-4f);
    EXPECT_NEAR(MeshOf(box->LCover).bounds().Max().x, -0.075f, 1e-4f);
}

// Each expected position is built from the heading, so an offset that works on one axis alone
// fails on the diagonal. The run of 0.90000004 is six spikes of 0.15, and with the exit at the end
// they form a single row.
TEST_F(SlidingBoxes, StoppersAndCoversFollowTheTravelAxis) {
    for (const Vec3 heading : {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1).normalized()}) {
        auto box = Walled(heading, 0.90000004f, 2, false);
        EXPECT_EQ(box->NoOfSpikes1, 6);
        EXPECT_TRUE(box->Spikes2.empty());
        const Vec3 start(0, 0.3f, 0);
        EXPECT_TRUE(Near(box->BxJ->BoxGO->position(), start, 1e-5f)) << Str(heading);
        EXPECT_TRUE(Near(box->BxJ->BoxGO->right(), heading, 1e-5f));
        // Each stopper stands 0.105 beyond its end of the run: one at -0.105 and the other at
        // 1.005 along the heading.
        EXPECT_TRUE(Near(box->SStopperGO->position(), start - 0.105f * heading, 1e-5f));
        EXPECT_TRUE(Near(box->EStopperGO->position(), start + (0.90000004f + 0.105f) * heading, 1e-5f));
        EXPECT_TRUE(Near(box->EStopperGO->right(), heading, 1e-5f));
        EXPECT_EQ(box->EStopperGO->layer(), 11);
        // The bumper force points straight up whatever the heading is.
        EXPECT_TRUE(Near(box->BxJ->BScr->BumperForce, {0, 2000, 0}, 0.01f));
        // The exit is at the full run length but 0.1 below the box's start, so at height 0.2.
        EXPECT_TRUE(Near(box->OutPDR->Position, start + 0.90000004f * heading - Vec3(0, 0.1f, 0), 1e-5f));
        // Without a top cover the first 0.4 stay open.
        float opening = 1.0f;
        // The smallest projection onto the heading is where the cover begins. Unlike the
        // axis-aligned bounds, this also works for the diagonal heading.
        for (const Vec3 v : MeshOf(box->TopCoverGO).vertices()) {
            opening = std::min(opening, Vec3::Dot(v, heading));
        }
        EXPECT_NEAR(opening, 0.4f, 1e-4f);
        // Each pass builds at the same start point, so the box has to go before the next heading.
        // One frame is stepped before the references are expected to read empty.
        box->DeleteGOs();
        Frames(1);
        EXPECT_FALSE(box->RCover);
        EXPECT_FALSE(box->BxJ->BoxGO);
        EXPECT_FALSE(box->Spikes1.front()->SpikesGO);
        EXPECT_FALSE(box->EStopperGO);
    }
}

// The release flag is switched on here. The order matters: the ball settles in the box, the key is
// held for the whole ride, and it is let go after the box has reached the far end.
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
    // The box also moves if the ball has been left behind, so the ball's own position is compared
    // with it.
    EXPECT_NEAR(ball->position().z, carried.z, 0.06f) << "the ball rode in the box";
    EXPECT_EQ(deaths->count, 0) << "carried clear of the spikes";
    // The resting height is taken before the key goes up, because the throw is measured as the
    // rise above it.
    const float rest = ball->position().y;
    ReleaseKey();
    EXPECT_GT(Apex(ball, 0.5f) - rest, 0.2f) << "thrown out on release";
}

// Same start, width and run as the walled box, but the exits come from a list of reservations,
// which decides both the hole in the spikes and how far the box travels.
std::shared_ptr<BoxHorizontalObstacleV2> WallLess(Vec3 heading, const ExitPreferencesClass& exits) {
    auto box = std::make_shared<BoxHorizontalObstacleV2>();
    box->Define(PosDir({0, 0.3f, 0}, heading), 0.0f, 0.15f, 0.90000004f, 2, 2, exits, 0.0f, 0.0f, 0.02f, 0.3f,
                BoxMovementScr::PressDriven, 0.15f, true, 0.0f, 0.0f, true);
    return box;
}

// Two reservations are compared: one beside the rail, which opens a hole in the spike bed, and one
// at the end, which leaves the bed whole and lengthens the travel.
TEST_F(SlidingBoxes, WallLessBoxTakesItsHoleAndTravelFromTheReservations) {
    ExitPreferencesClass lower;
    lower.AddExitPreference(1, 2, nullptr, nullptr);
    auto holed = WallLess({0, 0, 1}, lower);
    // The run has six steps of 0.15. Counting from 0, spikes fill steps 0 and 1 up to 0.3, the
    // hole takes 0.3 to 0.6, and spikes fill steps 4 and 5.
    ASSERT_EQ(holed->Spikes1.size(), 2u);
    ASSERT_EQ(holed->Spikes2.size(), 2u);
    EXPECT_NEAR(holed->Spikes2.front()->InPDR->Position.z, 0.6f, 1e-5f) << "the hole spans steps 2 and 3";
    EXPECT_FALSE(holed->Spikes1.front()->SpikeMovScrRef) << "a still bed";
    EXPECT_NEAR(holed->EStopperGO->position().z, 0.90000004f + 0.105f, 1e-5f);
    for (const auto& rail : {holed->StopperGuideRight, holed->StopperGuildeLeft}) {
        EXPECT_TRUE(Near(rail->right(), {0, 0, 1}, 1e-5f));
        EXPECT_NEAR(std::fabs(rail->position().x), 0.105f, 1e-5f);
        // Each rail is the run plus 0.105 at either end, so it reaches from one stopper to the
        // other.
        EXPECT_NEAR(rail->localScale().x, 0.90000004f + 0.21f, 1e-5f);
    }
    EXPECT_NEAR(holed->StopperGuideRight->position().x, -0.105f, 1e-5f) << "on the side axis";
    // This mesh is measured in its own axes, where x runs along the travel although the box heads
    // along z. The x size adds 0.14 ahead, 0.075 + 0.02 behind and a 0.01 band, which makes 0.245.
    const Bounds start = MeshOf(holed->SWalls).bounds();
    EXPECT_NEAR(start.Size().y, 0.5f, 1e-4f) << "0.5 high";
    EXPECT_NEAR(start.Size().x, 0.14f + 0.095f + 0.01f, 1e-4f)
        << "0.14 ahead of the box centre, 0.02 behind its end";
    EXPECT_NEAR(start.Size().z, 0.17f + 2 * 0.01f, 1e-4f) << "0.085 to either side, the band outside";

    ExitPreferencesClass end;
    end.AddExitPreference(3, 6, nullptr, nullptr);
    auto through = WallLess({-1, 0, 0}, end);
    // A reservation at the end needs no hole, so all six steps keep their spikes in the first row.
    EXPECT_EQ(through->Spikes1.size(), 6u);
    EXPECT_TRUE(through->Spikes2.empty());
    // The 0.075 is half the box's width of 0.15, so the box stops centred at 0.975 along its
    // heading.
    EXPECT_TRUE(Near(through->BxJ->BoxGO->GetComponent<BoxMovementScr>()->EndPosition,
                     {-(0.90000004f + 0.075f), 0.3f, 0}, 1e-5f))
        << "travels 0.075 past the end";
    EXPECT_TRUE(Near(through->OutPDR->Position, {-(0.90000004f + 0.075f), 0.2f, 0}, 1e-5f));
    holed->DeleteGOs();
    Frames(1);
    EXPECT_FALSE(holed->SWalls);
    EXPECT_FALSE(holed->StopperGuildeLeft);
    EXPECT_FALSE(holed->BxJ->BoxGO);
}

// A diagonal heading shows drift that a run along one axis could hide. The position is split into
// a part along the heading and a part across it, and neither direction has a y component, so the
// box's height drops out.
TEST_F(SlidingBoxes, WallLessBoxCarriesTheBallInLine) {
    ExitPreferencesClass end;
    end.AddExitPreference(3, 6, nullptr, nullptr);
    auto box = WallLess(Vec3(1, 0, 1).normalized(), end);
    auto ball = Ball(box->BxJ->BallCenterPt->position());
    auto deaths = ball->AddComponent<DeadlyContacts>();
    GameSeconds(0.3f);
    PressKey();
    GameSeconds(3.0f);
    const Vec3 at = box->BxJ->BoxGO->position();
    const Vec3 heading = Vec3(1, 0, 1).normalized();
    // The travel ends at 0.975, so the bound of 0.85 leaves some slack while still requiring
    // nearly the whole run.
    EXPECT_GT(Vec3::Dot(at, heading), 0.85f) << Str(at);
    EXPECT_LT(std::fabs(Vec3::Dot(at, Vec3(1, 0, -1).normalized())), 0.01f) << "on its line";
    EXPECT_LT(Vec3::Distance(ball->position(), box->BxJ->BallCenterPt->position()), 0.1f);
    EXPECT_EQ(deaths->count, 0);
}

} // namespace
} // namespace tw::test

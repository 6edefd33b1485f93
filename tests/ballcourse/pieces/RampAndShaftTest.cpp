// The side-bump ramp and the fall shaft: their frames and hand-offs, and the real ball under real
// physics and real presses.

#include "PieceFixture.h"
#include "ballcourse/pieces/FallMVCatch.h"
#include "ballcourse/pieces/SideBumpRamp.h"

#include <cmath>
#include <vector>

namespace tw::test {
namespace {

using RampAndShaft = PieceFixture;

PosDirRotRef Pose(Vec3 position, Vec3 direction) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    return pose;
}

TEST_F(RampAndShaft, ShaftFrameWallsAndHandOff) {
    FallMVCatch shaft;
    shaft.Define(*Pose({1, 2, 3}, {1, 0, 0}), 3, false, "MovingWallMat");
    EXPECT_TRUE(Near(shaft.MWInPt, {1.2f, 1.4f, 3}, 1e-6f));
    EXPECT_TRUE(Near(shaft.BWall->position(), {1, 1.5f, 3}, 1e-6f)) << "0.4 to 0.6 below the entry";
    EXPECT_NEAR(shaft.BWall->localScale().y, 0.2f, 1e-6f);
    EXPECT_TRUE(Near(shaft.Spikes->InPDR->Position, {1.18f, 1.4f, 3}, 1e-6f));
    EXPECT_TRUE(Near(shaft.Spikes->InPDR->Direction, {-1, 0, 0}, 1e-6f))
        << "the spikes run back under the shaft";
    EXPECT_EQ(shaft.OutPDR, shaft.WMC->OutPDR);
    EXPECT_TRUE(Near(shaft.WMC->InPDR->Position, {1.2f, 1.8f, 3}, 1e-6f)) << "the catcher raises its entry";

    FallMVCatch side;
    side.Define(*Pose({0, 0, 0}, {1, 0, 0}), 1, false, "Blue");
    EXPECT_TRUE(Near(side.BumpAx.XX, {0, 0, 1}, 1e-6f));
    EXPECT_TRUE(Near(side.BumpAx.ZZ, {-1, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(side.MWInPt, {0.1f, 0, 0.1f}, 1e-6f)) << "0.1 ahead of the entry and 0.1 along XX";
    EXPECT_TRUE(Near(side.RWall->position(), {0.01f, -0.03f, 0.03f}, 1e-6f))
        << "the lip on the arrival side, 0.09 behind the catcher's entry";
    EXPECT_NEAR(side.RWall->localScale().y, 0.02f, 1e-6f);
    EXPECT_NEAR(side.LWall->localScale().y, 1.0f, 1e-6f);
}

// The ball rolls off a floor into the shaft. Without a press it lands on the spikes; a press held
// while it falls opens the catcher's door and it leaves through the out chute.
TEST_F(RampAndShaft, TimedPressTakesTheBallThroughTheShaft) {
    struct Outcome {
        bool out = false;
        int deadly = 0;
        int edgeFrame = -1;
    };
    const auto run = [&](float speed, int pressFrame) {
        auto floor = SceneObject::Create("Floor");
        floor->SetPosition({-0.5f, 0.95f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.15f});
        FallMVCatch shaft;
        shaft.Define(*Pose({0, 1, 0}, {1, 0, 0}), 3, false, "MovingWallMat");
        auto ball = Ball({-0.3f, 1.05f, 0});
        ball->GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
        const Ref<DeadlyContacts> deadly = ball->AddComponent<DeadlyContacts>();
        Outcome outcome;
        const Vec3 exit = shaft.OutPDR->Position + Vec3(0, BallRadius, 0);
        for (int frame = 0; frame < 300; ++frame) {
            if (frame == pressFrame) {
                PressKey();
            }
            if (frame == pressFrame + 60) {
                ReleaseKey();
            }
            Frames(1);
            if (outcome.edgeFrame < 0 && ball->position().x > 0.0f) {
                outcome.edgeFrame = frame;
            }
            outcome.out = outcome.out || Vec3::Distance(ball->position(), exit) < 0.05f;
        }
        outcome.deadly = deadly->count;
        ReleaseKey();
        SceneObject::Destroy(ball);
        SceneObject::Destroy(floor);
        shaft.WMC->DeleteGOs();
        shaft.Spikes->DeleteGOs();
        for (const auto& wall : {shaft.FWall, shaft.BWall, shaft.LWall, shaft.RWall}) {
            SceneObject::Destroy(wall);
        }
        Frames(1);
        return outcome;
    };

    for (const float speed : {0.6f, 1.0f}) {
        const Outcome idle = run(speed, -1);
        EXPECT_FALSE(idle.out) << speed;
        EXPECT_GT(idle.deadly, 0) << "no press: the spikes kill it, speed " << speed;
        int first = -1;
        int last = -1;
        for (int press = 0; press < 60; press += 2) {
            const Outcome pressed = run(speed, press);
            if (pressed.out) {
                EXPECT_EQ(pressed.deadly, 0) << "a ball let through is alive";
                first = first < 0 ? press : first;
                last = press;
            }
        }
        ASSERT_GE(first, 0) << "some press takes the ball through at speed " << speed;
        RecordProperty("window_speed_" + std::to_string(static_cast<int>(speed * 10)),
                       std::to_string(first - idle.edgeFrame) + ".." + std::to_string(last - idle.edgeFrame));
        EXPECT_GE(last - first, 10) << "the window spans several frames";
    }
}

// Follows the ball every physics step: its top speed along an axis and where it went.
class StepTrack final : public ComponentOf<StepTrack> {
public:
    void FixedUpdate() override {
        const Vec3 p = object().position();
        top = std::max(top, Vec3::Dot(object().GetComponent<Rigidbody>()->velocity(), axis));
        path.push_back(p);
    }
    Vec3 axis;
    float top = 0.0f;
    std::vector<Vec3> path;
};

std::shared_ptr<SideBumpRamp> Ramp(int outType, const PosDirRotRef& end, float x = 0.0f) {
    auto ramp = std::make_shared<SideBumpRamp>();
    ramp->PreAssignVariables(Pose({x, 0.5f, 0}, {1, 0, 0}), 1, 0.19f, outType, 1, 1.0f, end, 0.1f);
    ramp->Define("MovingWallMat");
    return ramp;
}

TEST_F(RampAndShaft, RampTopsHandOnTheirExits) {
    auto end = Pose({0.075f, 0.8f, -1.5f}, {0, 0, -1});
    const auto covered = Ramp(3, end);
    EXPECT_TRUE(Near(covered->SBA->AxisBumper.XX, {0, 0, -1}, 1e-6f)) << "entry +x, mode 1: kick toward -z";
    EXPECT_NE(covered->OutPDR, end);
    EXPECT_EQ(covered->OutPDR->Position, end->Position);
    EXPECT_FALSE(covered->WMC);
    EXPECT_TRUE(covered->RampPath->CoverGO);

    const auto catcher = Ramp(1, nullptr);
    EXPECT_EQ(catcher->OutPDR, catcher->WMC->OutPDR);
    const Vec3 E = catcher->RampPath->EPosDirR->Position;
    EXPECT_TRUE(Near(E, catcher->SBA->OutPDR->Position + Vec3(0, 0.5f, -0.5f), 1e-6f));
    EXPECT_NEAR(catcher->RampPath->EPosDirR->Direction.y /
                    std::fabs(catcher->RampPath->EPosDirR->Direction.z),
                2.0f, 1e-5f);
    EXPECT_TRUE(Near(catcher->TopCover->position(), E + Vec3(0, 0.9f, 0), 1e-6f));

    const auto bumper = Ramp(2, nullptr);
    EXPECT_TRUE(Near(bumper->OutPDR->Position, E + Vec3(0, 0.7f, -0.18f), 1e-6f));
    EXPECT_TRUE(Near(bumper->SBAOut->BumpScr->BumperForce, {0, 0, -4000}, 0.01f));
}

// The press kicks the ball at 12 units/s up each ramp; it never passes a wall, floor or cover.
TEST_F(RampAndShaft, KickLaunchesTheBallAtTwelveWithoutTunnelling) {
    for (const int outType : {1, 2, 3}) {
        // Side by side, since every bumper strokes on every press.
        const float x = 2.0f * static_cast<float>(outType);
        auto end = Pose({x + 0.075f, 0.8f, -1.5f}, {0, 0, -1});
        const auto ramp = Ramp(outType, end, x);
        const Vec3 kick = ramp->SBA->AxisBumper.XX;
        auto ball = Ball(ramp->SBA->BumperLoc + Vec3(0, BallRadius + 0.005f, 0) + 0.06f * kick);
        GameSeconds(0.5f);
        const Ref<StepTrack> track = ball->AddComponent<StepTrack>();
        track->axis = kick;
        PressKey();
        Frames(1);
        ReleaseKey();
        Frames(240);
        EXPECT_NEAR(track->top, 12.0f, 0.3f) << outType;
        const Vec3 goal = end->Position + Vec3(0, BallRadius, 0);
        bool passedEnd = false;
        for (const Vec3 p : track->path) {
            if (outType == 3 && p.z < end->Position.z) {
                break; // beyond the covered ramp's end nothing holds it
            }
            EXPECT_LT(std::fabs(p.x - x - 0.075f), 0.03f) << "between the walls, out type " << outType;
            EXPECT_GT(p.y, 0.5f) << "above the floors, out type " << outType;
            EXPECT_LT(p.y, 1.9f) << "below the lid, out type " << outType;
            passedEnd = passedEnd || Vec3::Distance(p, goal) < 0.05f;
            if (outType != 3) {
                EXPECT_GT(p.z, -0.8f) << "held back by the covers at the top, out type " << outType;
            }
        }
        EXPECT_EQ(passedEnd, outType == 3) << "only the covered ramp reaches its end pose";
        SceneObject::Destroy(ball);
        Frames(1);
    }
}

} // namespace
} // namespace tw::test

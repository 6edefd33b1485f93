// The side-bump ramp and the fall shaft: their frames and hand-offs, and the real ball under real
// physics and real presses.

#include "BallRun.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/FallMVCatch.h"
#include "ballcourse/pieces/SideBumpRamp.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "engine/core/Quat.h"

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
    const auto run = [&](Vec3 h, float speed, int pressFrame) {
        const Vec3 edge(0, 1, 0);
        auto floor = SceneObject::Create("Floor");
        floor->SetPosition(edge - 0.5f * h - Vec3(0, 0.05f, 0));
        floor->SetRotation(Quat::FromToRotation(Vec3::Right(), h));
        floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.15f});
        FallMVCatch shaft;
        shaft.Define(*Pose(edge, h), 3, false, "MovingWallMat");
        auto ball = Ball(edge - 0.3f * h + Vec3(0, BallRadius, 0));
        ball->GetComponent<Rigidbody>()->SetVelocity(speed * h);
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
            if (outcome.edgeFrame < 0 && Vec3::Dot(ball->position() - edge, h) > 0.0f) {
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

    struct Case {
        Vec3 heading;
        float speed;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0.6f}, {{0, 0, -1}, 0.6f}, {Vec3(-1, 0, 1).normalized(), 0.6f}, {{1, 0, 0}, 1.0f}};
    for (const Case& c : cases) {
        const Outcome idle = run(c.heading, c.speed, -1);
        EXPECT_FALSE(idle.out) << Str(c.heading);
        EXPECT_GT(idle.deadly, 0) << "no press: the spikes kill it, heading " << Str(c.heading);
        int first = -1;
        int last = -1;
        for (int press = 0; press < 60; press += 2) {
            const Outcome pressed = run(c.heading, c.speed, press);
            if (pressed.out) {
                EXPECT_EQ(pressed.deadly, 0) << "a ball let through is alive";
                first = first < 0 ? press : first;
                last = press;
            }
        }
        ASSERT_GE(first, 0) << "some press takes the ball through, heading " << Str(c.heading);
        EXPECT_GE(last - first, 10) << "the window spans several frames";
        RecordProperty("window_" + Str(c.heading) + "_speed_" +
                           std::to_string(static_cast<int>(c.speed * 10)),
                       std::to_string(first - idle.edgeFrame) + ".." + std::to_string(last - idle.edgeFrame));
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

// A ball rolling in meets the side bumper's plate and waits there; a press from its arrival on
// kicks it up the covered ramp to the ramp's end, for every heading.
TEST_F(RampAndShaft, PressAfterTheBallArrivesCarriesItUpTheCoveredRamp) {
    const Vec3 headings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, Vec3(1, 0, 1).normalized()};
    int n = 0;
    for (const Vec3 h : headings) {
        int first = -1;
        int last = -1;
        for (int press = 0; press <= 120; press += 8) {
            const Vec3 origin(4.0f * static_cast<float>(n++), 0.5f, 0.0f);
            // Entry mode 1 kicks to the left of the heading; the ramp climbs 0.3 over 1.4 that way.
            const Vec3 kick = MiscFunctions::RotateV3AroundPointV3(h, {}, Vec3::Up(), 90.0f);
            auto end = Pose(origin + 0.075f * h - 0.075f * kick + 1.59f * kick + Vec3(0, 0.3f, 0), kick);
            auto ramp = std::make_shared<SideBumpRamp>();
            ramp->PreAssignVariables(Pose(origin, h), 1, 0.19f, 3, 1, 1.0f, end, 0.1f);
            ramp->Define("MovingWallMat");
            auto floor = SceneObject::Create("Floor");
            floor->SetPosition(origin - 0.5f * h - Vec3(0, 0.05f, 0));
            floor->SetRotation(Quat::FromToRotation(Vec3::Right(), h));
            floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.15f});
            auto ball = Ball(origin - 0.4f * h + Vec3(0, BallRadius, 0));
            ball->GetComponent<Rigidbody>()->SetVelocity(0.6f * h);
            const Ref<StepTrack> track = ball->AddComponent<StepTrack>();
            for (int frame = 0; frame < 240; ++frame) {
                if (frame == press) {
                    PressKey();
                }
                if (frame == press + 1) {
                    ReleaseKey();
                }
                Frames(1);
            }
            bool reached = false;
            for (const Vec3 p : track->path) {
                reached = reached || Vec3::Distance(p, end->Position + Vec3(0, BallRadius, 0)) < 0.05f;
            }
            if (reached) {
                first = first < 0 ? press : first;
                last = press;
            }
            SceneObject::Destroy(ball);
            SceneObject::Destroy(floor);
            Frames(1);
        }
        ASSERT_GE(first, 0) << "some press carries the ball up, heading " << Str(h);
        EXPECT_EQ(last, 120) << "a late press still finds the ball waiting, heading " << Str(h);
        RecordProperty("first_winning_press_heading_" + std::to_string(n / 16), std::to_string(first));
    }
}

// The steep ramps' tops. The kick's press also pulls the catcher's wall back while it is held, so
// holding it while the ball flies opens the catcher's mouth; the top bumper needs a second press
// once the ball lies in front of it. Without those the ball falls back onto the spikes.
TEST_F(RampAndShaft, SteepRampTopsPassTheBallOnlyWithTheRightPress) {
    struct Outcome {
        bool through = false;
        bool killed = false;
    };
    int n = 0;
    // hold: frames the kick's press is held; second: frames from the kick's release to a second
    // one-frame press, or -1 for none.
    const auto run = [&](int outType, int hold, int second) {
        const float x = 2.0f * static_cast<float>(n++);
        const auto ramp = Ramp(outType, nullptr, x);
        const Vec3 kick = ramp->SBA->AxisBumper.XX;
        auto ball = Ball(ramp->SBA->BumperLoc + Vec3(0, BallRadius + 0.005f, 0) + 0.06f * kick);
        const Ref<DeadlyContacts> deadly = ball->AddComponent<DeadlyContacts>();
        const Ref<StepTrack> track = ball->AddComponent<StepTrack>();
        GameSeconds(0.5f);
        PressKey();
        Frames(hold);
        ReleaseKey();
        if (second >= 0) {
            Frames(second);
            PressKey();
            Frames(1);
            ReleaseKey();
        }
        Frames(300);
        Outcome outcome;
        const Vec3 out = ramp->OutPDR->Position;
        for (const Vec3 p : track->path) {
            // Beyond the top structure along the kick, at least as high as its exit.
            outcome.through = outcome.through || (Vec3::Dot(p - out, kick) > 0.0f && p.y > out.y - 0.05f);
        }
        outcome.killed = deadly->count > 0;
        SceneObject::Destroy(ball);
        Frames(1);
        return outcome;
    };
    const auto window = [&](int outType, bool holding) {
        int first = -1;
        int last = -1;
        for (int frames = 1; frames <= 46; frames += 3) {
            const Outcome o = holding ? run(outType, frames, -1) : run(outType, 1, frames);
            if (o.through) {
                EXPECT_FALSE(o.killed) << "out type " << outType << ", " << frames << " frames";
                first = first < 0 ? frames : first;
                last = frames;
            }
        }
        return std::to_string(first) + ".." + std::to_string(last);
    };

    const Outcome short1 = run(1, 1, -1);
    EXPECT_FALSE(short1.through);
    EXPECT_TRUE(short1.killed) << "a brief press leaves the catcher shut: the ball falls on the spikes";
    const Outcome single2 = run(2, 1, -1);
    EXPECT_FALSE(single2.through);
    EXPECT_TRUE(single2.killed) << "without the top bumper's press the ball falls on the spikes";

    const std::string hold = window(1, true);
    const std::string second = window(2, false);
    EXPECT_NE(hold, "-1..-1") << "some hold takes the ball through the catcher";
    EXPECT_NE(second, "-1..-1") << "some second press kicks the ball on from the top bumper";
    RecordProperty("catcher_hold_frames", hold);
    RecordProperty("top_bumper_second_press_frames", second);
}

// A shaft right after a stationary bumper, as the random level lays them: the kick throws the ball
// against the shaft's front wall, so it falls past the lip of the fully opened wall. The press that
// kicks must be held while the ball flies and released as it falls (48 to 52 frames later, at any
// start once the ball waits on the disc), when the returning wall takes it on its lip; a tap or a
// press held through the fall leaves it in the shaft.
TEST(RampAndShaftRuns, ShaftAfterAKickCatchesTheBallOnTheReturningWall) {
    const auto build = [] {
        const Vec3 at(0, 3, 0);
        auto bumper = std::make_shared<BumperV2OPS>();
        bumper->Define(nullptr, -10.0f, "Beige", Pose(at, {1, 0, 0}));
        FallMVCatch shaft;
        shaft.Define(*bumper->OutPDR, 3, false, "Blue");
        return UnitLayout{at + Vec3(0.05f, 0.1f, 0), {shaft.OutPDR->Position + Vec3(0, BallRadius, 0)}};
    };
    EXPECT_NE(PlayOnce(build, {}, 600).exit, 0);
    for (const int down : {40, 70, 100}) {
        for (const int held : {6, 24, 80}) {
            EXPECT_NE(PlayOnce(build, {down, held, {}}, 600).exit, 0) << down << "+" << held;
        }
        const RunOutcome caught = PlayOnce(build, {down, 50, {}}, 600);
        EXPECT_EQ(caught.exit, 0) << down << "+50";
        EXPECT_FALSE(caught.died);
    }
}

} // namespace
} // namespace tw::test

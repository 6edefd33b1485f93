// The second track played with the real ball: the ball drops from the curve's end into the pocket
// and waits on its pad, whose press throws it east onto the lower flip platform, swung up by the
// same press, and into the chute and the trough, where the flapper bars its way until the press
// swings it aside; the ball then waits
// on the ramp under the trough's end until a press throws it over the ramp's lip onto the wedge
// and the flights, and at their foot it waits in the groove beside the drum, where a press kicks
// it out onto the catch and on to the finish.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "cadtracks/sections/SecondTrackRun.h"
#include "engine/physics/Rigidbody.h"

#include "tests/support/RoutePresses.h"

#include <string>
#include <vector>

namespace tw::test::cadtrack2 {
namespace {

struct Hold {
    float at;   // game seconds after the start press
    float held; // game seconds
};

// Whether the ball rests in the ramp's hollow against its lip, on the ramp's pad.
bool RestsOnTheRamp(const Rigidbody& ball) {
    const Vec3 p = ball.object().position() - SecondTrackRampOffset;
    return p.x > 43.0f && p.x < 43.4f && p.z > 20.5f && p.z < 20.9f && p.y > -2.3f && p.y < -2.1f &&
           ball.velocity().magnitude() < 0.05f;
}

// Whether the ball rests in the pocket's hollow against its south wall, on the pad.
bool RestsInThePocket(const Rigidbody& ball) {
    const Vec3 p = ball.object().position();
    return p.x > 44.8f && p.x < 45.0f && p.z > 23.38f && p.z < 23.48f && p.y > -0.82f && p.y < -0.75f &&
           ball.velocity().magnitude() < 0.05f;
}

// Whether the ball is in the trough.
bool InTheTrough(Vec3 p) {
    return p.z < 21.6f && p.y < -1.9f && p.y > -2.2f;
}

// Whether the ball is on the terrace between the trough and the ramp.
bool OnTheTerrace(Vec3 p) {
    return p.x > 43.3f && p.x < 43.7f && p.z > 20.6f && p.z < 21.8f && p.y > -2.3f && p.y < -2.0f;
}

// Whether the ball rests in the groove beside the drum.
bool RestsInTheGroove(const Rigidbody& ball) {
    const Vec3 p = ball.object().position() - SecondTrackRunOffset;
    return p.x < 39.2f && p.x > 38.9f && p.z < 20.8f && p.y > -3.4f && ball.velocity().magnitude() < 0.05f;
}

// Whether the ball is still in the groove, resting or not.
bool InTheGroove(Vec3 position) {
    const Vec3 p = position - SecondTrackRunOffset;
    return p.x < 39.25f && p.z < 20.8f && p.y > -3.4f;
}

// Presses made that many frames after the ball has come to rest at each waiting place; -1 for none.
struct Waits {
    int ramp = -1;
    int drum = -1;
};

// The ball comes to rest in the pocket at about 5.0 s; the kick throws it onto the lower platform,
// which the same press holds up until it is let go, about 0.7 s later at the earliest.
constexpr Hold Kick{.at = 5.5f, .held = 1.2f};
// The flapper must be open before the ball reaches it, at about 9.4 s, and stay open until the ball
// is past its hinge; then it rolls over the terrace to the ramp.
constexpr Hold Flapper{.at = 8.6f, .held = 1.2f};
// Frames after the ball has come to rest on the ramp and in the groove at which the route presses.
constexpr Waits Route{.ramp = 20, .drum = 40};
// Frames a pad of the drum takes to come round, 120 degrees at 45 degrees a game second.
constexpr int PadPeriod = 213;
// Three frames, of game time at the course's time scale and as a count.
constexpr float ThreeFrames = 3.0f / 60.0f * 0.75f;
constexpr int ThreeFrameCount = 3;
// Where the ramp's checkpoint stands.
constexpr float RampCheckPointX = 43.16f;

class CadTrack2Route : public CadTrackFixture {
protected:
    // Plays the holds, and taps at the waits as a player who watches the ball does. True when the
    // finish is entered within `seconds`.
    bool Play(const std::vector<Hold>& holds, Waits waits, float seconds = 30.0f) {
        Load("CadTrack2");
        BuildTrack();
        Tap();
        const float start = world.time().time;
        const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
        auto next = holds.begin();
        bool down = false;
        int sinceRamp = -1;
        int sinceGroove = -1;
        terraceFrames = 0;
        while (world.time().time - start < seconds && !world.stats().finished) {
            const float t = world.time().time - start;
            terraceFrames += OnTheTerrace(ball->object().position()) ? 1 : 0;
            if (sinceRamp < 0 && RestsOnTheRamp(*ball)) {
                sinceRamp = 0;
            }
            if (sinceGroove < 0 && RestsInTheGroove(*ball)) {
                sinceGroove = 0;
            }
            if ((sinceRamp >= 0 && sinceRamp++ == waits.ramp) ||
                (sinceGroove >= 0 && sinceGroove++ == waits.drum)) {
                Tap();
                continue;
            }
            if (!down && next != holds.end() && t >= next->at) {
                PressKey();
                down = true;
            } else if (down && t >= next->at + next->held) {
                ReleaseKey();
                down = false;
                ++next;
            }
            Frames(1);
        }
        return world.stats().finished;
    }

    // As a player at the drum: waits until the ball rests in the groove again, presses as the
    // route does and watches the ball for a while.
    void RetryAtTheDrum() {
        const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
        for (int frame = 0; frame < 600 && !RestsInTheGroove(*ball); ++frame) {
            Frames(1);
        }
        Frames(Route.drum);
        Tap();
        GameSeconds(5.0f);
    }

    // Frames of the last play in which the ball was on the terrace.
    int terraceFrames = 0;

    // Puts the ball back at its last checkpoint at rest, as after a death.
    void PutBackAtRest() {
        const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
        checkPoints->TeleportToLastCheckPoint();
        const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
        ball->SetVelocity(Vec3::Zero());
        ball->SetAngularVelocity(Vec3::Zero());
    }
};

TEST_F(CadTrack2Route, KickingFromThePocketHoldingTheFlapperOpenAndPressingAtTheWaitsWinsWithoutADeath) {
    EXPECT_TRUE(Play({Kick, Flapper}, Route));
    EXPECT_EQ(world.stats().deaths, 0);
}

// Three frames early everywhere wins; three frames late at the flapper the ball may come to rest
// against it, and three presses then put it back at the start for a retry.
TEST_F(CadTrack2Route, ThePressesMayComeThreeFramesEarlyOrLateOrBeRetried) {
    EXPECT_TRUE(Play({{Kick.at - ThreeFrames, Kick.held}, {Flapper.at - ThreeFrames, Flapper.held}},
                     {.ramp = Route.ramp - ThreeFrameCount, .drum = Route.drum - ThreeFrameCount}));
    EXPECT_EQ(world.stats().deaths, 0);

    const bool won = Play({{Kick.at + ThreeFrames, Kick.held}, {Flapper.at + ThreeFrames, Flapper.held}},
                          {.ramp = Route.ramp + ThreeFrameCount, .drum = Route.drum + ThreeFrameCount});
    EXPECT_EQ(world.stats().deaths, 0);
    if (won) {
        return;
    }
    const Vec3 start = Ball()->GetComponent<MainBallCheckPointScr>()->LastCheckPoint->position();
    for (int i = 0; i < 3; ++i) {
        Tap();
        Frames(10);
    }
    Frames(2);
    EXPECT_LT(Vec3::SqrMagnitude(Ball()->position() - start), 0.25f) << "put back at the start";
}

// Unpressed, the ball waits in the pocket. The press kicks it east over the hinge line onto the
// lower platform, swung up by the same press, which holds it against the chute's wall until the
// press is let go and drops it into the chute; a tap kicks it straight into the chute, and so does
// a kick made while the ball still swings across the pad, which throws it against the wall's tall
// north end.
TEST_F(CadTrack2Route, ThePocketsPadThrowsTheWaitingBallOntoThePlatformAndIntoTheChute) {
    struct Case {
        std::vector<Hold> holds;
        float seconds;
        const char* where;
    };
    for (const Case& c :
         {Case{{}, 7.0f, "pocket"}, Case{{{Kick.at, 3.0f}}, 7.5f, "platform"}, Case{{Kick}, 9.0f, "trough"},
          Case{{{Kick.at, 0.02f}}, 9.0f, "trough"}, Case{{{3.95f, 1.2f}}, 9.0f, "trough"}}) {
        Play(c.holds, {}, c.seconds);
        const Ref<Rigidbody> body = Ball()->GetComponent<Rigidbody>();
        const Vec3 p = body->object().position();
        const std::string where = c.where;
        const std::string at = std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(p.z);
        EXPECT_EQ(world.stats().deaths, 0) << where;
        if (where == "pocket") {
            EXPECT_TRUE(RestsInThePocket(*body)) << at;
        } else if (where == "platform") {
            EXPECT_NEAR(p.x, 45.51f, 0.02f) << "against the chute's wall: " << at;
            EXPECT_NEAR(p.y, -1.10f, 0.02f) << "on the platform: " << at;
        } else {
            EXPECT_TRUE(InTheTrough(p)) << at;
        }
    }
}

TEST_F(CadTrack2Route, TheClosedFlapperHoldsTheBallInTheTroughUntilThePress) {
    EXPECT_FALSE(Play({Kick}, {}, 14.0f));
    EXPECT_EQ(world.stats().deaths, 0) << "it waits at the flapper";
    const Vec3 ball = Ball()->position();
    EXPECT_NEAR(ball.z, 20.70f, 0.06f) << "by the trough's south wall";
    EXPECT_GT(ball.x, 43.95f) << "east of the tip of the flapper's arm";
}

// Past the flapper the ball rolls north along the terrace and drops onto the ramp. Unpressed, it
// waits there on the pad against the lip, where its checkpoint stands: a ball put back there at
// rest waits for the press, which throws it over the lip, and it wins.
TEST_F(CadTrack2Route, TheBallWaitsOnTheRampWhoseCheckPointStillWins) {
    EXPECT_FALSE(Play({Kick, Flapper}, {}, 20.0f));
    EXPECT_EQ(world.stats().deaths, 0);
    EXPECT_GT(terraceFrames, 60) << "rolled along the terrace";
    const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
    EXPECT_TRUE(RestsOnTheRamp(*ball))
        << "ball at " << ball->object().position().x << ' ' << ball->object().position().y;
    const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
    ASSERT_TRUE(checkPoints->LastCheckPoint);
    ASSERT_NEAR(checkPoints->LastCheckPoint->position().x, RampCheckPointX, 0.01f) << "the ramp's";
    PutBackAtRest();
    GameSeconds(2.0f);
    ASSERT_TRUE(RestsOnTheRamp(*ball));
    Tap();
    GameSeconds(3.0f);
    EXPECT_LT(ball->object().position().x, 42.6f + SecondTrackRampOffset.x)
        << "thrown over the lip onto the flights";
    // On in the groove, the drum's press wins.
    GameSeconds(6.0f);
    ASSERT_TRUE(InTheGroove(ball->object().position())) << "ball at " << ball->object().position().x;
    RetryAtTheDrum();
    EXPECT_TRUE(world.stats().finished);
    EXPECT_EQ(world.stats().deaths, 0);
}

// Unpressed, the ball waits in the groove beside the drum: the panels' rails knock it as they pass
// and it rolls back against the lip.
TEST_F(CadTrack2Route, WithoutThePressAtTheDrumTheBallWaitsInTheGroove) {
    EXPECT_FALSE(Play({Kick, Flapper}, {.ramp = Route.ramp}, 40.0f));
    EXPECT_EQ(world.stats().deaths, 0);
    const Ref<Rigidbody> ball = Ball()->GetComponent<Rigidbody>();
    EXPECT_TRUE(RestsInTheGroove(*ball)) << "ball at " << ball->object().position().x << ' '
                                         << ball->object().position().y << ' ' << ball->object().position().z;
    EXPECT_NEAR(ball->object().position().z, 20.62f + SecondTrackRunOffset.z, 0.08f) << "against the lip";
}

// Pressed at most moments of a pad's period, the pad within reach kicks the waiting ball north out
// of the groove onto the catch, and it finishes. A press made as a rail passes the ball may only
// push it aside in the groove, where it waits for the next press, which wins.
TEST_F(CadTrack2Route, APressAtAnyMomentOfAPadsPeriodWinsOrCanBeRetried) {
    int won = 0;
    for (int delay = 0; delay < PadPeriod; delay += 20) {
        if (Play({Kick, Flapper}, {.ramp = Route.ramp, .drum = delay}, 30.0f)) {
            ++won;
            EXPECT_EQ(world.stats().deaths, 0);
            continue;
        }
        EXPECT_TRUE(InTheGroove(Ball()->position()))
            << "still in the groove after the press " << delay << " frames after rest";
        RetryAtTheDrum();
        EXPECT_TRUE(world.stats().finished) << "retried after the press " << delay << " frames after rest";
        EXPECT_EQ(world.stats().deaths, 0);
    }
    EXPECT_GE(won, 7) << "of 11 moments in a pad's period";
}

// In a landscape and in a portrait window, along the recorded route from the release to the
// finish, the ball stays in the picture, clear of the panels and of the buildings, but for glances.
class CadTrack2View : public CadTrackFixture, public ::testing::WithParamInterface<PictureShape> {};

TEST_P(CadTrack2View, KeepsTheBallInSightFromTheReleaseToTheFinish) {
    constexpr int LongestGlance = 3; // frames: along the recorded route the ball is never out of sight
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/CadTrack2.jsonl");
    ASSERT_FALSE(presses.empty());
    const ScopedScreenSize screen(GetParam());
    Load("CadTrack2");
    const SightRecord record = PlayWatchingTheBall(*this, world, presses, 3000);
    EXPECT_TRUE(world.stats().finished);
    EXPECT_EQ(world.stats().deaths, 0);
    EXPECT_LE(record.longest().frames, LongestGlance)
        << "the longest stretch out of sight: " << record.longest().Describe();
}

INSTANTIATE_TEST_SUITE_P(Shapes, CadTrack2View, ::testing::Values(Landscape, Portrait),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw::test::cadtrack2

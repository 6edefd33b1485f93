// Both tracks played with the real ball: the press pattern of each route wins without a death,
// also made three frames early or late, without a press the ball never finishes, and along the
// route no building hides the ball from the camera for longer than a glance.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace tw::test {
namespace {

// Looks every few frames whether the player can see the ball (in the picture, not behind a
// building), and keeps the longest stretch of game time it stayed out of sight.
class SightWatch {
public:
    SightWatch(const CadTrackFixture& track, const World& world) : track_(track), world_(world) {}
    void operator()() {
        if (++frames_ % Every != 0) {
            return;
        }
        const float now = world_.time().time;
        if (!track_.BallHidden()) {
            hiddenSince_ = -1.0f;
            return;
        }
        if (hiddenSince_ < 0.0f) {
            hiddenSince_ = now;
        }
        longest_ = std::max(longest_, now - hiddenSince_);
    }
    float longest() const { return longest_; }

private:
    static constexpr int Every = 3;
    const CadTrackFixture& track_;
    const World& world_;
    int frames_ = 0;
    float hiddenSince_ = -1.0f;
    float longest_ = 0.0f;
};

// A glance: as long as the ball may stay out of sight, in game seconds.
constexpr float Glance = 0.35f;

class CadTrack1Route : public CadTrackFixture {
protected:
    // Plays from the start press with presses at the given game seconds after it, for at most
    // `seconds`; true when the finish is entered.
    bool Play(std::initializer_list<float> presses, float seconds = 30.0f,
              const std::function<void()>& eachFrame = {}) {
        Load("CadTrack1");
        BuildTrack();
        Tap();
        const float start = world.time().time;
        auto next = presses.begin();
        while (world.time().time - start < seconds && !world.stats().finished) {
            if (next != presses.end() && world.time().time - start >= *next) {
                Tap();
                ++next;
                continue;
            }
            Frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        return world.stats().finished;
    }
};

// The pocket's pad waits under the resting ball; the ramp's pad throws it over the spike bed.
constexpr float PocketPress = 3.9f;
// Pressed within -1 to +6 frames of 8.40 the jump lands; this is the middle of that window.
constexpr float JumpPress = 8.43f;
// Three frames of game time at the course's time scale.
constexpr float ThreeFrames = 3.0f / 60.0f * 0.75f;

TEST_F(CadTrack1Route, ThePressesOfTheRouteWinWithoutADeath) {
    EXPECT_TRUE(Play({PocketPress, JumpPress}));
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack1Route, TheCameraKeepsTheBallInSight) {
    SightWatch sight(*this, world);
    EXPECT_TRUE(Play({PocketPress, JumpPress}, 30.0f, std::ref(sight)));
    EXPECT_LT(sight.longest(), Glance) << "game seconds hidden at a stretch";
}

// From the run-out lane's checkpoint a ball put back at rest still wins: it rolls to the ramp
// more slowly than on the route, and the jump's press comes this long after the put-back.
constexpr float JumpPressFromCheckPoint = 2.7875f;

TEST_F(CadTrack1Route, FromTheRunOutCheckPointABallPutBackAtRestStillWins) {
    Load("CadTrack1");
    BuildTrack();
    Tap();
    const float start = world.time().time;
    GameSeconds(PocketPress);
    Tap();
    GameSeconds(6.5f - (world.time().time - start));
    const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
    ASSERT_TRUE(checkPoints->LastCheckPoint);
    ASSERT_NEAR(checkPoints->LastCheckPoint->position().x, 40.45f, 0.01f)
        << "the run-out lane's, not the start's";
    checkPoints->TeleportToLastCheckPoint();
    Ball()->GetComponent<Rigidbody>()->SetVelocity(Vec3::Zero());
    Ball()->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3::Zero());
    GameSeconds(JumpPressFromCheckPoint);
    Tap();
    GameSeconds(4.0f);
    EXPECT_TRUE(world.stats().finished);
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack1Route, TheJumpStillSucceedsThreeFramesEarly) {
    EXPECT_TRUE(Play({PocketPress, JumpPress - ThreeFrames}));
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack1Route, TheJumpStillSucceedsThreeFramesLate) {
    EXPECT_TRUE(Play({PocketPress, JumpPress + ThreeFrames}));
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack1Route, WithoutAPressTheBallStaysInThePocket) {
    EXPECT_FALSE(Play({}, 20.0f));
    EXPECT_EQ(world.stats().deaths, 0) << "it rests in the pocket, waiting for the press";
}

// The second track: the ball drops from the ledge past the flip platforms into the covered chute
// and the trough, where the flapper bars its way until the press swings it aside; at the end of
// the flights a tap on the wedge throws the ball over the gap.
// The ball crosses this x on the flight before the last wedge, a little before its pad.
constexpr float WedgeApproachX = 39.15f;

struct Hold {
    float at;   // game seconds after the start press
    float held; // game seconds
};

class CadTrack2Route : public CadTrackFixture {
protected:
    // Plays the holds; with jumpTap at 0 or more, also taps that many frames after the ball
    // crosses WedgeApproachX, as a player who watches the ball roll towards the last wedge does.
    bool Play(std::initializer_list<Hold> holds, int jumpTap = -1, float seconds = 30.0f,
              const std::function<void()>& eachFrame = {}) {
        Load("CadTrack2");
        BuildTrack();
        Tap();
        start_ = world.time().time;
        auto next = holds.begin();
        bool down = false;
        int sinceApproach = -1;
        while (world.time().time - start_ < seconds && !world.stats().finished) {
            const float t = world.time().time - start_;
            if (sinceApproach < 0 && Ball()->position().x < WedgeApproachX) {
                sinceApproach = 0;
            }
            if (sinceApproach >= 0 && sinceApproach++ == jumpTap) {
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
            if (eachFrame) {
                eachFrame();
            }
        }
        return world.stats().finished;
    }

private:
    float start_ = 0.0f;
};

// The flapper must be open before the ball reaches it, at about 5.5 s, and stay open until the ball
// is past its hinge.
constexpr Hold Flapper{.at = 5.2f, .held = 0.8f};
// Frames after the ball crosses WedgeApproachX at which the route taps the last wedge's pad.
constexpr int JumpTap = 8;
constexpr int ThreeFrameCount = 3;

TEST_F(CadTrack2Route, HoldingThePressAtTheFlapperAndTappingTheWedgeWinsWithoutADeath) {
    EXPECT_TRUE(Play({Flapper}, JumpTap));
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack2Route, TheCameraKeepsTheBallInSight) {
    SightWatch sight(*this, world);
    EXPECT_TRUE(Play({Flapper}, JumpTap, 30.0f, std::ref(sight)));
    EXPECT_LT(sight.longest(), Glance) << "game seconds hidden at a stretch";
}

TEST_F(CadTrack2Route, ThePressesMayComeThreeFramesEarly) {
    EXPECT_TRUE(Play({{Flapper.at - ThreeFrames, Flapper.held}}, JumpTap - ThreeFrameCount));
    EXPECT_EQ(world.stats().deaths, 0);
}

// Three frames late at the flapper the ball may come to rest against it; three presses then put it
// back at the start for a retry.
TEST_F(CadTrack2Route, ThePressesMayComeThreeFramesLateOrBeRetried) {
    const bool won = Play({{Flapper.at + ThreeFrames, Flapper.held}}, JumpTap + ThreeFrameCount);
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

TEST_F(CadTrack2Route, TheClosedFlapperHoldsTheBallInTheTroughUntilThePress) {
    EXPECT_FALSE(Play({}, -1, 14.0f));
    EXPECT_EQ(world.stats().deaths, 0) << "it waits at the flapper";
    const Vec3 ball = Ball()->position();
    EXPECT_NEAR(ball.z, 20.70f, 0.06f) << "by the trough's south wall";
    EXPECT_GT(ball.x, 43.95f) << "east of the tip of the flapper's arm";
}

// The wedge's checkpoint at the head of the flights: a ball put back there at rest rolls on down
// the flights, and a tap as it rolls over the last wedge's pad carries it into the finish.
// Where the last wedge's pad lies under the ball rolling west.
constexpr float JumpPadX = 39.10f;

TEST_F(CadTrack2Route, FromTheWedgeCheckPointABallPutBackAtRestStillWins) {
    ASSERT_FALSE(Play({Flapper}, -1, 9.5f)) << "on the flights, past the checkpoint";
    const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
    ASSERT_TRUE(checkPoints->LastCheckPoint);
    ASSERT_NEAR(checkPoints->LastCheckPoint->position().x, 43.38f, 0.01f) << "the wedge's, not the start's";
    checkPoints->TeleportToLastCheckPoint();
    Ball()->GetComponent<Rigidbody>()->SetVelocity(Vec3::Zero());
    Ball()->GetComponent<Rigidbody>()->SetAngularVelocity(Vec3::Zero());
    const float putBack = world.time().time;
    while (Ball()->position().x > JumpPadX && world.time().time - putBack < 15.0f) {
        Frames(1);
    }
    Tap();
    GameSeconds(5.0f);
    EXPECT_TRUE(world.stats().finished);
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack2Route, WithoutTheTapOnTheWedgeTheBallFallsIntoTheGap) {
    EXPECT_FALSE(Play({Flapper}, -1, 16.0f));
    EXPECT_GE(world.stats().deaths, 1);
}

} // namespace
} // namespace tw::test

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

// The second track: the press is held while the ball falls from the ledge past the platforms, so
// that the gate lies down as the bridge that catches it.
class CadTrack2Route : public CadTrackFixture {
protected:
    bool Play(float pressAt, float held, float seconds = 20.0f, const std::function<void()>& eachFrame = {}) {
        Load("CadTrack2");
        BuildTrack();
        Tap();
        const float start = world.time().time;
        bool pressed = false;
        while (world.time().time - start < seconds && !world.stats().finished) {
            const float t = world.time().time - start;
            if (!pressed && held > 0.0f && t >= pressAt) {
                PressKey();
                pressed = true;
            }
            if (pressed && t >= pressAt + held) {
                ReleaseKey();
                held = 0.0f;
            }
            Frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        return world.stats().finished;
    }
};

constexpr float BridgePress = 1.82f;
constexpr float BridgeHeld = 0.8f;

TEST_F(CadTrack2Route, HoldingThePressAsTheBallFallsWinsWithoutADeath) {
    EXPECT_TRUE(Play(BridgePress, BridgeHeld));
    EXPECT_EQ(world.stats().deaths, 0);
}

TEST_F(CadTrack2Route, TheCameraKeepsTheBallInSightUnderTheChuteRoof) {
    SightWatch sight(*this, world);
    EXPECT_TRUE(Play(BridgePress, BridgeHeld, 20.0f, std::ref(sight)));
    EXPECT_LT(sight.longest(), Glance) << "game seconds hidden at a stretch";
}

TEST_F(CadTrack2Route, ThePressMayComeThreeFramesEarly) {
    EXPECT_TRUE(Play(BridgePress - ThreeFrames, BridgeHeld));
}

TEST_F(CadTrack2Route, ThePressMayComeThreeFramesLate) {
    EXPECT_TRUE(Play(BridgePress + ThreeFrames, BridgeHeld));
}

TEST_F(CadTrack2Route, WithoutAPressTheBallFallsPastTheGate) {
    EXPECT_FALSE(Play(0.0f, 0.0f, 10.0f));
    EXPECT_GE(world.stats().deaths, 1);
}

} // namespace
} // namespace tw::test

// The first track played with the real ball: the press pattern of its route wins without a death,
// also made three frames early or late, without a press the ball never finishes, and along the
// route no building hides the ball from the camera for longer than a glance.

#include "tests/content/cadtracks/CadTrackFixture.h"

#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "engine/physics/Rigidbody.h"

#include "tests/support/CheckpointMarks.h"
#include "tests/support/RoutePresses.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace tw::test {
namespace {

// The ball is on the ramp after the gutter, rolling towards its pad, once it is past this z there.
constexpr float RampApproachZ = 22.5f;

// The presses of one run, in game seconds after the start press, and in frames after the ball rolls
// onto the ramp.
constexpr float Never = 100.0f;
struct Presses {
    float kick;      // the drum's panel kicks the ball north onto the start flight
    float hollow;    // the stepped run's pad throws the ball resting in its hollow onto the ramp's face
    float pocket;    // the pocket's pad throws the resting ball onto the table's tongue
    float pad;       // the table's second pad hops the ball resting against the tongue's sill over it
    float flipper;   // the second flipper, held, squeezes the ball waiting behind it out south
    int jump;        // the ramp's pad throws the ball over the spike bed
    int missedJumps; // times the ball reaches the ramp before the jump is tapped
};
// A run left to itself after the start press.
constexpr Presses NoPresses{.kick = Never,
                            .hollow = Never,
                            .pocket = Never,
                            .pad = Never,
                            .flipper = Never,
                            .jump = -1,
                            .missedJumps = 0};

// The flippers swing while the press is held: a press of this many frames swings the second one
// far enough to squeeze the waiting ball out. It is the fifth timed press.
constexpr int FlipperHold = 12;
constexpr std::size_t FlipperPress = 4;

// After a death, as a player who watches the ball does, a tap once the put-back ball has rested
// this many frames (in the cradle, the stepped run's hollow, the pocket, against the tongue's sill
// and behind the flipper).
constexpr int RestedFrames = 40;

class CadTrack1Route : public CadTrackFixture {
protected:
    // A press held for FlipperHold frames.
    void HoldPress() {
        PressKey();
        Frames(FlipperHold);
        ReleaseKey();
    }

    // Plays from the start press: taps at the kick, hollow, pocket and pad times, a press held for
    // FlipperHold frames at the flipper's time, and, as a player who watches
    // the ball does, a tap `jump` frames after each time the ball rolls onto the ramp past
    // RampApproachZ, except for the first `missedJumps` times; after a death, a tap each time the
    // ball has rested for RestedFrames, held as at the flipper. True when the finish is entered
    // within `seconds`.
    bool Play(Presses presses, float seconds = 30.0f, const std::function<void()>& eachFrame = {}) {
        Load("CadTrack1");
        BuildTrack();
        Tap();
        const float start = world.time().time;
        auto timed =
            std::vector<float>{presses.kick, presses.hollow, presses.pocket, presses.pad, presses.flipper};
        std::size_t next = 0;
        int approaches = 0;
        int sinceApproach = -1;
        int rested = 0;
        const Ref<Rigidbody> body = Ball()->GetComponent<Rigidbody>();
        while (world.time().time - start < seconds && !world.stats().finished) {
            const Vec3 ball = Ball()->position();
            rested = body->velocity().magnitude() < 0.01f ? rested + 1 : 0;
            if (world.stats().deaths > 0 && rested == RestedFrames) {
                HoldPress(); // held, which also swings the flipper
                continue;
            }
            const bool onRamp = ball.x > 40.9f && ball.y < -3.1f && ball.z > RampApproachZ && ball.z < 22.9f;
            if (sinceApproach < 0 && onRamp) {
                sinceApproach = 0;
                ++approaches;
            } else if (sinceApproach >= 0 && ball.z < 22.0f) {
                sinceApproach = -1; // on its way to the ramp again
            }
            if (next < timed.size() && world.time().time - start >= timed[next]) {
                if (next == FlipperPress) {
                    HoldPress();
                } else {
                    Tap();
                }
                ++next;
                continue;
            }
            if (sinceApproach >= 0 && sinceApproach++ == presses.jump && approaches > presses.missedJumps) {
                Tap();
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

// The ball starts on the turning drum and rides its top panel against the panel's back stop, on
// the pad; the kick lands it on the start flight when tapped from 0.9 to 1.4 s after the start
// (a tap that misses drops it into the cradle north of the drum). The stepped run's pad waits under
// the ball, which comes to rest in the run's hollow about 4.4 s after the start, and the pocket's
// pad under the ball thrown from there, which rests in the pocket about 1.5 s later. The ball the
// pocket throws rests against the tongue's sill about 2.2 s after the throw, and the ball hopped
// over the sill rests behind the second flipper about 4.8 s after the hop; the ramp's pad throws
// the ball over the spike bed when tapped from 15 to 23 frames after the ball rolls past
// RampApproachZ. The route's presses lie inside these windows.
constexpr Presses Route{.kick = 1.1f,
                        .hollow = 4.6f,
                        .pocket = 6.0f,
                        .pad = 8.6f,
                        .flipper = 13.6f,
                        .jump = 20,
                        .missedJumps = 0};
// The start's checkpoint in the cradle, where every ball lost is put back.
constexpr Vec3 CradleCheckPoint(37.926f, -1.315f, 22.428f);

// The flipper table's checkpoint against the tongue's sill, taken on the rail's diagonal.
constexpr Vec3 TableCheckPoint(40.406f, -2.040f, 22.03f);

// Whether the checkpoint last taken is the one at `at`.
bool IsCheckPoint(const Ref<SceneObject>& checkPoint, Vec3 at) {
    return checkPoint && (checkPoint->position() - at).magnitude() < 0.01f;
}
bool InTheCradle(const Ref<SceneObject>& checkPoint) {
    return IsCheckPoint(checkPoint, CradleCheckPoint);
}
// The stepped run's pad, given, lies at the foot of its flight, 0.15 along x by 0.18 along z.
constexpr Vec3 SteppedRunPad(38.986565f, -0.75f, 22.067663f);
bool OnTheSteppedRunsPad(Vec3 ball) {
    return std::abs(ball.x - SteppedRunPad.x) < 0.075f && std::abs(ball.z - SteppedRunPad.z) < 0.09f &&
           std::abs(ball.y - SteppedRunPad.y) < 0.03f;
}
bool InThePocket(Vec3 ball) {
    return ball.x > 39.5f && ball.x < 40.1f && ball.y < -1.7f;
}
// Kicked this soon the ball flies off the drum's south side.
constexpr float TooSoon = 0.4f;
// Thrown out of the cradle, the ball rests in the stepped run's hollow about 3.5 s later, and
// thrown from there, in the pocket about 1.5 s after.
constexpr float CradlePress = 4.0f;
constexpr float CradleHollow = 8.0f;
constexpr float CradlePocket = 10.0f;
constexpr float CradlePad = 12.6f;
constexpr float CradleFlipper = 17.9f;
// Three frames of game time at the course's time scale.
constexpr float ThreeFrames = 3.0f / 60.0f * 0.75f;
constexpr int ThreeFrameCount = 3;

// The flipper table's top, rising 0.08 for each unit along x from the flippers' hinges, and a ball on
// it: on its tongue, under the pocket's throw, east of the tongue's sill to the tray's east wall;
// at rest against the sill, on the table's second pad; behind the second flipper, at rest against
// the rail's nub.
float TableTop(float x) {
    return -2.1055658f + (x - 40.217007f) * 0.08f;
}
bool OnTheTablesTongue(Vec3 ball) {
    return ball.x > 40.40f && ball.x < 40.74f && ball.z > 21.96f && ball.z < 22.35f &&
           std::abs(ball.y - (TableTop(ball.x) + 0.05f)) < 0.01f;
}
bool AgainstTheTonguesSill(Vec3 ball) {
    return std::abs(ball.x - 40.406f) < 0.01f && ball.z > 21.99f && ball.z < 22.25f &&
           std::abs(ball.y - (TableTop(ball.x) + 0.05f)) < 0.01f;
}
bool BehindTheSecondFlipper(Vec3 ball) {
    return std::abs(ball.x - 40.128f) < 0.01f && std::abs(ball.z - 22.97f) < 0.02f &&
           std::abs(ball.y - (TableTop(ball.x) + 0.05f)) < 0.01f;
}
// The tray, south of the tongue.
bool OnTheTray(Vec3 ball) {
    return ball.x > 40.10f && ball.x < 40.74f && ball.z < 21.9f && ball.z > 20.95f && ball.y < -2.2f;
}

// The second pipe's throw lands on the second deck, 0.05 over its top at -0.11, and rolls along it
// into the first deck, which stands up from the tower's front past the second deck's end: the ball
// stops there above the ramp (its speed along x gone), is turned south and drops into the stepped
// run's hollow, where it rests on the pad until the press throws it onto the ramp's face. The
// pocket's press throws it onto the flipper table's tongue, up which it rolls and comes back west
// to rest against the tongue's sill, on the table's second pad, whose press hops it over the sill;
// the table's rail runs it north onto the main surface and behind the second flipper. Held, the
// press swings the flipper, which squeezes the ball out south; the rail turns it back across the
// tongue onto the tray.
TEST_F(CadTrack1Route, ThePressesOfTheRouteWinWithoutADeathOverBothDecksTheSteppedRunAndTheTable) {
    constexpr float DeckBallY = -0.1105875f + 0.05f;
    int framesOnTheDeck = 0;
    bool stoppedAtThePost = false;
    int framesInTheHollow = 0;
    int framesOnTheTongue = 0;
    int framesAgainstTheSill = 0;
    bool overTheSill = false;
    int framesBehindTheFlipper = 0;
    bool onTheTray = false;
    EXPECT_TRUE(Play(Route, 30.0f, [&] {
        const Vec3 ball = Ball()->position();
        const Vec3 velocity = Ball()->GetComponent<Rigidbody>()->velocity();
        if (ball.x > 38.5f && ball.x < 38.9f && std::abs(ball.y - DeckBallY) < 0.005f && velocity.x > 1.5f) {
            ++framesOnTheDeck;
        }
        if (ball.x > 38.85f && ball.x < 39.0f && ball.y > -0.3f && std::abs(velocity.x) < 0.3f &&
            velocity.z < -0.3f) {
            stoppedAtThePost = true;
        }
        if (OnTheSteppedRunsPad(ball) && velocity.magnitude() < 0.01f) {
            ++framesInTheHollow;
        }
        framesOnTheTongue += OnTheTablesTongue(ball) ? 1 : 0;
        framesAgainstTheSill += AgainstTheTonguesSill(ball) && velocity.magnitude() < 0.01f ? 1 : 0;
        overTheSill = overTheSill || (framesAgainstTheSill > 0 && ball.x < 40.30f && ball.z < 22.3f &&
                                      std::abs(ball.y - (TableTop(ball.x) + 0.05f)) < 0.01f);
        framesBehindTheFlipper += BehindTheSecondFlipper(ball) && velocity.magnitude() < 0.01f ? 1 : 0;
        onTheTray = onTheTray || (framesBehindTheFlipper > 0 && OnTheTray(ball));
    }));
    EXPECT_EQ(world.stats().deaths, 0);
    EXPECT_GE(framesOnTheDeck, 5) << "rolling on the second deck";
    EXPECT_TRUE(stoppedAtThePost) << "stopped and turned south";
    EXPECT_GE(framesInTheHollow, 10) << "at rest on the stepped run's pad";
    EXPECT_GE(framesOnTheTongue, 60) << "rolling on the table's tongue";
    EXPECT_GE(framesAgainstTheSill, 10) << "at rest against the tongue's sill, on the second pad";
    EXPECT_TRUE(overTheSill) << "hopped over the sill by the second pad";
    EXPECT_GE(framesBehindTheFlipper, 10) << "at rest behind the second flipper";
    EXPECT_TRUE(onTheTray) << "squeezed out by the flipper, across the tongue onto the tray";
}

// A press while the ball still rolls over the tongue's pad, east up the slope or back west, throws
// it up, and the tray's walls keep it: it comes down on the tongue, the tray or in the pocket, and
// reaches the run-out lane without a death.
TEST_F(CadTrack1Route, APressWhileTheBallRollsOverTheTonguesPadDoesNotLoseIt) {
    for (const int after : {2, 20, 40, 60, 80}) {
        int frames = 0;
        bool tapped = false;
        bool inTheLane = false;
        Play(Route, 20.0f, [&] {
            const Vec3 ball = Ball()->position();
            const bool rolling = Ball()->GetComponent<Rigidbody>()->velocity().magnitude() > 0.05f;
            if (!tapped && OnTheTablesTongue(ball) && ++frames > after && rolling) {
                Tap();
                tapped = true;
            }
            if (!inTheLane && tapped && ball.x > 40.3f && ball.z < 20.95f && ball.y < -2.8f) {
                inTheLane = true;
                EXPECT_EQ(world.stats().deaths, 0) << "tapped " << after << " frames after landing";
            }
        });
        EXPECT_TRUE(tapped) << after;
        EXPECT_TRUE(inTheLane) << "tapped " << after << " frames after landing";
    }
}

// A press too short to swing the second flipper all the way leaves the ball behind it (2 frames),
// nudges it out along the rail, from where it rolls back to the nub (5), or sends it on slowly
// across the tongue (6): then a press held properly, or the jump, wins.
TEST_F(CadTrack1Route, APressTooShortForTheFlipperLeavesTheBallToBePressedAgain) {
    for (const int hold : {2, 5, 6}) {
        bool nudged = false;
        int waiting = 0;
        const bool won =
            Play({.kick = Route.kick,
                  .hollow = Route.hollow,
                  .pocket = Route.pocket,
                  .pad = Route.pad,
                  .flipper = Never,
                  .jump = Route.jump,
                  .missedJumps = 0},
                 60.0f, [&] {
                     const bool still = Ball()->GetComponent<Rigidbody>()->velocity().magnitude() < 0.01f;
                     waiting = BehindTheSecondFlipper(Ball()->position()) && still ? waiting + 1 : 0;
                     if (waiting == 20) {
                         PressKey();
                         Frames(nudged ? FlipperHold : hold);
                         ReleaseKey();
                         nudged = true;
                         waiting = 0;
                     }
                 });
        EXPECT_TRUE(won) << "first press held " << hold << " frames";
        EXPECT_EQ(world.stats().deaths, 0) << hold;
    }
}

// In a landscape and in a portrait window, along the recorded route from the release to the
// finish, the ball stays in the picture, clear of the panels and of the buildings, but for glances.
class CadTrack1View : public CadTrackFixture, public ::testing::WithParamInterface<PictureShape> {};

TEST_P(CadTrack1View, KeepsTheBallInSightFromTheReleaseToTheFinish) {
    constexpr int LongestGlance = 9; // frames: the second pipe's rising bend hides the ball for 9
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/CadTrack1.jsonl");
    ASSERT_FALSE(presses.empty());
    const ScopedScreenSize screen(GetParam());
    Load("CadTrack1");
    const SightRecord record = PlayWatchingTheBall(*this, world, presses, 3000);
    EXPECT_TRUE(world.stats().finished);
    EXPECT_EQ(world.stats().deaths, 0);
    EXPECT_LE(record.longest().frames, LongestGlance)
        << "the longest stretch out of sight: " << record.longest().Describe();
}

INSTANTIATE_TEST_SUITE_P(Shapes, CadTrack1View, ::testing::Values(Landscape, Portrait),
                         [](const auto& info) { return std::string(info.param.name); });

// How far the ball's outline stands from the picture's edge and from the nearest opaque interface
// panel or button, in shares of the picture's shorter side; negative where it crosses them.
struct Clearance {
    float edge = 0.0f;
    float panel = 0.0f;
};

Clearance BallClearance(const World& world) {
    const BallSight sight(world);
    const Vec3 v = sight.Viewport();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float side = std::min(width, height);
    if (v.z <= 0.0f) {
        return {.edge = -1.0f, .panel = -1.0f};
    }
    const Vec2 centre{(v.x + 1.0f) * 0.5f * width, (v.y + 1.0f) * 0.5f * height};
    const float radius = 0.5f * sight.PictureDiameter() * side;
    Clearance clearance;
    clearance.edge = (std::min({centre.x, width - centre.x, centre.y, height - centre.y}) - radius) / side;
    clearance.panel = 1.0f;
    for (const auto& image : world.FindObjectsOfType<Image>()) {
        PlacedElement placed;
        if (!image->object().activeInHierarchy() || !image->enabled() ||
            image->color().a < BallSight::OpaquePanel || !PlaceElement(image->object(), placed)) {
            continue;
        }
        const Vec2 nearest{std::clamp(centre.x, placed.rect.min.x, placed.rect.max.x),
                           std::clamp(centre.y, placed.rect.min.y, placed.rect.max.y)};
        clearance.panel = std::min(clearance.panel,
                                   (std::hypot(centre.x - nearest.x, centre.y - nearest.y) - radius) / side);
    }
    return clearance;
}

// The new player's first seconds: left without a press while reading the hint, the ball drops
// from the drum into the cradle and waits there, well inside the picture and clear of the corner
// buttons, the hint and the level select, in a landscape, a portrait and a tablet's window.
class CadTrack1Opening : public CadTrackFixture, public ::testing::WithParamInterface<PictureShape> {};

TEST_P(CadTrack1Opening, HoldsTheBallWellInsideThePictureAndClearOfThePanelsWithoutAPress) {
    constexpr int Opening = 600; // frames after the release: ten seconds
    constexpr float EdgeClearance = 0.1f;
    const ScopedScreenSize screen(GetParam());
    Load("CadTrack1");
    Clearance worst{.edge = 1.0f, .panel = 1.0f};
    int worstEdge = -1;
    int worstPanel = -1;
    int looked = 0;
    const SightRecord record = PlayWatchingTheBall(*this, world, {}, 2 * Opening, nullptr, [&](int frame) {
        if (++looked > Opening) {
            return;
        }
        const Clearance now = BallClearance(world);
        if (now.edge < worst.edge) {
            worst.edge = now.edge;
            worstEdge = frame;
        }
        if (now.panel < worst.panel) {
            worst.panel = now.panel;
            worstPanel = frame;
        }
    });
    EXPECT_GE(looked, Opening);
    EXPECT_GE(worst.edge, EdgeClearance) << "closest to the picture's edge in frame " << worstEdge;
    EXPECT_GT(worst.panel, 0.0f) << "closest to a panel in frame " << worstPanel;
    EXPECT_EQ(record.unseen(), 0) << record.longest().Describe();
}

constexpr PictureShape Tablet{"Tablet", 768, 1024};
INSTANTIATE_TEST_SUITE_P(Shapes, CadTrack1Opening, ::testing::Values(Landscape, Portrait, Tablet),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's presses: three frames early or late at every pad, and the hollow's and the pocket's
// presses long after the ball has come to rest.
TEST_F(CadTrack1Route, ThePressesMayComeThreeFramesEarlyOrLateOrLongAfterTheBallRests) {
    const Presses early{.kick = Route.kick - ThreeFrames,
                        .hollow = Route.hollow - ThreeFrames,
                        .pocket = Route.pocket - ThreeFrames,
                        .pad = Route.pad - ThreeFrames,
                        .flipper = Route.flipper - ThreeFrames,
                        .jump = Route.jump - ThreeFrameCount,
                        .missedJumps = 0};
    const Presses late{.kick = Route.kick + ThreeFrames,
                       .hollow = Route.hollow + ThreeFrames,
                       .pocket = Route.pocket + ThreeFrames,
                       .pad = Route.pad + ThreeFrames,
                       .flipper = Route.flipper + ThreeFrames,
                       .jump = Route.jump + ThreeFrameCount,
                       .missedJumps = 0};
    const Presses patient{.kick = Route.kick,
                          .hollow = 12.0f,
                          .pocket = 16.0f,
                          .pad = 20.0f,
                          .flipper = 27.0f,
                          .jump = Route.jump,
                          .missedJumps = 0};
    for (const Presses& presses : {early, late, patient}) {
        EXPECT_TRUE(Play(presses, 40.0f))
            << "kick " << presses.kick << " s, pocket " << presses.pocket << " s, jump tap " << presses.jump;
        EXPECT_EQ(world.stats().deaths, 0);
    }
}

// A missed jump kills the ball in the spike bed. The death stops the ball but leaves it spinning;
// put back against the tongue's sill, at the table's checkpoint, it rolls along the sill and on by
// the rail to the second flipper's nub, and the held press there and the same jump tap win.
TEST_F(CadTrack1Route, AfterADeathInTheSpikesTheTablesCheckPointStillWins) {
    for (const int jump : {Route.jump - ThreeFrameCount, Route.jump, Route.jump + ThreeFrameCount}) {
        EXPECT_TRUE(Play({.kick = Route.kick,
                          .hollow = Route.hollow,
                          .pocket = Route.pocket,
                          .pad = Route.pad,
                          .flipper = Route.flipper,
                          .jump = jump,
                          .missedJumps = 1},
                         45.0f))
            << "jump tap " << jump;
        EXPECT_EQ(world.stats().deaths, 1);
        const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
        EXPECT_TRUE(IsCheckPoint(checkPoints->LastCheckPoint, TableCheckPoint));
    }
}

// Checkpoints come every 10 to 20 seconds of play along the recorded route. The kick throws the
// ball over the cradle's checkpoint onto the start flight, which counts as passing it; every ball
// lost before is put back there too, so the release is no checkpoint of its own, and the stretch
// from it to the flight only has to be short.
TEST_F(CadTrack1Route, AlongTheRouteCheckPointsComeEveryTenToTwentySecondsOfPlay) {
    constexpr int Shortest = 10 * 60; // frames of 1/60 s
    constexpr int Longest = 20 * 60;
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/CadTrack1.jsonl");
    ASSERT_FALSE(presses.empty());
    Load("CadTrack1");
    const Ref<MainBallCheckPointScr> ball = Ball()->GetComponent<MainBallCheckPointScr>();
    ASSERT_TRUE(ball);
    const std::vector<int> marks = CheckpointMarks(*this, world, *ball, presses, 3000);
    ASSERT_TRUE(world.stats().finished);
    ASSERT_GE(marks.size(), 4u) << "the release, the start flight, the table and the finish";
    EXPECT_TRUE(IsCheckPoint(ball->LastCheckPoint, TableCheckPoint)) << "the table's is the last taken";
    EXPECT_LE(marks[1] - marks[0], Longest) << "from the release to the start flight";
    for (std::size_t i = 2; i < marks.size(); ++i) {
        const int stretch = marks[i] - marks[i - 1];
        EXPECT_GE(stretch, Shortest) << "stretch " << i - 1 << ": " << stretch << " frames";
        EXPECT_LE(stretch, Longest) << "stretch " << i - 1 << ": " << stretch << " frames";
    }
}

// Unkicked, the ball falls off the drum into the cradle north of it and waits there, clear of the
// drum's corners, on the cradle's pad: the next press throws it over the cradle's wall onto the
// start flight, and the pocket's press and the jump win.
TEST_F(CadTrack1Route, AMissedKickWaitsInTheCradleWhosePadThrowsItOnToTheFlight) {
    EXPECT_FALSE(Play(NoPresses, CradlePress));
    const Vec3 cradle = Ball()->position();
    EXPECT_NEAR(cradle.z, 22.42f, 0.03f) << "in the cradle";
    EXPECT_LT(cradle.y, -1.3f);
    EXPECT_TRUE(Play({.kick = CradlePress,
                      .hollow = CradleHollow,
                      .pocket = CradlePocket,
                      .pad = CradlePad,
                      .flipper = CradleFlipper,
                      .jump = Route.jump,
                      .missedJumps = 0}));
    EXPECT_EQ(world.stats().deaths, 0);
}

// Pressed too soon, the drum's panel throws the ball off the drum's south side into the basin
// there, where it waits; three presses put it back in the cradle, costing no life, and the next
// throws it onto the start flight, from which it rolls on into the stepped run's hollow.
TEST_F(CadTrack1Route, AKickTooSoonLandsInTheBasinAndThreePressesPutItBackInTheCradle) {
    ASSERT_FALSE(Play({.kick = TooSoon,
                       .hollow = Never,
                       .pocket = Never,
                       .pad = Never,
                       .flipper = Never,
                       .jump = -1,
                       .missedJumps = 0},
                      6.0f));
    const Vec3 basin = Ball()->position();
    EXPECT_TRUE(basin.z < 21.85f && basin.y < -1.5f) << "in the basin: " << basin.y << ", " << basin.z;
    for (int i = 0; i < 3; ++i) {
        Tap();
        GameSeconds(0.3f);
    }
    GameSeconds(1.0f);
    EXPECT_NEAR(Ball()->position().z, CradleCheckPoint.z, 0.03f) << "in the cradle";
    Tap();
    GameSeconds(0.5f);
    EXPECT_GT(Ball()->position().z, 22.6f) << "on the start flight";
    GameSeconds(6.0f);
    EXPECT_TRUE(OnTheSteppedRunsPad(Ball()->position())) << "in the stepped run's hollow";
    EXPECT_EQ(world.stats().deaths, 0);
}

// A death stops the ball but leaves it spinning, up to the spin limit about any axis (after the
// spikes, about x). Put back in the cradle, it settles there on the pad, and the press throws it
// onto the start flight, into the first pipe, also when its spin turns it towards the pipe's rim,
// and on to the stepped run's hollow, on its pad, whose press throws it into the pocket.
TEST_F(CadTrack1Route, PutBackSpinningInTheCradleTheBallSettlesAndThePressesThrowItOnToThePocket) {
    for (const Vec3 spin : {Vec3::Zero(), Vec3(12, 0, 0), Vec3(-12, 0, 0), Vec3(0, 0, 12), Vec3(0, 0, -12),
                            Vec3(12, 0, 12), Vec3(0, 12, 12)}) {
        ASSERT_FALSE(Play(NoPresses, 2.5f));
        const Ref<MainBallCheckPointScr> checkPoints = Ball()->GetComponent<MainBallCheckPointScr>();
        ASSERT_TRUE(InTheCradle(checkPoints->LastCheckPoint));
        checkPoints->TeleportToLastCheckPoint();
        Ball()->GetComponent<Rigidbody>()->SetVelocity(Vec3::Zero());
        Ball()->GetComponent<Rigidbody>()->SetAngularVelocity(spin);
        GameSeconds(2.0f);
        EXPECT_LT(Ball()->GetComponent<Rigidbody>()->velocity().magnitude(), 0.01f)
            << "at rest in the cradle";
        EXPECT_NEAR(Ball()->position().z, CradleCheckPoint.z, 0.03f) << "in the cradle";
        Tap();
        GameSeconds(5.0f);
        const Vec3 hollow = Ball()->position();
        EXPECT_TRUE(OnTheSteppedRunsPad(hollow))
            << "spin " << spin.x << ", " << spin.y << ", " << spin.z << ": at " << hollow.x << ", "
            << hollow.y << ", " << hollow.z;
        Tap();
        GameSeconds(2.5f);
        const Vec3 pocket = Ball()->position();
        EXPECT_TRUE(InThePocket(pocket)) << "spin " << spin.x << ", " << spin.y << ", " << spin.z << ": at "
                                         << pocket.x << ", " << pocket.y << ", " << pocket.z;
    }
}

TEST_F(CadTrack1Route, WithoutAPressTheBallNeverFinishes) {
    EXPECT_FALSE(Play({.kick = 100.0f,
                       .hollow = 100.0f,
                       .pocket = 100.0f,
                       .pad = 100.0f,
                       .flipper = 100.0f,
                       .jump = -1,
                       .missedJumps = 0},
                      20.0f));
    EXPECT_EQ(world.stats().deaths, 0) << "it waits in the cradle";
}

} // namespace
} // namespace tw::test

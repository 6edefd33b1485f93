// Scene 3 stretch by stretch, played by the real ball from recorded presses, with the ball set at
// rest where the stretch begins (the "Scene3Start" setting): from a checkpoint, or on the other
// way out of a fork, the ball reaches the finish without a death. The first jump fork's lower way
// and the box end fork's end path both lead through chain E and chain F back onto the course, the
// last jump fork's lower way through PipeOPH11 onto Bldg11, and the box side fork's other end up
// its side bumper ramp to the course's loose end.

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/RoutePresses.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::test {
namespace {

WorldServices DriverServices() {
    WorldServices services;
    services.log = std::make_unique<Log>();
    services.log->SetEcho(false);
    services.random = std::make_unique<Random>(1);
    return services;
}

class Scene3From : public FrameDriver {
public:
    explicit Scene3From(int start) {
        RegisterScenes(world);
        world.settings().SetInt("Scene3Start", start);
        world.LoadScene("Scene3");
    }
    // Plays the route for at most `frames` frames, or until the level is won.
    void Play(const std::map<int, bool>& presses, int frames) {
        for (int frame = 0; frame < frames && !world.stats().finished; ++frame) {
            if (const auto press = presses.find(frame); press != presses.end()) {
                press->second ? PressKey() : ReleaseKey();
            }
            Frames(1);
        }
    }

    World world{DriverServices()};
    World& driven() override { return world; }
    PhysicsWorld physics{world};
};

struct Stretch {
    const char* name;
    int start; // the Scene3Start setting
    const char* route;
};

class Scene3Stretch : public ::testing::TestWithParam<Stretch> {};

TEST_P(Scene3Stretch, IsWonWithoutADeath) {
    const Stretch& stretch = GetParam();
    const auto presses = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + stretch.route);
    ASSERT_FALSE(presses.empty()) << stretch.route;
    Scene3From scene(stretch.start);
    scene.Play(presses, 6000);
    EXPECT_TRUE(scene.world.stats().finished);
    EXPECT_EQ(scene.world.stats().deaths, 0);
    EXPECT_EQ(scene.world.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scene3, Scene3Stretch,
    ::testing::Values(Stretch{"FromCheckPoint5", 5, "Scene3-from-checkpoint5.jsonl"},
                      Stretch{"FromFirstJumpForkLowerExit", 6, "Scene3-from-jump-fork-lower-exit.jsonl"},
                      Stretch{"FromBoxEndForkEndPath", 7, "Scene3-from-box-end-fork-end-path.jsonl"},
                      Stretch{"FromLastJumpForkLowerExit", 9, "Scene3-from-last-jump-fork-lower-exit.jsonl"}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball that takes the last jump fork's lower exit climbs PipeOPH11 and comes out on Bldg11's
// roof, from where the course runs on through chain B; it used to stop inside the pipe, where the
// pipe ran into the track that feeds the fork.
TEST(Scene3LastJumpForkLowerExit, LeadsThroughPipe11OntoTheRoofOfBldg11) {
    Scene3From scene(9);
    bool onRoof = false;
    for (int frame = 0; frame < 500 && !onRoof; ++frame) {
        scene.Frames(1);
        const Vec3 at = scene.world.Find("MainBall")->position();
        onRoof = at.x > 16.63f && at.x < 17.82f && at.z > 7.05f && at.z < 8.25f && at.y > 9.0f;
    }
    EXPECT_TRUE(onRoof);
}

// The box side fork's start end is the way to avoid: the ball rolls into the last side bumper,
// whose press kicks it up the ramp to the top bumper, where the course ends; the next press throws
// it off that loose end, and it is lost.
TEST(Scene3SideForkOtherEnd, LeadsUpToTheTopBumperAndOffTheLooseEnd) {
    Scene3From scene(8);
    scene.Play({{80, true}, {86, false}}, 110);
    EXPECT_GT(scene.world.Find("MainBall")->position().y, 6.4f);
    EXPECT_EQ(scene.world.stats().deaths, 0);
    scene.Play({{0, true}, {6, false}}, 150);
    EXPECT_EQ(scene.world.stats().deaths, 1);
}

// The two presses that used to have a window of a frame or two, made over their windows from the
// checkpoint before each: JumpChoice13's kick (the ball reaches the fork at rolling speed) takes
// the upper exit towards Bldg4, and chain A's first kick carries the ball over the fall onto spikes.
// From checkpoint 4, on the box side fork's side bumper, the ball is first kicked up the ramp and
// thrown off the top bumper into chain H.
struct Window {
    const char* name;
    int start;                  // the Scene3Start setting
    std::map<int, bool> lead;   // the presses that bring the ball to the window
    std::array<int, 3> presses; // the window's early end, middle and late end, 3 frames inside
    int frames;                 // how long the ball is watched
};

class Scene3PressWindow : public ::testing::TestWithParam<Window> {};

TEST_P(Scene3PressWindow, EveryPressInItGetsTheBallPast) {
    const Window& window = GetParam();
    for (const int press : window.presses) {
        Scene3From scene(window.start);
        auto presses = window.lead;
        presses[press] = true;
        presses[press + 6] = false;
        scene.Play(presses, window.frames);
        const Vec3 at = scene.world.Find("MainBall")->position();
        EXPECT_EQ(scene.world.stats().deaths, 0) << "press at " << press;
        if (window.start == 4) {
            // On the track from the upper exit to BumperFallSpike10, east of the fork.
            EXPECT_GT(at.x, 23.3f) << "press at " << press;
            EXPECT_LT(at.z, 3.8f) << "press at " << press;
        }
    }
}

// The side bumper kicks the ball up at frame 100.
const std::map<int, bool> UpToTheTopBumper = {{100, true}, {106, false}};
const std::map<int, bool> IntoChainH = {{100, true}, {106, false}, {123, true}, {129, false}};

INSTANTIATE_TEST_SUITE_P(Scene3, Scene3PressWindow,
                         ::testing::Values(Window{"JumpChoice13", 4, IntoChainH, {255, 268, 282}, 400},
                                           Window{"ChainAFirstFall", 5, {}, {388, 411, 433}, 530}),
                         [](const auto& info) { return std::string(info.param.name); });

// The top bumper above the box side fork's side bumper throws the ball into chain H when pressed 19
// to 28 frames after the side bumper's kick (and at 16). A press in between, at the top of the
// ball's flight, throws it too weakly to climb into chain H: it falls back onto the spikes below
// the top bumper, and checkpoint 4 puts it back on the side bumper, from where the two presses can
// be tried again at once.
bool OnChainH(Scene3From& scene) {
    const Vec3 at = scene.world.Find("MainBall")->position();
    return at.x < 23.3f && at.z < 5.6f && at.y > 6.7f;
}

TEST(Scene3TopBumper, ThrowsTheBallIntoChainHAndAFailedThrowIsRetriedFromTheSideBumper) {
    for (int after = 19; after <= 28; ++after) {
        Scene3From scene(4);
        auto presses = UpToTheTopBumper;
        presses[100 + after] = true;
        presses[106 + after] = false;
        scene.Play(presses, 250);
        EXPECT_TRUE(OnChainH(scene)) << "pressed " << after << " frames after the kick";
        EXPECT_EQ(scene.world.stats().deaths, 0) << "pressed " << after << " frames after the kick";
    }
    Scene3From scene(4);
    scene.Play({{100, true}, {106, false}, {117, true}, {123, false}}, 320);
    EXPECT_EQ(scene.world.stats().deaths, 1) << "a press at the top of the flight throws too weakly";
    EXPECT_LT(Vec3::Distance(scene.world.Find("MainBall")->position(), Vec3(25.317f, 5.3f, 6.373f)), 0.05f)
        << "the ball waits on the side bumper again";
    scene.Play({{0, true}, {6, false}, {23, true}, {29, false}}, 150);
    EXPECT_TRUE(OnChainH(scene));
    EXPECT_EQ(scene.world.stats().deaths, 1);
}

// The presses that chain E and chain F call for, each made 3 frames early and 3 late with the rest
// of its stretch's route unchanged: the ball still gets past, to where the route has it next. The
// throws of the two top bumpers come to rest at the next side bumper and at chain F's stop; the
// falls onto spikes are jumped while the ball rolls over their bumpers.
struct ShiftedPress {
    const char* name;
    int start; // the Scene3Start setting
    const char* route;
    int press; // the frame of the press in the route
    int watch; // the frame at which the ball is looked for
    Vec3 at;   // where it is then
    float within;
};

class Scene3ChainEPress : public ::testing::TestWithParam<ShiftedPress> {};

TEST_P(Scene3ChainEPress, ThreeFramesEarlyOrLateStillGetsTheBallPast) {
    const ShiftedPress& p = GetParam();
    const auto route = RoutePresses(std::string(TW_ROUTES_DIR) + "/" + p.route);
    const auto down = route.find(p.press);
    ASSERT_TRUE(down != route.end() && down->second) << "no press at " << p.press;
    const int held = std::next(down)->first - p.press;
    for (const int shift : {-3, 3}) {
        auto presses = route;
        presses.erase(p.press);
        presses.erase(p.press + held);
        presses[p.press + shift] = true;
        presses[p.press + shift + held] = false;
        Scene3From scene(p.start);
        scene.Play(presses, p.watch);
        EXPECT_EQ(scene.world.stats().deaths, 0) << "press " << shift << " frames off";
        EXPECT_LT(Vec3::Distance(scene.world.Find("MainBall")->position(), p.at), p.within)
            << "press " << shift << " frames off";
    }
}

constexpr const char* EndPath = "Scene3-from-box-end-fork-end-path.jsonl";
INSTANTIATE_TEST_SUITE_P(
    Scene3, Scene3ChainEPress,
    ::testing::Values(
        ShiftedPress{"BumperFallSpike48",
                     6,
                     "Scene3-from-jump-fork-lower-exit.jsonl",
                     158,
                     390,
                     {22.489f, 7.525f, 8.795f},
                     0.05f},
        ShiftedPress{"SideBumpRamp46Top", 7, EndPath, 663, 830, {24.984f, 7.125f, 9.271f}, 0.05f},
        ShiftedPress{"SideBumpRamp43Top", 7, EndPath, 863, 1050, {24.422f, 8.329f, 11.21f}, 0.05f},
        ShiftedPress{"ChainFFall", 7, EndPath, 1215, 1690, {21.17f, 6.98f, 6.6f}, 0.3f},
        ShiftedPress{"ChainGFall", 7, EndPath, 1710, 1850, {23.08f, 6.64f, 6.61f}, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the kick the ball takes JumpChoice13's lower exit.
TEST(Scene3LastJumpFork, WithoutAKickTheBallTakesTheLowerExit) {
    Scene3From scene(4);
    scene.Play(IntoChainH, 420);
    EXPECT_LT(scene.world.Find("MainBall")->position().x, 23.0f);
    EXPECT_EQ(scene.world.stats().deaths, 0);
}

// The box end fork's end path drops the ball into FallMVCatch36. A press held while it drops opens
// the catcher's wall as the ball comes down past it, and the ball goes on into PipeOPH23 (and on
// to the finish, as the stretch above shows); without the press the ball lands on the shaft's
// floor below the catcher's door and stays there.
TEST(Scene3BoxEndForkEndPath, APressHeldThroughTheDropLetsTheBallIntoPipe23) {
    constexpr float PipeAbove = 7.9f; // the ball climbs the pipe north of the shaft
    Scene3From pressed(7);
    bool climbing = false;
    for (int frame = 0; frame < 300 && !climbing; ++frame) {
        if (frame == 60) {
            pressed.PressKey();
        } else if (frame == 100) {
            pressed.ReleaseKey();
        }
        pressed.Frames(1);
        const Vec3 at = pressed.world.Find("MainBall")->position();
        climbing = at.y > PipeAbove && at.z > 3.5f;
    }
    EXPECT_TRUE(climbing);

    Scene3From idle(7);
    idle.Frames(300);
    EXPECT_LT(idle.world.Find("MainBall")->position().y, 7.5f);
    EXPECT_EQ(idle.world.stats().deaths, 0);
}

} // namespace
} // namespace tw::test

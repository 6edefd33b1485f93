/*
 * Checks how ControlClass turns queued key and touch events into two running counters, one for
 * move commands with a direction and one for double taps, and how ControlUICls reports held keys.
 * A test queues events and runs frames, and the rig's scene component polls the control in each
 * physics step. The counters are not reset within a test, so later expectations build on earlier
 * ones. ControlUICls is polled by a direct call instead.
 */
#include "maze/play/ControlClass.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Polls the input object once per physics step, as the scene controller does.
class Poller : public ComponentOf<Poller> {
public:
    void FixedUpdate() override { control->UpdateCall(); }
    // Not owned. InputRig sets it before a frame runs, because FixedUpdate uses it without a null
    // check.
    ControlClass* control = nullptr;
};

struct InputRig {
    InputRig() {
        control.ControlActive = true;
        SceneObject::Create("Poller")->AddComponent<Poller>()->control = &control;
    }
    // Only queues the event. Calls made before the same frame arrive together, which is how a test
    // presses two keys in one step.
    void Key(const char* key, bool down) {
        world.input().Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key, 0, {}});
    }
    void Touch(InputEvent::Kind kind, Vec2 at) { world.input().Queue({kind, "", 0, at}); }
    // One frame holding one physics step, or none.
    void Frame(bool withStep = true) { world.RunFrame(withStep ? world.time().fixedDeltaTime : 0.004); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            Frame();
        }
    }

    World world;
    ControlClass control;
};

TEST(ControlClass, KeysGiveOneCommandPerPress) {
    InputRig r;
    r.Key("left", true);
    r.Frames(5);
    EXPECT_EQ(r.control.ActionNo, 1u);
    EXPECT_EQ(r.control.CDir, 1);
    // A second key while one is held gives nothing.
    r.Key("up", true);
    r.Frames(2);
    EXPECT_EQ(r.control.ActionNo, 1u);
    // Both keys go up before the next press, since a key pressed while another is held gives no
    // command.
    r.Key("left", false);
    r.Key("up", false);
    r.Frames(2);
    r.Key("right", true);
    r.Frames(2);
    EXPECT_EQ(r.control.ActionNo, 2u);
    EXPECT_EQ(r.control.CDir, 0);
    r.Key("right", false);
    r.Frames(2);
    // Space with an arrow in one step: the arrow's command only.
    r.Key("space", true);
    r.Key("down", true);
    r.Frames(2);
    EXPECT_EQ(r.control.ActionNo, 3u);
    EXPECT_EQ(r.control.CDir, 3);
    EXPECT_EQ(r.control.DoubleTapActNo, 0u);
    r.Key("space", false);
    r.Key("down", false);
    r.Frames(2);
    // Space alone counts as a double tap and leaves the move counter at 3.
    r.Key("space", true);
    r.Frames(3);
    EXPECT_EQ(r.control.DoubleTapActNo, 1u);
    EXPECT_EQ(r.control.ActionNo, 3u);
}

TEST(ControlClass, InactiveReadsNothing) {
    InputRig r;
    r.control.ControlActive = false;
    r.Key("up", true);
    r.Frames(3);
    EXPECT_EQ(r.control.ActionNo, 0u);
    r.Key("up", false);
    r.Frames(2);
    EXPECT_EQ(r.control.ActionNo, 0u);
}

TEST(ControlClass, SwipesGiveTheirAxis) {
    struct Case {
        Vec2 to;
        std::uint64_t commands;
        // 0 is right, 1 left, 2 up and 3 down; not compared when commands is 0.
        int dir;
    };
    // From (300, 300): exactly 20 gives nothing; a diagonal counts as vertical.
    for (const Case c : {Case{{320, 300}, 0, 0}, Case{{321, 300}, 1, 0}, Case{{260, 310}, 1, 1},
                         Case{{300, 340}, 1, 2}, Case{{290, 250}, 1, 3}, Case{{330, 330}, 1, 2}}) {
        // The x values all differ, so x alone names the failing case.
        SCOPED_TRACE(c.to.x);
        InputRig r;
        r.Frames(40); // past the double-tap window of construction
        r.Touch(InputEvent::Kind::TouchDown, {300, 300});
        r.Frame();
        r.Touch(InputEvent::Kind::TouchMove, c.to);
        r.Frame();
        EXPECT_EQ(r.control.ActionNo, c.commands);
        if (c.commands > 0) {
            EXPECT_EQ(r.control.CDir, c.dir);
        }
    }
}

TEST(ControlClass, DoubleTapsPairUp) {
    InputRig r;
    r.Frames(40);
    const auto tap = [&r](Vec2 at) {
        r.Touch(InputEvent::Kind::TouchDown, at);
        r.Frame();
        r.Touch(InputEvent::Kind::TouchUp, at);
        r.Frames(3);
    };
    tap({400, 400});
    // About 54 away from the first touch and four steps after it, near and soon enough to pair.
    tap({450, 420});
    EXPECT_EQ(r.control.DoubleTapActNo, 1u);
    tap({400, 400}); // the pair is used up: no fire, but a new pair opens
    EXPECT_EQ(r.control.DoubleTapActNo, 1u);
    tap({400, 400});
    EXPECT_EQ(r.control.DoubleTapActNo, 2u);
    r.Frames(40);
    tap({100, 100});
    tap({300, 100}); // too far
    EXPECT_EQ(r.control.DoubleTapActNo, 2u);
    EXPECT_EQ(r.control.ActionNo, 0u);
}

// A touch-down in a frame without a physics step must still start the swipe.
TEST(ControlClass, TouchDownInAFrameWithoutAStepIsKept) {
    InputRig r;
    r.Frames(40);
    r.Touch(InputEvent::Kind::TouchDown, {500, 500});
    r.Frame();
    r.Touch(InputEvent::Kind::TouchMove, {500, 560});
    r.Frame();
    r.Touch(InputEvent::Kind::TouchUp, {500, 560});
    r.Frames(3);
    ASSERT_EQ(r.control.ActionNo, 1u);
    ASSERT_EQ(r.control.CDir, 2);

    r.Touch(InputEvent::Kind::TouchDown, {100, 100});
    // The touch-down arrives in this frame, but Poller does not run until the next one.
    r.Frame(false);
    r.Frame();
    r.Touch(InputEvent::Kind::TouchMove, {160, 100});
    r.Frame();
    EXPECT_EQ(r.control.ActionNo, 2u);
    // From (100, 100) the move is 60 to the right, direction 0. Measured from (500, 500) it would
    // be -340 by -400, a downward swipe with direction 3.
    EXPECT_EQ(r.control.CDir, 0) << "swipe measured from the earlier touch";
}

TEST(ControlClass, FirstTapRightAfterStartPairsWithTheOrigin) {
    InputRig r;
    // (40, 30) lies 50 from (0, 0), and this single tap already counts as a double tap. Tests that
    // must not see this run 40 frames first.
    r.Touch(InputEvent::Kind::TouchDown, {40, 30});
    r.Frame();
    EXPECT_EQ(r.control.DoubleTapActNo, 1u);
}

TEST(ControlUICls, ReportsTheLastHeldKeyTested) {
    World world;
    auto ui = SceneObject::Create("UI")->AddComponent<ControlUICls>();
    world.input().Queue({InputEvent::Kind::KeyDown, "up", 0, {}});
    world.input().Queue({InputEvent::Kind::KeyDown, "left", 0, {}});
    // Queued events take effect when a frame runs, so the frame must come before UpdateCall.
    world.RunFrame(0.02);
    ui->UpdateCall();
    EXPECT_TRUE(ui->ControlIsPressed);
    EXPECT_EQ(ui->KeyPressed, 5);
    EXPECT_EQ(ui->Dir, 1);
    world.input().Queue({InputEvent::Kind::KeyUp, "up", 0, {}});
    world.input().Queue({InputEvent::Kind::KeyUp, "left", 0, {}});
    world.RunFrame(0.02);
    ui->UpdateCall();
    EXPECT_FALSE(ui->ControlIsPressed);
    // KeyPressed keeps its last value after the release, so it tells of a held key only while
    // ControlIsPressed is true.
    EXPECT_EQ(ui->KeyPressed, 5);
}

} // namespace
} // namespace tw

// The baked level frame: which frame runs which entry under each counter rule, when the loading
// text changes, and when game time is frozen and released.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::test {
namespace {

// A level of the frame's first rule laid out as scene 3's: steps 0 to 36 in consecutive frames,
// "DONE" at index 38, the hide at 48. Each step records the frame it ran in and the text it saw.
class RuleALevel final : public BakedLevelBuilderOf<RuleALevel> {
public:
    // The text as each step's work found it, one element per step, which shows whether the step's
    // own text was set before or after its work.
    std::vector<std::string> textSeen;
    std::vector<std::int32_t> counterSeen;

protected:
    bool HasGroundPlane() const override { return false; }
    BakedSchedule MakeSchedule() override {
        // With this rule and offset 2, frame f acts on index f - 2: frame 1 has index -1 and
        // matches no entry, and frame 2 runs step 0.
        BakedSchedule schedule{.Rule = CounterRule::A, .Offset = 2, .TextBeforeWork = true, .Entries = {}};
        for (std::int32_t s = 0; s <= 36; ++s) {
            // The work reads LoadingText when it runs, not when the schedule is made, so it sees
            // the text that Place assigns after adding the component.
            schedule.Entries.push_back({.At = s, .Text = DotsCycling(s), .Work = [this] {
                                            textSeen.push_back(LoadingText->text());
                                            counterSeen.push_back(counter);
                                        }});
        }
        // Index 37 has no entry, so frame 39 leaves step 36's text standing before "DONE" in frame
        // 40.
        schedule.Entries.push_back({.At = 38, .End = ScheduleEnd::Done});
        schedule.Entries.push_back({.At = 48, .End = ScheduleEnd::Hide});
        return schedule;
    }
};

// The second rule, with the text set after the work.
class RuleBLevel final : public BakedLevelBuilderOf<RuleBLevel> {
public:
    std::vector<std::string> textSeen;

protected:
    BakedSchedule MakeSchedule() override {
        return {.Rule = CounterRule::B,
                .Offset = 0,
                .TextBeforeWork = false,
                .Entries = {{.At = 5,
                             .Text = LoadingDots::One,
                             .Work =
                                 [this] {
                                     // Still reads the text from before this entry, because the
                                     // entry's own text is applied after the work.
                                     textSeen.push_back(LoadingText->text());
                                 }},
                            {.At = 7, .End = ScheduleEnd::Done},
                            {.At = 9, .End = ScheduleEnd::Hide}}};
    }
};

class BakedFrame : public ::testing::Test, public FrameDriver {
protected:
    // Declared before the refs below, so it is destroyed after them.
    World world;
    World& driven() override { return world; }
    Ref<Text> text;
    Ref<SceneObject> textObject;

    BakedFrame() {
        textObject = SceneObject::Create("LoadingText");
        text = textObject->AddComponent<Text>();
        // Differs from every text the schedules set, so finding it later proves that nothing has
        // written the text yet.
        text->SetText("scene text");
        // Starts at running speed, so a later reading of 0 can only come from the builder freezing
        // time.
        world.time().timeScale = 1.0f;
    }
    template <class Level> Ref<Level> Place() {
        auto holder = SceneObject::Create("Builder");
        auto level = holder->AddComponent<Level>();
        // Must be set before the first frame, since the recording work dereferences it.
        level->LoadingText = text;
        return level;
    }
    // The frame (counted from 1) in which the text first read `wanted`, or 0.
    int FrameOfText(const std::string& wanted, int frames) {
        // Stops in the frame that matches, so the caller carries on from there. At least one frame
        // runs even if the text already matches.
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            if (text->text() == wanted) {
                return frame;
            }
        }
        return 0;
    }
};

TEST_F(BakedFrame, RuleAStepsFromTheSecondFrameAndIsDoneInFrame40AndHiddenInFrame50) {
    auto level = Place<RuleALevel>();
    Frames(1);
    EXPECT_TRUE(level->textSeen.empty()) << "the first frame has step index -1";
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_FALSE(level->PDV.has_value());
    Frames(1);
    ASSERT_EQ(level->textSeen.size(), 1u);
    EXPECT_EQ(level->textSeen[0], "LOADING.") << "scene 3 sets the text before the work";
    // Two frames have already run, so the helper returns 38 for frame 40. A text that never
    // appears gives 0 + 2 and fails.
    EXPECT_EQ(FrameOfText("DONE", 100) + 2, 40);
    ASSERT_EQ(level->textSeen.size(), 37u);
    EXPECT_EQ(level->textSeen[1], "LOADING..");
    // The dots repeat every three steps: 35 % 3 = 2 gives three dots, as 1 % 3 = 1 gives two.
    EXPECT_EQ(level->textSeen[35], "LOADING...");
    // The last step is 36, and the counter is ahead of the index by the offset: 36 + 2 = 38.
    EXPECT_EQ(level->counterSeen.back(), 38);
    EXPECT_EQ(world.time().timeScale, BakedLevelBuilder::ReleasedTimeScale);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, BakedLevelBuilder::ReleasedPhysicsStep);
    Frames(9);
    EXPECT_TRUE(textObject->activeSelf()) << "frame 49";
    Frames(1);
    EXPECT_FALSE(textObject->activeSelf()) << "frame 50";
    EXPECT_FALSE(level->object().activeSelf());
}

TEST_F(BakedFrame, RuleBActsOnTheOldCounterAndSetsTheTextAfterTheWork) {
    auto level = Place<RuleBLevel>();
    Frames(5);
    EXPECT_TRUE(level->textSeen.empty()) << "frames 1 to 5 act on c 0 to 4";
    Frames(1);
    ASSERT_EQ(level->textSeen.size(), 1u);
    EXPECT_EQ(level->textSeen[0], "scene text") << "the text follows the work";
    EXPECT_EQ(text->text(), "LOADING.");
    // Frame 7 acts on c 6, which has no entry, so time is still frozen.
    Frames(1);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    Frames(1);
    EXPECT_EQ(text->text(), "DONE") << "c 7 runs in frame 8";
    EXPECT_EQ(world.time().timeScale, BakedLevelBuilder::ReleasedTimeScale);
    // Frame 10 acts on c 9, the hide.
    Frames(2);
    EXPECT_FALSE(level->object().activeSelf());
}

TEST_F(BakedFrame, TheEmptyBuilderFreezesTimeFor309FramesAndARestartBuildsNothingTwice) {
    auto level = Place<AAScene6LevelCreator>();
    Frames(309);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(text->text(), "scene text");
    Frames(1);
    EXPECT_EQ(text->text(), "DONE");
    EXPECT_EQ(world.time().timeScale, BakedLevelBuilder::ReleasedTimeScale);
    // "DONE" came in frame 310, so this reaches frame 349, the last one before the hide in frame
    // 350.
    Frames(39);
    EXPECT_TRUE(textObject->activeSelf());
    Frames(1);
    EXPECT_FALSE(textObject->activeSelf());
    // Activated again, the counter runs on past every entry and stops at its limit.
    text->SetText("after");
    // Only the builder is activated; the text object stays hidden, but its string can still be
    // read.
    level->object().SetActive(true);
    Frames(1300);
    EXPECT_EQ(level->counter, BakedLevelBuilder::MaxCounter);
    // Had the counter started again from zero, 1300 frames would have passed the "DONE" entry a
    // second time and overwritten this text.
    EXPECT_EQ(text->text(), "after");
}

} // namespace
} // namespace tw::test

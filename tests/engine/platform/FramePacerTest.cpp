#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacerTest, SixtyFramesTakeOneSecondWhenFramesAreQuick) {
    FramePacer pacer;
    const Clock::time_point start{};
    pacer.Start(start);
    Clock::time_point due = start;
    for (int frame = 0; frame < 60; ++frame) {
        due = pacer.NextDue(due + 2ms); // every frame is drawn 2 ms after it was due
    }
    EXPECT_NEAR(std::chrono::duration<double>(due - start).count(), 1.0, 1e-6);
}

TEST(FramePacerTest, ASlightlyLateFrameKeepsTheSchedule) {
    FramePacer pacer(10ms);
    const Clock::time_point start{};
    pacer.Start(start);
    EXPECT_EQ(pacer.NextDue(start + 15ms), start + 10ms); // late: the next frame starts at once
    EXPECT_EQ(pacer.NextDue(start + 16ms), start + 20ms); // and the one after is on time again
}

TEST(FramePacerTest, AStallIsNotMadeUpByABurstOfFrames) {
    FramePacer pacer(10ms);
    const Clock::time_point start{};
    pacer.Start(start);
    const Clock::time_point afterStall = start + 500ms;
    EXPECT_EQ(pacer.NextDue(afterStall), afterStall);
    EXPECT_EQ(pacer.NextDue(afterStall + 1ms), afterStall + 10ms);
}

} // namespace
} // namespace tw

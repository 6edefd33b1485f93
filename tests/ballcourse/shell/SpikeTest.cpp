// Spike blocks: the timed toggle with its five-frame strokes, the ball-triggered rise after its
// delay, and the death of a ball that the rising spikes touch.

#include "ShellFixture.h"

#include "ballcourse/shell/MainBallDetectorScript.h"
#include "ballcourse/shell/SpikeMovementScr.h"

#include <algorithm>
#include <vector>

namespace tw::test {
namespace {

class SpikeTest : public ShellFixture {
protected:
    // A spike block 0.1 across on layer 9, a kinematic body, rising along +y out of the floor
    // (whose top is at 0) to stand 0.03 above it, and retracting 0.045 (0.015 under a resting ball).
    Ref<SpikeMovementScr> Spike(Vec3 at, int mode, float outTime, float inTime) {
        auto block = SceneObject::Create("Spikes");
        block->SetLayer(9);
        const Vec3 out = at + Vec3{0.0f, 0.03f - 0.05f, 0.0f};
        block->SetPosition(out);
        block->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        block->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto spike = block->AddComponent<SpikeMovementScr>();
        spike->SetVar(out, {0.0f, 1.0f, 0.0f}, 0.045f, mode, outTime, inTime);
        return spike;
    }

    struct Change {
        int status;
        std::int64_t frame;
        float time;
    };
    // The status changes seen frame by frame over the given game time.
    std::vector<Change> Watch(const SpikeMovementScr& spike, float seconds) {
        std::vector<Change> changes;
        int last = spike.Status;
        const float end = world.time().time + seconds;
        while (world.time().time < end) {
            Frames(1);
            if (spike.Status != last) {
                last = spike.Status;
                changes.push_back({last, world.time().frameCount, world.time().time});
            }
        }
        return changes;
    }
};

TEST_F(SpikeTest, ATimedSpikeIsOutForItsOutTimeAndInForItsInTime) {
    auto spike = Spike({0.0f, 0.0f, 0.0f}, SpikeMovementScr::Timed, 1.0f, 2.0f);
    const auto changes = Watch(*spike, 4.5f);
    ASSERT_GE(changes.size(), 5u);
    const int expected[] = {SpikeMovementScr::GoingIn, SpikeMovementScr::In, SpikeMovementScr::GoingOut,
                            SpikeMovementScr::Out, SpikeMovementScr::GoingIn};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(changes[i].status, expected[i]) << i;
    }
    EXPECT_NEAR(changes[0].time, 1.0f, 0.02f);
    // The stroke starts in the frame of the switch: five frames, arrival seen in the next.
    EXPECT_EQ(changes[1].frame - changes[0].frame, 5);
    EXPECT_NEAR(changes[2].time - changes[0].time, 2.0f, 0.02f);
    EXPECT_EQ(changes[3].frame - changes[2].frame, 5);
    EXPECT_NEAR(changes[4].time - changes[2].time, 1.0f, 0.02f);
}

TEST_F(SpikeTest, ABallTriggeredSpikeRisesOnlyAfterTheBallHasStayedItsDelay) {
    auto spike = Spike({0.0f, 0.0f, 0.0f}, SpikeMovementScr::BallTriggered, 0.0f, 0.0f);
    spike->OutDelayTime = 0.5f;
    auto detector = TriggerBox("Detector", {2.0f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, 0);
    spike->MBDetectorScrRef = detector->AddComponent<MainBallDetectorScript>();
    auto ball = CourseBall({0.0f, 1.0f, 0.0f});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameSeconds(0.8f);
    EXPECT_EQ(spike->Status, SpikeMovementScr::In); // retracts soon after the start

    // A pass of 0.3 s does not raise it.
    ball->SetPosition({2.0f, 1.0f, 0.0f});
    GameSeconds(0.3f);
    ball->SetPosition({0.0f, 1.0f, 0.0f});
    GameSeconds(1.0f);
    EXPECT_EQ(spike->Status, SpikeMovementScr::In);

    // A stay of 0.6 s does.
    ball->SetPosition({2.0f, 1.0f, 0.0f});
    GameSeconds(0.6f);
    EXPECT_TRUE(spike->Status == SpikeMovementScr::GoingOut || spike->Status == SpikeMovementScr::Out);
}

class SpikeDeathTest : public SpikeTest {};

TEST_F(SpikeDeathTest, RisingSpikesKillARestingBallOnceAndItIsPutBack) {
    Course course = BuildCourse();
    // Out at once, then retracted until 1.5 s; the ball comes to rest above them meanwhile.
    auto spike = Spike({1.0f, 0.0f, 0.0f}, SpikeMovementScr::Timed, 0.0f, 1.5f);
    GameSeconds(0.3f);
    ASSERT_EQ(spike->Status, SpikeMovementScr::In);
    course.ball->SetPosition({1.0f, BallRadius, 0.0f});
    GameSeconds(1.0f);
    EXPECT_FALSE(services.log->Contains("DED"));
    GameSeconds(1.0f);
    const auto deaths = std::count_if(services.log->lines().begin(), services.log->lines().end(),
                                      [](const LogLine& l) { return l.text == "DED"; });
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(course.controller->lifeCont()->Lives, 1);
    // Back on the first checkpoint, well away from the spikes.
    EXPECT_NEAR(course.ball->position().x, 0.0f, 0.01f);
}

TEST_F(SpikeDeathTest, ABallCrossesRetractedSpikesAlive) {
    Course course = BuildCourse();
    auto spike = Spike({1.0f, 0.0f, 0.0f}, SpikeMovementScr::Timed, 0.0f, 100.0f);
    GameSeconds(0.3f);
    course.ballBody->SetVelocity({1.5f, 0.0f, 0.0f});
    // The spin limit holds a rolling ball near 0.6 units/s.
    GameSeconds(3.0f);
    EXPECT_GT(course.ball->position().x, 1.5f);
    EXPECT_FALSE(services.log->Contains("DED"));
}

} // namespace
} // namespace tw::test

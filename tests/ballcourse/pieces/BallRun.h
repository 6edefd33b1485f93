#pragma once

// Plays one build of a unit with the real ball from a fresh world, so that every press timing is
// tried on the same build: the ball starts at rest at a given point, the press goes down at a
// given frame and up some frames later, and the run ends when the ball comes near one of the
// unit's exits, touches something deadly or falls away.

#include "PieceFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw::test {

// Where a unit is entered and left, as its build reports them.
struct UnitLayout {
    Vec3 ballStart;
    std::vector<Vec3> exits;
};

struct RunOutcome {
    int exit = -1; // the index of the exit reached, or -1
    bool died = false;
    int frames = 0;
};

struct PressPlan {
    std::optional<int> downAt; // none: no press at all
    int heldFrames = 6;
    // Further presses (down frame, held frames), for units that need several.
    std::vector<std::pair<int, int>> more;
};

class CourseRun : public FrameDriver {
public:
    static constexpr float ExitReach = 0.1f;
    static constexpr float FallDepth = 1.5f;

    CourseRun() {
        RegisterCourseResources(world.resources());
        world.time().timeScale = CoursePhysics::TimeScale;
        world.time().fixedDeltaTime = CoursePhysics::Step;
    }

    RunOutcome Play(const std::function<UnitLayout()>& build, const PressPlan& plan, int maxFrames) {
        const UnitLayout layout = build();
        auto ball = TestBall(layout.ballStart);
        auto deadly = ball->AddComponent<DeadlyContacts>();
        float lowest = layout.ballStart.y;
        for (const Vec3 exit : layout.exits) {
            lowest = std::min(lowest, exit.y);
        }
        std::vector<std::pair<int, int>> presses = plan.more;
        if (plan.downAt) {
            presses.emplace_back(*plan.downAt, plan.heldFrames);
        }
        RunOutcome outcome;
        for (int frame = 0; frame < maxFrames; ++frame) {
            for (const auto& [down, held] : presses) {
                if (frame == down) {
                    PressKey();
                }
                if (frame == down + held) {
                    ReleaseKey();
                }
            }
            Frames(1);
            outcome.frames = frame + 1;
            if (deadly->count > 0 || ball->position().y < lowest - FallDepth) {
                outcome.died = true;
                return outcome;
            }
            for (std::size_t i = 0; i < layout.exits.size(); ++i) {
                if (Vec3::Distance(ball->position(), layout.exits[i]) < ExitReach) {
                    outcome.exit = static_cast<int>(i);
                    return outcome;
                }
            }
        }
        return outcome;
    }

    World& driven() override { return world; }

    World world{Services()};
    PhysicsWorld physics{world};

private:
    static WorldServices Services() {
        WorldServices services;
        services.random = std::make_unique<Random>(7);
        return services;
    }
};

// One run in a world of its own.
inline RunOutcome PlayOnce(const std::function<UnitLayout()>& build, const PressPlan& plan, int maxFrames) {
    CourseRun run;
    const RunOutcome outcome = run.Play(build, plan, maxFrames);
    EXPECT_EQ(run.world.errorCount(), 0);
    return outcome;
}

// The press frames, from first to last in steps, that bring the ball to the given exit alive.
inline std::vector<int> WinningPresses(const std::function<UnitLayout()>& build, int exit, int first,
                                       int last, int step, int heldFrames, int maxFrames) {
    std::vector<int> winners;
    for (int down = first; down <= last; down += step) {
        if (PlayOnce(build, {down, heldFrames, {}}, maxFrames).exit == exit) {
            winners.push_back(down);
        }
    }
    return winners;
}

inline std::string FrameList(const std::vector<int>& frames) {
    std::string text;
    for (const int f : frames) {
        text += std::to_string(f) + " ";
    }
    return text;
}

} // namespace tw::test

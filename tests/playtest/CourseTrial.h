#pragma once

// One process's view of a ball course under the search: its world's frame, the checkpoints the
// ball has reached, and trials of presses played from there in child processes until the ball
// wins, dies, rests, reaches a new checkpoint or gets no further.

#include "ballcourse/shell/BoxMovementScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "tests/playtest/CourseAutoplay.h"
#include "tests/playtest/CourseCatcher.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tw::playtest::course {

// Candidate presses start every few frames (bumpers forgive that much), in two passes: every
// other start first, then the ones between.
constexpr std::int64_t StartStep = 3;
// Closest approaches to the next checkpoint are ranked in steps of this size; a try counts as
// getting further only when it comes closer by MinGain (two ball diameters).
constexpr float ApproachStep = 0.05f;

using Press = CoursePress;

// How a trial ended, as the child reports it through a pipe.
struct Outcome {
    enum class End : std::int32_t { Finished, Progressed, Died, Rested, Wandered, OutOfFrames };
    End end = End::OutOfFrames;
    std::int32_t reached = 0;      // checkpoints reached, counting those of the route before the trial
    std::int32_t checkpoints = 0;  // of those, the level's own (no catcher doors)
    float approach = 1e30f;        // closest distance to a checkpoint or finish not yet reached
    std::int64_t lastFrame = 0;    // the frame the trial stopped at
    std::int64_t failure = 0;      // where it went wrong: the death, the start of the rest, or the stop
    std::int64_t lastProgress = 0; // the frame the ball last reached a new checkpoint

    bool finished() const { return end == End::Finished; }
    bool died() const { return end == End::Died; }
    std::int64_t approachSteps() const {
        return static_cast<std::int64_t>(std::min(approach, 1e6f) / ApproachStep);
    }
};

// Ranks trials: a win (the sooner the better), then checkpoints reached, then how close the ball
// came to the next one, then staying alive, then how late it went wrong.
bool Better(const Outcome& a, const Outcome& b);

// True when `a` got further than `b` by more than timing alone: a win, a new checkpoint, a ball
// saved from death, or one that came clearly closer to the next checkpoint without dying sooner.
bool Advances(const Outcome& a, const Outcome& b);

const char* EndName(Outcome::End end);

// With PLAYTEST_TRACE set, the search says what it does on standard error.
[[gnu::format(printf, 1, 2)]] void Trace(const char* format, ...);

// Seconds since the search began, for its trace.
double SecondsSinceStart();

InputEvent SpaceEvent(InputEvent::Kind kind);

// The key events of the presses that fall in `frame`.
std::vector<InputEvent> EventsAt(std::int64_t frame, const std::vector<Press>& presses);

// The search's view of one process's world: its frame, and which checkpoints the ball has
// reached. Forked children carry it along.
class Search {
public:
    Search(World& world, std::int64_t limit, const FrameRunner& runFrame);

    std::int64_t frame() const { return frame_; }
    std::int64_t limit() const { return limit_; }

    // With a goal above 0 the search is done once the ball has reached that many of the level's
    // checkpoints; without one, at the finish.
    void SetGoal(std::int32_t checkpoints) { goal_ = checkpoints; }
    bool Done(const Outcome& outcome) const {
        return outcome.finished() || (goal_ > 0 && outcome.checkpoints >= goal_);
    }
    // A thorough search tries every start of a press's window before it gives the press up.
    void SetThorough(bool thorough) { thorough_ = thorough; }
    bool thorough() const { return thorough_; }

    // Runs this process's world on to `frame` with the presses' events.
    void AdvanceTo(std::int64_t frame, const std::vector<Press>& presses);

    // Tries each set of presses from the world as it stands, a few children at a time. A trial
    // stops as soon as the ball has reached more than `beyond` checkpoints.
    std::vector<Outcome> Try(const std::vector<std::vector<Press>>& trials, std::size_t beyond);

    // Tries the sets of presses from frame `at` (at or after this process's frame), which a child
    // reaches by playing `presses`; this process's world stays where it is.
    std::vector<Outcome> TryFrom(std::int64_t at, const std::vector<Press>& presses,
                                 const std::vector<std::vector<Press>>& trials, std::size_t beyond);

    // The outcome of playing on with no further press.
    Outcome PlayOn(const std::vector<Press>& presses);

    std::size_t reached() const { return reached_.size(); }

    // From this process's frame (reached by playing `presses`): the presses that lose the ball
    // before it reaches another checkpoint, with the frame of the loss. No press is tried first,
    // then single taps starting every StartStep frames over the next LossWindow frames, a few
    // side by side; the earliest tap that loses the ball is taken.
    std::optional<std::pair<std::vector<Press>, std::int64_t>> Lose(const std::vector<Press>& presses);

    // Plays on from frame `at` (reached by playing `presses`) for `frames` frames without a press
    // and records, when the ball stands beside the rail of a shuttling box, how far along the rail
    // the ball stands and then the box, frame by frame, each measured from the rail's start. Empty
    // when no such box is there.
    std::vector<float> WatchBox(std::int64_t at, const std::vector<Press>& presses, std::int64_t frames);

    // For each start (at or after frame `at`, which a child reaches by playing `presses`): with a
    // press held from there, the frames at which a release would find the ball in a catcher's
    // catch, as the press lengths that release then. Empty where the ball meets no catcher.
    std::vector<std::vector<std::int64_t>> WatchCatch(std::int64_t at, const std::vector<Press>& presses,
                                                      std::vector<std::int64_t> starts);

private:
    // In a child standing at the press's start: holds the press and returns the frames, up to
    // CatchReleases of them spread over the stay, at which a release finds the ball in a catch.
    std::vector<std::int64_t> CatchReleaseFrames();

    // After each frame: a new checkpoint, and how close the ball has come to the next one.
    void Track();

    // True while the ball sits in a shuttling box.
    bool RidesInShuttle() const;

    // In a child: play on until the finish, the first death, a checkpoint past `beyond`, a rest
    // after the last press, a long ride in a shuttling box, or no progress for too long.
    Outcome RunTrial(const std::vector<Press>& presses, std::size_t beyond);

    World& world_;
    std::uint64_t generation_; // the level's scene generation in the world
    std::int64_t limit_;
    const FrameRunner& runFrame_;
    int parallel_;
    Ref<GameWorldScr> controller_;
    bool targetsFound_ = false;
    std::vector<SceneObject*> targets_; // the checkpoints and the finish
    std::vector<SceneObject*> reached_; // checkpoints in the order first reached
    std::int32_t checkpoints_ = 0;      // of those, the level's own
    std::int32_t goal_ = 0;
    bool thorough_ = false;
    std::vector<Ref<BoxMovementScr>> shuttles_;
    std::vector<Catcher> catchers_;
    float approach_ = 1e30f;
    std::int64_t lastProgress_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace tw::playtest::course

/*
 * Plays presses through the simulation and measures how far each set of them brings the ball. A
 * Search stands at one frame of one world and can only move forward: every loop here runs a frame,
 * calls Track to note checkpoints and nearness, and then counts `frame_` on. Since nothing is
 * undone, Try, TryFrom, WatchBox and WatchCatch do their playing in forked children and bring back
 * plain numbers, which leaves the caller's world where it stood. RunTrial decides when a trial is
 * over, and Better and Advances compare the outcomes.
 */
#include "tests/playtest/CourseTrial.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BoxMovementScr.h"
#include "ballcourse/shell/FinishScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/Press.h"
#include "engine/physics/Collider.h"
#include "tests/playtest/ForkedChildren.h"
#include "tests/playtest/LevelFinish.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tw::playtest::course {

namespace {

// A ball at rest within RailReach of the rail of a shuttling box waits for the box.
constexpr float RailReach = 0.4f;
// The ball sits in a box when it is this close to the box's centre, across and up.
constexpr float InBoxReach = 0.09f;
constexpr float InBoxHeight = 0.12f;
// After its last press, a ball that stays within StallDistance of one point for StallFrames frames
// of running game time (at rest, or rocking in a hollow) is waiting for a press: the trial has gone
// as far as it will. So has one that reaches no new checkpoint for ProgressHorizon frames.
constexpr std::int64_t StallFrames = 150;
constexpr float StallDistance = 0.1f;
constexpr std::int64_t ProgressHorizon = 1200;
// So has one carried in a shuttling box for RideFrames after its last press: a round and a half
// of the box, which holds every moment of its round at which a press can throw the ball out.
constexpr std::int64_t RideFrames = 480;
// A try counts as getting further only when it comes this much closer (two ball diameters).
constexpr float MinGain = 0.2f;
// A deliberate loss is looked for among taps of this length over this many frames.
constexpr std::int64_t LossTapLength = 6;
constexpr std::int64_t LossWindow = 600;

} // namespace

// A strict order, so two equal outcomes are not better than each other either way. Progress
// outranks survival: a ball that died after three checkpoints beats one resting after two.
bool Better(const Outcome& a, const Outcome& b) {
    if (a.finished() != b.finished()) {
        return a.finished();
    }
    if (a.finished()) {
        return a.lastFrame < b.lastFrame;
    }
    if (a.reached != b.reached) {
        return a.reached > b.reached;
    }
    if (a.approachSteps() != b.approachSteps()) {
        return a.approachSteps() < b.approachSteps();
    }
    if (a.died() != b.died()) {
        return !a.died();
    }
    // With all else equal, the try that goes wrong later is better.
    return a.failure > b.failure;
}

// Coarser than Better: it asks whether `a` gets on where `b` did not, so tiny gains do not count.
// With the same checkpoints, surviving where `b` died is enough, and dying where `b` survived
// never is, however close the ball came. Otherwise, against an approach of 1.5, `a` must come
// below 1.3.
bool Advances(const Outcome& a, const Outcome& b) {
    if (a.finished() || a.reached != b.reached) {
        return a.finished() || a.reached > b.reached;
    }
    if (a.died() != b.died()) {
        return b.died();
    }
    return a.approach < b.approach - MinGain;
}

const char* EndName(Outcome::End end) {
    switch (end) {
    case Outcome::End::Finished:
        return "wins";
    case Outcome::End::Progressed:
        return "gets on";
    case Outcome::End::Died:
        return "dies";
    case Outcome::End::Rested:
        return "rests";
    case Outcome::End::Wandered:
        return "wanders";
    // Leaves the switch for the return below it; without a default label the compiler can warn
    // when a new End has no name here.
    case Outcome::End::OutOfFrames:
        break;
    }
    return "runs out of frames";
}

// The environment is read at the first call and the answer kept, so setting the variable later
// changes nothing. The attribute lets the compiler check the arguments against the format.
[[gnu::format(printf, 1, 2)]] void Trace(const char* format, ...) {
    static const bool on = std::getenv("PLAYTEST_TRACE") != nullptr;
    if (on) {
        std::va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
    }
}

// Counts from the first call, not from the start of the process. Children forked after that call
// inherit `begin`, so their times are on the same scale as the parent's.
double SecondsSinceStart() {
    static const auto begin = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

InputEvent SpaceEvent(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    event.key = PressKey;
    return event;
}

// A press of start 10 and length 6 gives a key down at frame 10 and a key up at frame 16. Events
// follow the order of the presses, so where one press ends in the frame in which the next starts,
// the up comes before the down as long as the list is in order of time.
std::vector<InputEvent> EventsAt(std::int64_t frame, const std::vector<Press>& presses) {
    std::vector<InputEvent> events;
    for (const Press& press : presses) {
        if (press.start == frame) {
            events.push_back(SpaceEvent(InputEvent::Kind::KeyDown));
        }
        if (press.end() == frame) {
            events.push_back(SpaceEvent(InputEvent::Kind::KeyUp));
        }
    }
    return events;
}

// The scene must be loaded before this runs: its generation is noted here, and Track stops looking
// at the world once the generation differs.
Search::Search(World& world, std::int64_t limit, const FrameRunner& runFrame)
    : world_(world), generation_(world.sceneGeneration()), limit_(limit), runFrame_(runFrame),
      parallel_(ParallelTrials()), controller_(world.FindObjectOfType<GameWorldScr>()) {}

// `frame_` is the next frame to be played, so `frame` itself is not run. A frame already passed
// does nothing, and `limit_` may stop the world short of `frame`; callers that need the exact
// frame must compare afterwards.
void Search::AdvanceTo(std::int64_t frame, const std::vector<Press>& presses) {
    while (frame_ < frame && frame_ < limit_) {
        runFrame_(EventsAt(frame_, presses));
        Track();
        ++frame_;
    }
}

// Outcomes stand in the order of the trials, whichever ends first. A trial that brings nothing
// back leaves a default Outcome in its place.
std::vector<Outcome> Search::Try(const std::vector<std::vector<Press>>& trials, std::size_t beyond) {
    std::vector<Outcome> outcomes(trials.size());
    SideBySide<Outcome>(
        parallel_, trials.size(), [](std::size_t) { return true; },
        [&](std::size_t i) { return std::vector<Outcome>{RunTrial(trials[i], beyond)}; },
        [&](std::size_t i, const std::vector<Outcome>& found) {
            outcomes[i] = found.empty() ? Outcome{} : found.front();
        });
    return outcomes;
}

// The way to `at` is played once, in a child, and the trials branch off from there; this process
// keeps its own frame.
std::vector<Outcome> Search::TryFrom(std::int64_t at, const std::vector<Press>& presses,
                                     const std::vector<std::vector<Press>>& trials, std::size_t beyond) {
    auto outcomes = InChild<Outcome>([&] {
        AdvanceTo(at, presses);
        return Try(trials, beyond);
    });
    // A short or empty answer from the child is filled up with default outcomes, so callers can
    // index the result by trial.
    outcomes.resize(trials.size());
    return outcomes;
}

Outcome Search::PlayOn(const std::vector<Press>& presses) {
    // No number of reached places exceeds this `beyond`, so a new checkpoint does not end the run
    // unless it meets `goal_`.
    return TryFrom(frame_, presses, {presses}, std::numeric_limits<std::size_t>::max()).front();
}

std::optional<std::pair<std::vector<Press>, std::int64_t>> Search::Lose(const std::vector<Press>& presses) {
    // The presses alone come first, then the taps by rising start, so the first loss found is the
    // one with the earliest tap.
    std::vector<std::vector<Press>> trials{presses};
    for (std::int64_t start = frame_; start < std::min(frame_ + LossWindow, limit_); start += StartStep) {
        auto trial = presses;
        trial.push_back({start, LossTapLength});
        trials.push_back(std::move(trial));
    }
    // Batches save the later trials once a loss is found: with 4 side by side, the first batch
    // holds the bare presses and seven taps, and the next is run only if none of these dies.
    const std::size_t batch = static_cast<std::size_t>(2 * parallel_);
    for (std::size_t b = 0; b < trials.size(); b += batch) {
        const std::vector<std::vector<Press>> some(
            trials.begin() + static_cast<std::ptrdiff_t>(b),
            trials.begin() + static_cast<std::ptrdiff_t>(std::min(trials.size(), b + batch)));
        // With the present count as `beyond`, a trial that reaches another checkpoint first ends
        // as progress and is not taken for a loss.
        const auto outcomes = Try(some, reached_.size());
        for (std::size_t i = 0; i < some.size(); ++i) {
            if (outcomes[i].died()) {
                return std::pair{some[i], outcomes[i].failure};
            }
        }
    }
    return std::nullopt;
}

// The answer is the ball's place along the rail, followed by the box's distance from its start at
// frame `at`, `at` + 1 and so on; it is empty when no shuttling box is near. Near `limit_` it
// holds fewer than `frames` distances.
std::vector<float> Search::WatchBox(std::int64_t at, const std::vector<Press>& presses, std::int64_t frames) {
    return InChild<float>([&] {
        AdvanceTo(at, presses);
        std::vector<float> watch;
        const BoxMovementScr* box = nullptr;
        float ballAt = 0.0f;
        const Vec3 ball = MainBallLoc::Loc;
        for (const Ref<BoxMovementScr>& candidate : world_.FindObjectsOfType<BoxMovementScr>()) {
            if (candidate->MovementMode != BoxMovementScr::Shuttle || !(candidate->MaxMovementDist > 0.0f)) {
                continue;
            }
            const Vec3 start = candidate->OriginalPosition;
            const Vec3 rail = candidate->EndPosition - start;
            // Projects the ball onto the rail, held to its two ends. For a rail 4 long and a ball
            // beside the point 1 from its start, the dot product is 4, the share 4 / 16 = 0.25,
            // and `along` 1.
            const float along = std::clamp(Vec3::Dot(ball - start, rail) / rail.sqrMagnitude(), 0.0f, 1.0f) *
                                rail.magnitude();
            const Vec3 nearest = start + rail.normalized() * along;
            // Heights are left out, since the box may pass beneath the ball.
            if (Vec3::Distance(Vec3(ball.x, 0.0f, ball.z), Vec3(nearest.x, 0.0f, nearest.z)) < RailReach) {
                box = candidate.get();
                ballAt = along;
                break;
            }
        }
        if (box == nullptr) {
            return watch;
        }
        watch.push_back(ballAt);
        for (std::int64_t k = 0; k < frames && frame_ < limit_; ++k) {
            // Taken before the frame runs, so entry k + 1 of the answer is the box's place as
            // frame `at` + k begins.
            watch.push_back(Vec3::Distance(box->object().position(), box->OriginalPosition));
            runFrame_({});
            Track();
            ++frame_;
        }
        return watch;
    });
}

std::vector<std::vector<std::int64_t>> Search::WatchCatch(std::int64_t at, const std::vector<Press>& presses,
                                                          std::vector<std::int64_t> starts) {
    std::vector<std::vector<std::int64_t>> lengths(starts.size());
    // Track fills `catchers_` once game time runs, so before that there is nothing to watch for.
    if (catchers_.empty() || starts.empty()) {
        return lengths;
    }
    // AdvanceTo cannot go back, so the starts are taken in rising order, each once.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // Each watched start's answer is its start, the count of lengths, then the lengths.
    const auto found = InChild<std::int64_t>([&] {
        AdvanceTo(at, presses);
        std::vector<std::int64_t> all;
        SideBySide<std::int64_t>(
            parallel_, starts.size(),
            [&](std::size_t i) {
                AdvanceTo(starts[i], presses);
                // False when `limit_` comes before this start, or when the world is already past
                // it.
                return frame_ == starts[i];
            },
            [&](std::size_t i) {
                const auto releases = CatchReleaseFrames();
                std::vector<std::int64_t> answer{starts[i], static_cast<std::int64_t>(releases.size())};
                for (const std::int64_t release : releases) {
                    answer.push_back(release - starts[i]);
                }
                return answer;
            },
            [&](std::size_t, const std::vector<std::int64_t>& values) {
                all.insert(all.end(), values.begin(), values.end());
            });
        return all;
    });
    // Unpacks the flat answer: 100, 2, 7, 9, 130, 0 means lengths 7 and 9 for start 100 and none
    // for start 130, with `i` going from 0 to 4 to 6. The bounds keep a cut-off answer from being
    // read past its end.
    for (std::size_t i = 0; i + 1 < found.size();) {
        const std::int64_t start = found[i];
        const auto n = static_cast<std::size_t>(std::max<std::int64_t>(0, found[i + 1]));
        const std::size_t end = std::min(found.size(), i + 2 + n);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            if (starts[k] == start) {
                lengths[k].assign(found.begin() + static_cast<std::ptrdiff_t>(i + 2),
                                  found.begin() + static_cast<std::ptrdiff_t>(end));
            }
        }
        i = end;
    }
    // Back in the caller's order of starts.
    return lengths;
}

// Presses the key in the frame where the world stands and holds it throughout, so the caller must
// have reached the press's start and be in a child.
std::vector<std::int64_t> Search::CatchReleaseFrames() {
    std::vector<std::int64_t> frames;
    const int deathsBefore = world_.stats().deaths;
    bool down = false;
    for (std::int64_t k = 0; k < CatchWatchFrames && frame_ < limit_; ++k) {
        std::vector<InputEvent> events;
        if (!down) {
            events.push_back(SpaceEvent(InputEvent::Kind::KeyDown));
            down = true;
        }
        runFrame_(std::move(events));
        Track();
        ++frame_;
        if (world_.stats().deaths > deathsBefore || FinishedLevel(world_, generation_)) {
            break;
        }
        const Vec3 ball = MainBallLoc::Loc;
        const bool inCatch = std::any_of(catchers_.begin(), catchers_.end(),
                                         [&](const Catcher& c) { return c.InCatch(ball); });
        if (inCatch) {
            // `frame_` has been counted on already: a ball seen in the catch after frame 117 gives
            // a release at 118, the earliest frame whose events can still answer it.
            frames.push_back(frame_);
        } else if (!frames.empty()) {
            // One unbroken stay in the catch is enough; a later return of the ball is not watched.
            break;
        }
    }
    if (frames.size() <= CatchReleases) {
        return frames;
    }
    std::vector<std::int64_t> spread;
    for (std::size_t i = 0; i < CatchReleases; ++i) {
        // Takes the first and last frames and evenly spaced ones between: of 11 frames, those at
        // 0, 2, 5, 7 and 10. With more frames than CatchReleases no index comes twice.
        spread.push_back(frames[i * (frames.size() - 1) / (CatchReleases - 1)]);
    }
    return spread;
}

// Must run once after each frame and before `frame_` is counted on, as `lastProgress_` takes the
// frame just played. New places are entered in `reached_` before the distances are measured, so
// that a place just reached no longer counts as near.
void Search::Track() {
    // A press held across the finish loads the next scene in the finish frame: the level's
    // objects are gone.
    if (world_.sceneGeneration() != generation_) {
        return;
    }
    // A level may lay its checkpoints while game time stands still: they are all there once
    // it runs.
    if (!targetsFound_ && world_.time().timeScale != 0.0f) {
        targetsFound_ = true;
        for (SceneObject* object : world_.AllObjects()) {
            if (object->layer() == BallCourseLayers::CheckPoints && object->activeInHierarchy() &&
                object->GetComponent<Collider>()) {
                targets_.push_back(object);
            }
        }
        if (auto finish = world_.FindObjectOfType<FinishScr>()) {
            targets_.push_back(&finish->object());
        }
        for (const Ref<BoxMovementScr>& box : world_.FindObjectsOfType<BoxMovementScr>()) {
            if (box->MovementMode == BoxMovementScr::Shuttle) {
                shuttles_.push_back(box);
            }
        }
        catchers_ = CatchersOf(world_);
    }
    // The controller finds the ball's checkpoint record when it starts.
    const MainBallCheckPointScr* record = controller_ ? controller_->MBChP.get() : nullptr;
    SceneObject* last = record != nullptr ? record->LastCheckPoint.get() : nullptr;
    if (last != nullptr && std::find(reached_.begin(), reached_.end(), last) == reached_.end()) {
        reached_.push_back(last);
        ++checkpoints_;
        lastProgress_ = frame_;
        // Starts the nearness afresh; the old minimum, taken close to the place just reached,
        // would otherwise hide all progress towards the next one.
        approach_ = 1e30f;
    }
    // A catcher's door counts as a checkpoint of its own once the ball drops through it.
    for (const Catcher& catcher : catchers_) {
        if (catcher.InChute(MainBallLoc::Loc) &&
            std::find(reached_.begin(), reached_.end(), catcher.wall) == reached_.end()) {
            // `checkpoints_` stays as it is, because `goal_` counts laid checkpoints alone: two of
            // these and one door make `reached_` 3 long and `checkpoints_` 2.
            reached_.push_back(catcher.wall);
            lastProgress_ = frame_;
            approach_ = 1e30f;
        }
    }
    for (SceneObject* target : targets_) {
        if (std::find(reached_.begin(), reached_.end(), target) == reached_.end()) {
            // Keeps the closest the ball has come to any unreached target since the last progress,
            // not its distance now.
            approach_ = std::min(approach_, Vec3::Distance(MainBallLoc::Loc, target->position()));
        }
    }
    for (const Catcher& catcher : catchers_) {
        if (std::find(reached_.begin(), reached_.end(), catcher.wall) == reached_.end()) {
            approach_ = std::min(approach_, Vec3::Distance(MainBallLoc::Loc, catcher.chute()));
        }
    }
}

bool Search::RidesInShuttle() const {
    const Vec3 ball = MainBallLoc::Loc;
    return std::any_of(shuttles_.begin(), shuttles_.end(), [&](const Ref<BoxMovementScr>& box) {
        if (!box) {
            return false;
        }
        const Vec3 d = ball - box->object().position();
        return std::abs(d.y) < InBoxHeight && Vec3(d.x, 0.0f, d.z).magnitude() < InBoxReach;
    });
}

// Plays on in the world it is called in, so Try runs it in children. When a test below ends the
// trial, `frame_` stays at the frame that ended it; when the frames run out, it equals `limit_`.
Outcome Search::RunTrial(const std::vector<Press>& presses, std::size_t beyond) {
    const int deathsBefore = world_.stats().deaths;
    // Relies on the last press in the list also being the last to end.
    const std::int64_t pressesEnd = presses.empty() ? 0 : presses.back().end();
    Outcome outcome;
    Vec3 restingAt = MainBallLoc::Loc;
    std::int64_t restingSince = frame_;
    std::int64_t ridingSince = -1;
    for (; frame_ < limit_; ++frame_) {
        runFrame_(EventsAt(frame_, presses));
        Track();
        outcome.failure = frame_;
        // Comes before the other tests, so a win counts even if the same frame would also meet one
        // of them.
        if (FinishedLevel(world_, generation_)) {
            outcome.end = Outcome::End::Finished;
            break;
        }
        if (world_.stats().deaths > deathsBefore) {
            outcome.end = Outcome::End::Died;
            break;
        }
        if (reached_.size() > beyond || (goal_ > 0 && checkpoints_ >= goal_)) {
            outcome.end = Outcome::End::Progressed;
            break;
        }
        // The anchor moves along while the game is paused, until the presses are over, and
        // whenever the ball gets too far from it. A ball rocking about the anchor therefore
        // stalls, while one that rolls on slowly does not.
        if (world_.time().timeScale == 0.0f || frame_ <= pressesEnd ||
            Vec3::Distance(MainBallLoc::Loc, restingAt) > StallDistance) {
            restingAt = MainBallLoc::Loc;
            restingSince = frame_;
        } else if (frame_ - restingSince >= StallFrames) {
            outcome.end = Outcome::End::Rested;
            // Dates the failure to when the ball came to rest: if it stays put from the end of the
            // last press at 200, the trial ends at 350 with `failure` 200 and `lastFrame` 350.
            outcome.failure = restingSince;
            break;
        }
        if (frame_ > pressesEnd && RidesInShuttle()) {
            // Keeps the first frame of an unbroken ride; -1 means that the ball is not riding. A
            // moving box keeps shifting the anchor above, so the stall test alone would miss this
            // wait.
            ridingSince = ridingSince < 0 ? frame_ : ridingSince;
        } else {
            ridingSince = -1;
        }
        // Counts from the later of the two: with progress at 300 and the last press ending at 500,
        // the ball has until 1700.
        if (frame_ - std::max(lastProgress_, pressesEnd) >= ProgressHorizon ||
            (ridingSince >= 0 && frame_ - ridingSince >= RideFrames)) {
            outcome.end = Outcome::End::Wandered;
            break;
        }
    }
    outcome.reached = static_cast<std::int32_t>(reached_.size());
    outcome.checkpoints = checkpoints_;
    outcome.approach = approach_;
    outcome.lastFrame = frame_;
    outcome.lastProgress = lastProgress_;
    return outcome;
}

} // namespace tw::playtest::course

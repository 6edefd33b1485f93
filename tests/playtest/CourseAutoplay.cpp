#include "tests/playtest/CourseAutoplay.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BoxMovementScr.h"
#include "ballcourse/shell/FinishScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/Press.h"
#include "ballcourse/shell/WallMovementScr.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <thread>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::playtest {

namespace {

// The press lengths tried, in frames: a tap, a short hold, a hold released as a kicked ball falls
// into a wall catcher (which takes it only then) and a long one (flapper gates).
constexpr std::int64_t PressLengths[] = {6, 24, 50, 80};
// Candidate presses start every few frames (bumpers forgive that much), in two passes: every
// other start first, then the ones between.
constexpr std::int64_t StartStep = 3;
// A press is looked for up to LookBack frames before the ball goes wrong, and up to LookPastRest
// frames into a rest. Starts are tried latest first, StartsPerBatch of them at a time, until a
// batch holds a press that gets the ball to a new checkpoint.
constexpr std::int64_t LookBack = 360;
constexpr std::int64_t LookPastRest = 30;
// Up to this many frames into a rest when none of those gets further: one round of a sliding box
// (0.9 each way at about 0.5 units/s).
constexpr std::int64_t LookPastRestRound = 300;
constexpr std::int64_t StartsPerBatch = 4;
// A ball at rest beside the rail of a shuttling box (within RailReach of it) waits for the box:
// the kick lands it about LandingFrames after the press, a little past the point of the rail
// beside it (LandingPast), and the box must then be within LandingReach of there. The starts whose
// box lands there are tried first, over BoxRoundFrames.
constexpr float RailReach = 0.4f;
constexpr std::int64_t LandingFrames = 40;
constexpr float LandingPast = 0.035f;
constexpr float LandingReach = 0.15f;
constexpr std::int64_t BoxRoundFrames = 360;
constexpr std::int64_t BoxPressLengths[] = {6, 24};
// The ball sits in a box when it is this close to the box's centre, across and up.
constexpr float InBoxReach = 0.09f;
constexpr float InBoxHeight = 0.12f;
// A moving-wall catcher (a fall shaft's or a steep ramp's) hangs its wall in a door 0.3 high;
// the press pulls the wall back by its travel, at most MaxCatcherTravel (a chamber catcher's wall
// travels further and is not one of these). Released, the wall comes back in about four frames
// and throws through the door a ball that it meets in front of its face: the release must come
// while the ball, in front of the opened wall, is between CatchBelow under the door's centre (on
// the wall's lip) and CatchAbove over it (measured on the real level: releases with the falling
// ball 0.02 to 0.25 above the centre go through, earlier and later ones miss). With the press held
// from a start, the frames the ball spends there are watched for up to CatchWatchFrames, and up
// to CatchReleases releases spread over them are tried.
constexpr float MaxCatcherTravel = 0.31f;
constexpr float CatchBelow = 0.07f;
constexpr float CatchAbove = 0.25f;
constexpr float CatchAcross = 0.075f;
constexpr float CatchClear = 0.025f;
constexpr std::int64_t CatchWatchFrames = 240;
constexpr std::size_t CatchReleases = 5;
// A ball thrown through the door drops into the out chute in front of it: between ChuteNear and
// ChuteFar ahead of the wall's face and ChuteHigh to ChuteLow under the door's centre. The level
// lays no checkpoint there, so the search counts that as one.
constexpr float ChuteNear = 0.05f;
constexpr float ChuteFar = 0.45f;
constexpr float ChuteHigh = 0.18f;
constexpr float ChuteLow = 0.6f;
constexpr float ChuteAcross = 0.1f;
// Trials run side by side on half the cores, at most this many; PLAYTEST_JOBS overrides this.
constexpr int MaxParallelTrials = 8;
constexpr std::size_t MaxPresses = 80;
// When a press leads nowhere, up to this many other presses (starting at least MinStartGap frames
// apart) are tried in its place; the whole search tries at most TrialBudget candidates.
constexpr int AlternativesPerPress = 3;
constexpr std::int64_t MinStartGap = 9;
constexpr int TrialBudget = 30000;
// After its last press, a ball that stays within StallDistance of one point for StallFrames frames
// of running game time (at rest, or rocking in a hollow) is waiting for a press: the trial has gone
// as far as it will. So has one that reaches no new checkpoint for ProgressHorizon frames.
constexpr std::int64_t StallFrames = 150;
constexpr float StallDistance = 0.1f;
constexpr std::int64_t ProgressHorizon = 1200;
// So has one carried in a shuttling box for RideFrames after its last press: a round and a half
// of the box, which holds every moment of its round at which a press can throw the ball out.
constexpr std::int64_t RideFrames = 480;
// Closest approaches to the next checkpoint are ranked in steps of this size; a try counts as
// getting further only when it comes closer by MinGain (two ball diameters).
constexpr float ApproachStep = 0.05f;
constexpr float MinGain = 0.2f;
// A deliberate loss is looked for among taps of this length over this many frames.
constexpr std::int64_t LossTapLength = 6;
constexpr std::int64_t LossWindow = 600;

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
    return a.failure > b.failure;
}

// True when `a` got further than `b` by more than timing alone: a win, a new checkpoint, a ball
// saved from death, or one that came clearly closer to the next checkpoint without dying sooner.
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
    case Outcome::End::OutOfFrames:
        break;
    }
    return "runs out of frames";
}

// With PLAYTEST_TRACE set, the search says what it does on standard error.
[[gnu::format(printf, 1, 2)]] void Trace(const char* format, ...) {
    static const bool on = std::getenv("PLAYTEST_TRACE") != nullptr;
    if (on) {
        std::va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
    }
}

// Seconds since the search began, for its trace.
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

std::optional<InputScript> ReadRoute(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    try {
        return InputScript::Read(in);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int ParallelTrials() {
    const char* jobs = std::getenv("PLAYTEST_JOBS");
    const int n = jobs != nullptr ? std::atoi(jobs) : 0;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return n > 0 ? std::min(n, 64) : std::clamp(cores / 2, 1, MaxParallelTrials);
}

// Pipes carry plain values; a short read leaves the rest zero.
template <class T> void WriteAll(int fd, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const char*>(values.data());
    const std::size_t size = values.size() * sizeof(T);
    std::size_t done = 0;
    while (done < size) {
        const auto n = write(fd, bytes + done, size - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
}

template <class T> std::vector<T> ReadAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const auto n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

// Runs `work` in a child process of this one and returns what it wrote, or nothing when the
// child could not be started. The child's world is a snapshot of this one.
template <class T, class Work> std::vector<T> InChild(Work&& work) {
    int ends[2];
    if (pipe(ends) != 0) {
        return {};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        WriteAll(ends[1], work());
        _exit(0);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return {};
    }
    auto values = ReadAll<T>(ends[0]);
    close(ends[0]);
    waitpid(pid, nullptr, 0);
    return values;
}

// A moving-wall catcher as the search sees it: its wall rests with its front face at `door`, the
// door's centre, and the press pulls it back against `forward` by `travel`.
struct Catcher {
    SceneObject* wall = nullptr;
    Vec3 door;
    Vec3 forward;
    Vec3 across;
    float travel = 0.0f;

    // The ball's place measured from the door: along `forward`, across it, and up.
    Vec3 Local(Vec3 ball) const {
        const Vec3 d = ball - door;
        return {Vec3::Dot(d, forward), d.y, Vec3::Dot(d, across)};
    }
    // True while the ball is in front of the opened wall at a height where the returning wall
    // throws it through the door.
    bool InCatch(Vec3 ball) const {
        const Vec3 l = Local(ball);
        return l.x > CatchClear - travel && l.x < 0.0f && std::abs(l.z) < CatchAcross && l.y > -CatchBelow &&
               l.y < CatchAbove;
    }
    // True once the ball has dropped through the door into the out chute.
    bool InChute(Vec3 ball) const {
        const Vec3 l = Local(ball);
        return l.x > ChuteNear && l.x < ChuteFar && std::abs(l.z) < ChuteAcross && l.y < -ChuteHigh &&
               l.y > -ChuteLow;
    }
    Vec3 chute() const {
        return door + 0.5f * (ChuteNear + ChuteFar) * forward - 0.5f * (ChuteHigh + ChuteLow) * Vec3::Up();
    }
};

// The catchers of the scene: the pushed walls of short travel.
std::vector<Catcher> CatchersOf(const World& world) {
    std::vector<Catcher> catchers;
    for (const Ref<WallMovementScr>& wall : world.FindObjectsOfType<WallMovementScr>()) {
        const Vec3 back = wall->EndPosition - wall->OriginalPosition;
        const Vec3 flat(back.x, 0.0f, back.z);
        if (!(wall->MaxMovementDist > 0.0f) || wall->MaxMovementDist > MaxCatcherTravel ||
            !(flat.magnitude() > 0.0f)) {
            continue;
        }
        const Vec3 forward = -flat.normalized();
        catchers.push_back({&wall->object(), wall->OriginalPosition, forward,
                            Vec3::Cross(forward, Vec3::Up()).normalized(), wall->MaxMovementDist});
    }
    return catchers;
}

// The search's view of one process's world: its frame, and which checkpoints the ball has
// reached. Forked children carry it along.
class Search {
public:
    Search(World& world, std::int64_t limit, const FrameRunner& runFrame)
        : world_(world), limit_(limit), runFrame_(runFrame), parallel_(ParallelTrials()),
          controller_(world.FindObjectOfType<GameWorldScr>()) {}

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
    void AdvanceTo(std::int64_t frame, const std::vector<Press>& presses) {
        while (frame_ < frame && frame_ < limit_) {
            runFrame_(EventsAt(frame_, presses));
            Track();
            ++frame_;
        }
    }

    // Tries each set of presses from the world as it stands, a few children at a time. A trial
    // stops as soon as the ball has reached more than `beyond` checkpoints.
    std::vector<Outcome> Try(const std::vector<std::vector<Press>>& trials, std::size_t beyond) {
        std::vector<Outcome> outcomes(trials.size());
        SideBySide<Outcome>(
            trials.size(), [](std::size_t) { return true; },
            [&](std::size_t i) { return std::vector<Outcome>{RunTrial(trials[i], beyond)}; },
            [&](std::size_t i, const std::vector<Outcome>& found) {
                outcomes[i] = found.empty() ? Outcome{} : found.front();
            });
        return outcomes;
    }

    // Tries the sets of presses from frame `at` (at or after this process's frame), which a child
    // reaches by playing `presses`; this process's world stays where it is.
    std::vector<Outcome> TryFrom(std::int64_t at, const std::vector<Press>& presses,
                                 const std::vector<std::vector<Press>>& trials, std::size_t beyond) {
        auto outcomes = InChild<Outcome>([&] {
            AdvanceTo(at, presses);
            return Try(trials, beyond);
        });
        outcomes.resize(trials.size());
        return outcomes;
    }

    // The outcome of playing on with no further press.
    Outcome PlayOn(const std::vector<Press>& presses) {
        return TryFrom(frame_, presses, {presses}, std::numeric_limits<std::size_t>::max()).front();
    }

    std::size_t reached() const { return reached_.size(); }

    // From this process's frame (reached by playing `presses`): the presses that lose the ball
    // before it reaches another checkpoint, with the frame of the loss. No press is tried first,
    // then single taps starting every StartStep frames over the next LossWindow frames, a few
    // side by side; the earliest tap that loses the ball is taken.
    std::optional<std::pair<std::vector<Press>, std::int64_t>> Lose(const std::vector<Press>& presses) {
        std::vector<std::vector<Press>> trials{presses};
        for (std::int64_t start = frame_; start < std::min(frame_ + LossWindow, limit_); start += StartStep) {
            auto trial = presses;
            trial.push_back({start, LossTapLength});
            trials.push_back(std::move(trial));
        }
        const std::size_t batch = static_cast<std::size_t>(2 * parallel_);
        for (std::size_t b = 0; b < trials.size(); b += batch) {
            const std::vector<std::vector<Press>> some(
                trials.begin() + static_cast<std::ptrdiff_t>(b),
                trials.begin() + static_cast<std::ptrdiff_t>(std::min(trials.size(), b + batch)));
            const auto outcomes = Try(some, reached_.size());
            for (std::size_t i = 0; i < some.size(); ++i) {
                if (outcomes[i].died()) {
                    return std::pair{some[i], outcomes[i].failure};
                }
            }
        }
        return std::nullopt;
    }

    // Plays on from frame `at` (reached by playing `presses`) for `frames` frames without a press
    // and records, when the ball stands beside the rail of a shuttling box, how far along the rail
    // the ball stands and then the box, frame by frame, each measured from the rail's start. Empty
    // when no such box is there.
    std::vector<float> WatchBox(std::int64_t at, const std::vector<Press>& presses, std::int64_t frames) {
        return InChild<float>([&] {
            AdvanceTo(at, presses);
            std::vector<float> watch;
            const BoxMovementScr* box = nullptr;
            float ballAt = 0.0f;
            const Vec3 ball = MainBallLoc::Loc;
            for (const Ref<BoxMovementScr>& candidate : world_.FindObjectsOfType<BoxMovementScr>()) {
                if (candidate->MovementMode != BoxMovementScr::Shuttle ||
                    !(candidate->MaxMovementDist > 0.0f)) {
                    continue;
                }
                const Vec3 start = candidate->OriginalPosition;
                const Vec3 rail = candidate->EndPosition - start;
                const float along =
                    std::clamp(Vec3::Dot(ball - start, rail) / rail.sqrMagnitude(), 0.0f, 1.0f) *
                    rail.magnitude();
                const Vec3 nearest = start + rail.normalized() * along;
                if (Vec3::Distance(Vec3(ball.x, 0.0f, ball.z), Vec3(nearest.x, 0.0f, nearest.z)) <
                    RailReach) {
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
                watch.push_back(Vec3::Distance(box->object().position(), box->OriginalPosition));
                runFrame_({});
                Track();
                ++frame_;
            }
            return watch;
        });
    }

    // For each start (at or after frame `at`, which a child reaches by playing `presses`): with a
    // press held from there, the frames at which a release would find the ball in a catcher's
    // catch, as the press lengths that release then. Empty where the ball meets no catcher.
    std::vector<std::vector<std::int64_t>> WatchCatch(std::int64_t at, const std::vector<Press>& presses,
                                                      std::vector<std::int64_t> starts) {
        std::vector<std::vector<std::int64_t>> lengths(starts.size());
        if (catchers_.empty() || starts.empty()) {
            return lengths;
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        // Each watched start's answer is its start, the count of lengths, then the lengths.
        const auto found = InChild<std::int64_t>([&] {
            AdvanceTo(at, presses);
            std::vector<std::int64_t> all;
            SideBySide<std::int64_t>(
                starts.size(),
                [&](std::size_t i) {
                    AdvanceTo(starts[i], presses);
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

private:
    // Runs work(i) for each i below n in a child of this process, a few at a time, and hands each
    // child's answer to take(i, answer). before(i) runs in this process first; when it returns
    // false no further child starts.
    template <class T, class Before, class Work, class Take>
    void SideBySide(std::size_t n, Before&& before, Work&& work, Take&& take) {
        struct Running {
            pid_t pid;
            int pipe;
            std::size_t index;
        };
        std::vector<Running> running;
        const auto collect = [&](const Running& r) {
            const auto values = ReadAll<T>(r.pipe);
            close(r.pipe);
            waitpid(r.pid, nullptr, 0);
            take(r.index, values);
        };
        for (std::size_t i = 0; i < n && before(i); ++i) {
            if (static_cast<int>(running.size()) == parallel_) {
                collect(running.front());
                running.erase(running.begin());
            }
            int ends[2];
            if (pipe(ends) != 0) {
                continue;
            }
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                WriteAll(ends[1], work(i));
                _exit(0);
            }
            close(ends[1]);
            if (pid < 0) {
                close(ends[0]);
                continue;
            }
            running.push_back({pid, ends[0], i});
        }
        for (const Running& r : running) {
            collect(r);
        }
    }

    // In a child standing at the press's start: holds the press and returns the frames, up to
    // CatchReleases of them spread over the stay, at which a release finds the ball in a catch.
    std::vector<std::int64_t> CatchReleaseFrames() {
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
            if (world_.stats().deaths > deathsBefore || world_.stats().finished) {
                break;
            }
            const Vec3 ball = MainBallLoc::Loc;
            const bool inCatch = std::any_of(catchers_.begin(), catchers_.end(),
                                             [&](const Catcher& c) { return c.InCatch(ball); });
            if (inCatch) {
                frames.push_back(frame_);
            } else if (!frames.empty()) {
                break;
            }
        }
        if (frames.size() <= CatchReleases) {
            return frames;
        }
        std::vector<std::int64_t> spread;
        for (std::size_t i = 0; i < CatchReleases; ++i) {
            spread.push_back(frames[i * (frames.size() - 1) / (CatchReleases - 1)]);
        }
        return spread;
    }

    // After each frame: a new checkpoint, and how close the ball has come to the next one.
    void Track() {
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
            approach_ = 1e30f;
        }
        // A catcher's door counts as a checkpoint of its own once the ball drops through it.
        for (const Catcher& catcher : catchers_) {
            if (catcher.InChute(MainBallLoc::Loc) &&
                std::find(reached_.begin(), reached_.end(), catcher.wall) == reached_.end()) {
                reached_.push_back(catcher.wall);
                lastProgress_ = frame_;
                approach_ = 1e30f;
            }
        }
        for (SceneObject* target : targets_) {
            if (std::find(reached_.begin(), reached_.end(), target) == reached_.end()) {
                approach_ = std::min(approach_, Vec3::Distance(MainBallLoc::Loc, target->position()));
            }
        }
        for (const Catcher& catcher : catchers_) {
            if (std::find(reached_.begin(), reached_.end(), catcher.wall) == reached_.end()) {
                approach_ = std::min(approach_, Vec3::Distance(MainBallLoc::Loc, catcher.chute()));
            }
        }
    }

    // True while the ball sits in a shuttling box.
    bool RidesInShuttle() const {
        const Vec3 ball = MainBallLoc::Loc;
        return std::any_of(shuttles_.begin(), shuttles_.end(), [&](const Ref<BoxMovementScr>& box) {
            if (!box) {
                return false;
            }
            const Vec3 d = ball - box->object().position();
            return std::abs(d.y) < InBoxHeight && Vec3(d.x, 0.0f, d.z).magnitude() < InBoxReach;
        });
    }

    // In a child: play on until the finish, the first death, a checkpoint past `beyond`, a rest
    // after the last press, a long ride in a shuttling box, or no progress for too long.
    Outcome RunTrial(const std::vector<Press>& presses, std::size_t beyond) {
        const int deathsBefore = world_.stats().deaths;
        const std::int64_t pressesEnd = presses.empty() ? 0 : presses.back().end();
        Outcome outcome;
        Vec3 restingAt = MainBallLoc::Loc;
        std::int64_t restingSince = frame_;
        std::int64_t ridingSince = -1;
        for (; frame_ < limit_; ++frame_) {
            runFrame_(EventsAt(frame_, presses));
            Track();
            outcome.failure = frame_;
            if (world_.stats().finished) {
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
            if (world_.time().timeScale == 0.0f || frame_ <= pressesEnd ||
                Vec3::Distance(MainBallLoc::Loc, restingAt) > StallDistance) {
                restingAt = MainBallLoc::Loc;
                restingSince = frame_;
            } else if (frame_ - restingSince >= StallFrames) {
                outcome.end = Outcome::End::Rested;
                outcome.failure = restingSince;
                break;
            }
            if (frame_ > pressesEnd && RidesInShuttle()) {
                ridingSince = ridingSince < 0 ? frame_ : ridingSince;
            } else {
                ridingSince = -1;
            }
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

    World& world_;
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

// The frames a new press may start in, latest first: from `last` back to `first`, every other
// start before the ones between.
std::vector<std::int64_t> Starts(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> starts;
    for (const std::int64_t offset : {std::int64_t{0}, StartStep}) {
        for (std::int64_t start = last - offset; start >= first; start -= 2 * StartStep) {
            starts.push_back(start);
        }
    }
    return starts;
}

// How many neighbours of trial i (same length, start a step or two away) also got on: a press
// with a margin either side is the one a person can make too.
int Margin(const std::vector<std::vector<Press>>& trials, const std::vector<Outcome>& outcomes,
           std::size_t i) {
    int margin = 0;
    for (std::size_t j = 0; j < trials.size(); ++j) {
        const Press& a = trials[i].back();
        const Press& b = trials[j].back();
        if (j != i && (a.length == b.length || a.end() == b.end()) &&
            std::abs(a.start - b.start) <= 2 * StartStep && Advances(outcomes[j], Outcome{}) &&
            outcomes[j].reached >= outcomes[i].reached) {
            ++margin;
        }
    }
    return margin;
}

// What a search step hands back up the process tree: the route, if found, and the trials spent.
struct Found {
    std::optional<std::vector<Press>> route;
    int spent = 0;
};

std::vector<std::int64_t> Encode(const Found& found) {
    std::vector<std::int64_t> values{found.spent, found.route ? 1 : 0};
    if (found.route) {
        for (const Press& press : *found.route) {
            values.push_back(press.start);
            values.push_back(press.length);
        }
    }
    return values;
}

Found Decode(const std::vector<std::int64_t>& values) {
    Found found;
    if (values.size() < 2) {
        return found;
    }
    found.spent = static_cast<int>(values[0]);
    if (values[1] != 0) {
        std::vector<Press> presses;
        for (std::size_t i = 2; i + 1 < values.size(); i += 2) {
            presses.push_back({values[i], values[i + 1]});
        }
        found.route = std::move(presses);
    }
    return found;
}

// Extends a route press by press, depth first, in a process whose world stands just after the
// route's last press. With no further press the ball goes wrong somewhere; the press that fixes
// it is looked for shortly before that, latest first, until one gets the ball to a new
// checkpoint. Each chosen press is played on in a child process, which searches on from there;
// when it leads nowhere, the next few distinct candidates are tried in its place.
Found Extend(Search& search, const std::vector<Press>& presses, int budget, bool preparing = false) {
    const Outcome current = search.PlayOn(presses);
    if (search.Done(current)) {
        return {presses, 1};
    }
    if (presses.size() >= MaxPresses || budget <= 0 || current.end == Outcome::End::OutOfFrames) {
        return {std::nullopt, 1};
    }
    Trace("%.0f s: press %zu at frame %lld: without it %s at %lld, %d checkpoints, %.2f from the next; route",
          SecondsSinceStart(), presses.size(), static_cast<long long>(search.frame()), EndName(current.end),
          static_cast<long long>(current.failure), current.reached, static_cast<double>(current.approach));
    for (const Press& press : presses) {
        Trace(" %lld+%lld", static_cast<long long>(press.start), static_cast<long long>(press.length));
    }
    Trace("\n");
    // A ball carried to and fro (in a moving box, say) waits for a press that comes at the right
    // moment of its round: look for it from where the ball got to.
    const bool wandered = current.end == Outcome::End::Wandered;
    const std::int64_t first =
        std::max(search.frame(), wandered ? current.lastProgress : current.failure - LookBack);
    std::int64_t last =
        current.end == Outcome::End::Rested ? current.failure + LookPastRest : current.failure - 1;
    if (wandered) {
        last = std::min(last, first + 2 * LookBack);
    }
    last = std::min(last, search.limit() - 1);
    const auto starts = Starts(first, last);
    // The press may start at `first` at the earliest: play on to there once.
    search.AdvanceTo(first, presses);
    const auto beyond = static_cast<std::size_t>(current.reached);

    std::vector<std::vector<Press>> trials;
    std::vector<Outcome> outcomes;
    int spent = 1;
    // Tries the starts in batches until one gets the ball to a new checkpoint.
    // The presses tried from each of a batch's starts: the given lengths, and those released as
    // the ball falls in front of a catcher's opened wall.
    const auto batchOf = [&](const std::vector<std::int64_t>& starts, std::span<const std::int64_t> lengths) {
        const std::int64_t earliest = *std::min_element(starts.begin(), starts.end());
        const auto caught = search.WatchCatch(std::max(search.frame(), earliest), presses, starts);
        std::vector<std::vector<Press>> batch;
        for (std::size_t s = 0; s < starts.size(); ++s) {
            std::vector<std::int64_t> all(lengths.begin(), lengths.end());
            for (const std::int64_t length : caught[s]) {
                if (length > 0 && std::find(all.begin(), all.end(), length) == all.end()) {
                    all.push_back(length);
                }
            }
            for (const std::int64_t length : all) {
                auto trial = presses;
                trial.push_back({starts[s], length});
                batch.push_back(std::move(trial));
            }
        }
        return batch;
    };
    const auto tryStarts = [&](const std::vector<std::int64_t>& window) {
        for (std::size_t b = 0; b < window.size() && spent < budget; b += StartsPerBatch) {
            const std::vector<std::int64_t> starts(
                window.begin() + static_cast<std::ptrdiff_t>(b),
                window.begin() + static_cast<std::ptrdiff_t>(std::min(window.size(), b + StartsPerBatch)));
            const std::int64_t earliest = *std::min_element(starts.begin(), starts.end());
            const std::vector<std::vector<Press>> batch = batchOf(starts, PressLengths);
            const auto found = search.TryFrom(earliest, presses, batch, beyond);
            spent += static_cast<int>(batch.size());
            trials.insert(trials.end(), batch.begin(), batch.end());
            outcomes.insert(outcomes.end(), found.begin(), found.end());
            if (std::any_of(found.begin(), found.end(), [&](const Outcome& o) {
                    return o.finished() || static_cast<std::size_t>(o.reached) > beyond;
                })) {
                return;
            }
        }
    };
    // Tries box-keyed starts, earliest first, until a batch gets further and one batch after it
    // (so that the chosen press has neighbours on both sides).
    const auto tryKeyed = [&](const std::vector<std::int64_t>& keyed) {
        bool advancedOnce = false;
        for (std::size_t b = 0; b < keyed.size() && spent < budget; b += StartsPerBatch) {
            const std::vector<std::int64_t> starts(
                keyed.begin() + static_cast<std::ptrdiff_t>(b),
                keyed.begin() + static_cast<std::ptrdiff_t>(std::min(keyed.size(), b + StartsPerBatch)));
            const std::vector<std::vector<Press>> batch = batchOf(starts, BoxPressLengths);
            const auto found = search.TryFrom(std::max(search.frame(), keyed[b]), presses, batch, beyond);
            spent += static_cast<int>(batch.size());
            trials.insert(trials.end(), batch.begin(), batch.end());
            outcomes.insert(outcomes.end(), found.begin(), found.end());
            if (advancedOnce) {
                return;
            }
            advancedOnce = std::any_of(found.begin(), found.end(),
                                       [&](const Outcome& o) { return Advances(o, current); });
        }
    };
    // A ball at rest beside a shuttling box: first the presses that land it as the box passes.
    if (current.end == Outcome::End::Rested) {
        const std::vector<float> watch = search.WatchBox(current.failure, presses, BoxRoundFrames);
        std::vector<std::int64_t> keyed;
        for (std::size_t k = 1; k + LandingFrames < watch.size(); k += StartStep) {
            if (std::abs(watch[k + LandingFrames] - (watch[0] + LandingPast)) <= LandingReach) {
                keyed.push_back(current.failure + static_cast<std::int64_t>(k) - 1);
            }
        }
        tryKeyed(keyed);
    }
    const bool keyedAdvanced =
        std::any_of(outcomes.begin(), outcomes.end(), [&](const Outcome& o) { return Advances(o, current); });
    if (!keyedAdvanced) {
        tryStarts(starts);
    }
    // A ball at rest may wait for a moving part rather than for any press: a sliding box that
    // must come under the kicked ball passes only once or twice a round. When no press soon after
    // the rest gets further, the later ones of a whole round are tried, earliest first.
    const bool advanced =
        std::any_of(outcomes.begin(), outcomes.end(), [&](const Outcome& o) { return Advances(o, current); });
    if (!advanced && current.end == Outcome::End::Rested && last + 1 < search.limit()) {
        std::vector<std::int64_t> later;
        const std::int64_t end = std::min(current.failure + LookPastRestRound, search.limit() - 1);
        for (std::int64_t start = last + StartStep; start <= end; start += StartStep) {
            later.push_back(start);
        }
        tryStarts(later);
    }

    std::vector<std::size_t> order;
    std::vector<int> margins(trials.size());
    for (std::size_t i = 0; i < trials.size(); ++i) {
        if (Advances(outcomes[i], current)) {
            order.push_back(i);
            margins[i] = Margin(trials, outcomes, i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (Better(outcomes[a], outcomes[b]) || Better(outcomes[b], outcomes[a])) {
            const bool aOn = outcomes[a].finished() || outcomes[a].end == Outcome::End::Progressed;
            const bool bOn = outcomes[b].finished() || outcomes[b].end == Outcome::End::Progressed;
            if (aOn && bOn && !outcomes[a].finished() && !outcomes[b].finished() &&
                outcomes[a].reached == outcomes[b].reached) {
                return margins[a] > margins[b];
            }
            return Better(outcomes[a], outcomes[b]);
        }
        return margins[a] > margins[b];
    });
    // When no press gets further on its own, one may still prepare the next: a kick up a ramp
    // that the catcher at its top must then hold. The presses that brought the ball closest to
    // the next checkpoint are tried as the first of two, and the second must get further.
    const bool prepare = order.empty() && !preparing;
    if (prepare) {
        for (std::size_t i = 0; i < trials.size(); ++i) {
            if (outcomes[i].failure != current.failure || outcomes[i].end != current.end) {
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return outcomes[a].approach < outcomes[b].approach;
        });
    }
    std::vector<std::int64_t> tried;
    // Tries the candidates in `order` that start apart from those tried, a few of them, each
    // searched on in a child; the route found, if any.
    const auto tryCandidates =
        [&](const std::vector<std::size_t>& candidates) -> std::optional<std::vector<Press>> {
        int tries = 0;
        for (const std::size_t i : candidates) {
            if (tries == AlternativesPerPress || spent >= budget) {
                break;
            }
            const Press& press = trials[i].back();
            const bool distinct = std::none_of(tried.begin(), tried.end(), [&](std::int64_t t) {
                return std::abs(t - press.start) < MinStartGap;
            });
            if (!distinct) {
                continue;
            }
            tried.push_back(press.start);
            ++tries;
            Trace("  try %lld+%lld: %s at %lld, %d checkpoints, %.2f from the next (%zu tried)\n",
                  static_cast<long long>(press.start), static_cast<long long>(press.length),
                  EndName(outcomes[i].end), static_cast<long long>(outcomes[i].failure), outcomes[i].reached,
                  static_cast<double>(outcomes[i].approach), trials.size());
            if (search.Done(outcomes[i])) {
                return trials[i];
            }
            const Found deeper = Decode(InChild<std::int64_t>([&] {
                search.AdvanceTo(press.end() + 1, trials[i]);
                return Encode(Extend(search, trials[i], budget - spent, prepare));
            }));
            spent += std::max(1, deeper.spent);
            if (deeper.route) {
                return deeper.route;
            }
        }
        return std::nullopt;
    };
    if (auto route = tryCandidates(order)) {
        return {route, spent};
    }
    // A thorough search does not give up on a press while starts of its window are untried: the
    // batches after the one that first got further may hold a press that does not lead into a
    // dead end (a kick that carries the ball over the bumper that should stop it, say).
    if (search.thorough() && !prepare) {
        std::vector<std::int64_t> untried;
        for (const std::int64_t start : starts) {
            if (std::none_of(trials.begin(), trials.end(),
                             [&](const std::vector<Press>& t) { return t.back().start == start; })) {
                untried.push_back(start);
            }
        }
        while (!untried.empty() && spent < budget) {
            const std::size_t before = trials.size();
            const std::vector<std::int64_t> next(
                untried.begin(),
                untried.begin() + static_cast<std::ptrdiff_t>(
                                      std::min(untried.size(), static_cast<std::size_t>(StartsPerBatch))));
            untried.erase(untried.begin(), untried.begin() + static_cast<std::ptrdiff_t>(next.size()));
            tryStarts(next);
            std::vector<std::size_t> more;
            for (std::size_t i = before; i < trials.size(); ++i) {
                if (Advances(outcomes[i], current)) {
                    more.push_back(i);
                }
            }
            std::stable_sort(more.begin(), more.end(),
                             [&](std::size_t a, std::size_t b) { return Better(outcomes[a], outcomes[b]); });
            if (auto route = tryCandidates(more)) {
                return {route, spent};
            }
        }
    }
    return {std::nullopt, spent};
}

// The search, in the child that owns the world from here on: plays the kept presses to `from`,
// tries the hinted ones after them and keeps those up to their last press before they go wrong,
// then searches on. Returns the route's presses, the kept ones among them.
std::optional<std::vector<Press>> Find(Search& search, const CourseSearchStart& start) {
    search.SetGoal(start.checkpoints);
    search.AdvanceTo(start.from, start.kept);
    std::vector<Press> presses = start.kept;
    presses.insert(presses.end(), start.hint.begin(), start.hint.end());
    const std::size_t kept = start.kept.size();
    if (presses.size() > kept) {
        const Outcome hinted =
            search.TryFrom(search.frame(), start.kept, {presses}, std::numeric_limits<std::size_t>::max())
                .front();
        if (search.Done(hinted)) {
            return presses;
        }
        while (presses.size() > kept && presses.back().start >= hinted.failure) {
            presses.pop_back();
        }
        if (presses.size() > kept) {
            presses.pop_back();
        }
    }
    if (!presses.empty()) {
        search.AdvanceTo(presses.back().end() + 1, presses);
    }
    return Extend(search, presses, TrialBudget).route;
}

} // namespace

std::string RecordedRoutePath(const std::string& scene) {
    const char* folder = std::getenv("PLAYTEST_ROUTES");
    return std::string(folder != nullptr ? folder : TW_ROUTES_DIR) + "/" + scene + ".jsonl";
}

std::vector<CoursePress> PressesOf(const InputScript& script) {
    std::vector<CoursePress> presses;
    constexpr std::int64_t Up = -1;
    std::int64_t down = Up;
    for (const ScriptedEvent& scripted : script.events()) {
        if (scripted.event.key != PressKey) {
            continue;
        }
        if (scripted.event.kind == InputEvent::Kind::KeyDown && down == Up) {
            down = scripted.frame;
        } else if (scripted.event.kind == InputEvent::Kind::KeyUp && down != Up) {
            presses.push_back({down, std::max<std::int64_t>(1, scripted.frame - down)});
            down = Up;
        }
    }
    return presses;
}

InputScript ScriptOf(const std::vector<CoursePress>& presses) {
    InputScript script;
    for (const CoursePress& press : presses) {
        script.Add(press.start, SpaceEvent(InputEvent::Kind::KeyDown));
        script.Add(press.end(), SpaceEvent(InputEvent::Kind::KeyUp));
    }
    return script;
}

CourseRouteResult SearchCourseRoute(World& world, const std::string& scene, std::int64_t frames,
                                    const std::string& recorded, const FrameRunner& runFrame) {
    int ends[2];
    if (pipe(ends) != 0) {
        return {std::nullopt, "cannot open a pipe for the search"};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return {std::nullopt, "cannot fork for the search"};
    }
    if (pid == 0) {
        close(ends[0]);
        world.log().SetEcho(false);
        world.LoadScene(scene);
        Search search(world, frames, runFrame);
        SecondsSinceStart();
        std::string answer;
        CourseSearchStart start;
        if (auto route = ReadRoute(recorded)) {
            start.hint = PressesOf(*route);
        }
        // A load between frames builds the scene at once: a ball course has its controller now.
        if (!world.FindObjectOfType<GameWorldScr>()) {
            answer = "not a course\n";
        } else if (auto found = Find(search, start)) {
            std::ostringstream out;
            ScriptOf(*found).Write(out);
            answer = "route\n" + out.str();
        } else {
            answer = "none\n";
        }
        std::size_t done = 0;
        while (done < answer.size()) {
            const auto n = write(ends[1], answer.data() + done, answer.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const auto n = read(ends[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(ends[0]);
    waitpid(pid, nullptr, 0);
    if (answer.rfind("not a course\n", 0) == 0) {
        return {std::nullopt, "no route search is available for scene \"" + scene + "\""};
    }
    if (answer.rfind("route\n", 0) != 0) {
        return {std::nullopt, "no winning press timing found within " + std::to_string(frames) + " frames"};
    }
    std::istringstream in(answer.substr(6));
    return {InputScript::Read(in), {}};
}

// The search keeps a reference to its frame runner: the copy it refers to lives beside it.
struct CourseSearch::Held {
    Held(World& world, std::int64_t frames, FrameRunner run)
        : runFrame(std::move(run)), search(world, frames, runFrame) {}
    FrameRunner runFrame;
    Search search;
};

CourseSearch::CourseSearch(World& world, std::int64_t frames, const FrameRunner& runFrame)
    : held_(std::make_unique<Held>(world, frames, runFrame)) {}

CourseSearch::~CourseSearch() = default;

std::int64_t CourseSearch::frame() const {
    return held_->search.frame();
}

void CourseSearch::AdvanceTo(std::int64_t frame, const std::vector<CoursePress>& presses) {
    held_->search.AdvanceTo(frame, presses);
}

std::optional<CourseSearch::Loss> CourseSearch::Lose(const std::vector<CoursePress>& presses) {
    if (auto lost = held_->search.Lose(presses)) {
        return Loss{std::move(lost->first), lost->second};
    }
    return std::nullopt;
}

std::optional<std::vector<CoursePress>> CourseSearch::SearchOn(const CourseSearchStart& start) {
    return Decode(InChild<std::int64_t>([&] {
               held_->search.SetThorough(true);
               Found answer;
               answer.route = Find(held_->search, start);
               return Encode(answer);
           }))
        .route;
}

} // namespace tw::playtest

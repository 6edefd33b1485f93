// The random level as a person plays it, over a few seeds whose levels hold every node type
// between them. No route is recorded: the course search finds a win for each layout, and then
// - each winning press made 3 frames early or late (with the presses after it) still gets the ball
//   to the next checkpoint, or loses it (it never leaves the ball stuck);
// - replayed in a landscape and a portrait window, the win keeps the ball in sight, and the next
//   flapper, bumper or box the ball meets in the picture from two seconds before it gets there;
// - with the put-backs: after every checkpoint of that win, a ball lost there (a real death, found
//   by the search) and put back at rest by the game wins again with no further loss, and so does
//   the ball put back after each moved press that loses it.
// The figures per seed (the put-backs, the narrow presses by node type, the longest stretch out of
// sight) go to standard output. Two more seeds have their win only replayed in both window shapes.

#include "ballcourse/levels/RandomLevelCreator.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "content/Scenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/playtest/CourseAutoplay.h"
#include "tests/playtest/LevelFinish.h"

#include "tests/support/BallSight.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tw::test {
namespace {

using playtest::CoursePress;

constexpr const char* Scene = "RandomLevel";
constexpr std::int64_t FrameLimit = 20000;
// A shifted press that neither gets the ball on nor loses it within this many frames past the
// next checkpoint's time in the win has left it stuck.
constexpr int StuckFrames = 900;
constexpr int Shifts[] = {-3, 3};
// Out of sight for longer than this (a quarter of a second) is more than a glance: in a portrait
// window the follow camera trails a ball that runs fast across the picture by about that much.
constexpr int LongestGlance = 15;
// The next obstacle may leave the picture for no longer than in the other levels' views.
constexpr int LongestObstacleGlance = 6;

// A fresh world of one seed, driven as the test driver drives it: the same services, frames and
// silent mixer, so that what the search found in its children replays here frame for frame.
class Course : public FrameDriver {
public:
    explicit Course(std::uint64_t seed) : world(Services(seed)) { RegisterScenes(world); }

    playtest::FrameRunner Runner() {
        return [this](std::vector<InputEvent> events) {
            for (InputEvent& event : events) {
                world.input().Queue(std::move(event));
            }
            RunFrame();
        };
    }
    void RunFrame() {
        world.RunFrame(FrameSeconds);
        audio.Update(FrameSeconds);
    }

    World world;
    AudioMixer audio;
    PhysicsWorld physics{world};

private:
    static WorldServices Services(std::uint64_t seed) {
        WorldServices services = QuietServices();
        services.random = std::make_unique<Random>(seed);
        return services;
    }
    World& driven() override { return world; }
};

// Key downs (true) and ups (false) by frame, in the order the driver queues them.
std::map<int, std::vector<bool>> KeyEvents(const std::vector<CoursePress>& presses) {
    std::map<int, std::vector<bool>> events;
    for (const CoursePress& press : presses) {
        events[static_cast<int>(press.start)].push_back(true);
        events[static_cast<int>(press.end())].push_back(false);
    }
    return events;
}

// The same for a route whose presses never meet in one frame, as the search's do.
std::map<int, bool> PressMap(const std::vector<CoursePress>& presses) {
    std::map<int, bool> map;
    for (const auto& [frame, downs] : KeyEvents(presses)) {
        map[frame] = downs.back();
    }
    return map;
}

// The presses from `from` on moved by `by` frames.
std::vector<CoursePress> Shifted(std::vector<CoursePress> presses, std::size_t from, int by) {
    for (std::size_t j = from; j < presses.size(); ++j) {
        presses[j].start += by;
    }
    return presses;
}

void Queue(Course& course, const std::map<int, std::vector<bool>>& events, int frame) {
    if (const auto at = events.find(frame); at != events.end()) {
        for (const bool down : at->second) {
            down ? course.PressKey() : course.ReleaseKey();
        }
    }
}

// The random level's plan in a world that has built it (its driver is inactive by then).
std::shared_ptr<ObsListRLC> PlanOf(World& world) {
    for (SceneObject* object : world.AllObjects()) {
        if (const auto driver = object->GetComponent<RandomLevelCreator>()) {
            return driver->Olist;
        }
    }
    return nullptr;
}

// What a replay saw: the frame each distinct checkpoint was first reached in (the start's own
// first), the deaths with the checkpoint the ball was put back on, and the finish.
struct Played {
    std::vector<int> arrivals;
    std::vector<const SceneObject*> checkpoints;
    std::vector<int> deaths;
    std::vector<int> putBackOn; // index into checkpoints, per death
    int finishedAt = -1;

    int IndexOf(const SceneObject* checkpoint) const {
        const auto at = std::find(checkpoints.begin(), checkpoints.end(), checkpoint);
        return at == checkpoints.end() ? -1 : static_cast<int>(at - checkpoints.begin());
    }
};

// Watches a course frame by frame for Played's events.
class Watch {
public:
    // The course's level is loaded.
    explicit Watch(Course& course) : course_(course), generation_(course.world.sceneGeneration()) {}

    void After(int frame) {
        World& world = course_.world;
        if (!ball_) {
            if (const Ref<SceneObject> ball = world.Find("MainBall")) {
                ball_ = ball->GetComponent<MainBallCheckPointScr>();
            }
        }
        const SceneObject* last = ball_ ? ball_->LastCheckPoint.get() : nullptr;
        if (last != nullptr && played.IndexOf(last) < 0) {
            played.checkpoints.push_back(last);
            played.arrivals.push_back(frame);
        }
        if (world.stats().deaths > static_cast<int>(played.deaths.size())) {
            played.deaths.push_back(frame);
            played.putBackOn.push_back(played.IndexOf(last));
        }
        if (played.finishedAt < 0 && playtest::FinishedLevel(world, generation_)) {
            played.finishedAt = frame;
        }
    }

    Played played;

private:
    Course& course_;
    std::uint64_t generation_;
    Ref<MainBallCheckPointScr> ball_;
};

// Loads the level in `course` and plays the presses to the finish or for `frames` frames; `stop`
// may end the replay sooner.
Played Replay(Course& course, const std::vector<CoursePress>& presses, std::int64_t frames,
              const std::function<bool(const Played&)>& stop = {}) {
    course.world.LoadScene(Scene);
    const auto events = KeyEvents(presses);
    Watch watch(course);
    for (int frame = 0; frame < frames && watch.played.finishedAt < 0; ++frame) {
        Queue(course, events, frame);
        course.Frames(1);
        watch.After(frame);
        if (stop && stop(watch.played)) {
            break;
        }
    }
    return watch.played;
}

// The presses of `route` that start before `frame`, any still held then released in it.
std::vector<CoursePress> PressesBefore(const std::vector<CoursePress>& route, std::int64_t frame) {
    std::vector<CoursePress> before;
    for (const CoursePress& press : route) {
        if (press.start < frame) {
            before.push_back({press.start, std::min(press.length, frame - press.start)});
        }
    }
    return before;
}

// The node of the plan that the ball is in: the one whose entry-to-exit line passes nearest.
std::int32_t NodeTypeAt(const ObsListRLC& plan, Vec3 ball) {
    std::int32_t type = 0;
    float best = 1e30f;
    for (std::int64_t id = plan.FirstObsNo; id != -1; id = plan.Node(id).OutConn.at(0).ObsNoConn) {
        const ObsForRLC& node = plan.Node(id);
        const Vec3 in = node.InConn.at(0).RealPDR->Position;
        const Vec3 out = node.OutConn.at(0).RealPDR->Position;
        const float off = Vec3::Distance(ball, in) + Vec3::Distance(ball, out) - Vec3::Distance(in, out);
        if (off < best) {
            best = off;
            type = node.ObsType;
        }
    }
    return type;
}

// A few numbers that a child process hands back.
using Numbers = std::array<int, 5>;

// Work run in children of this process (snapshots of its worlds), a few side by side; each
// child's numbers go to its `take` in this process, all -1 when the child could not run.
class Children {
public:
    explicit Children(int parallel) : parallel_(std::max(1, parallel)) {}
    ~Children() { Finish(); }
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;

    void Start(const std::function<Numbers()>& work, std::function<void(const Numbers&)> take) {
        if (static_cast<int>(running_.size()) >= parallel_) {
            CollectOldest();
        }
        int ends[2];
        if (pipe(ends) != 0) {
            take({-1, -1, -1, -1, -1});
            return;
        }
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const Numbers result = work();
            [[maybe_unused]] const auto written = write(ends[1], result.data(), sizeof result);
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            take({-1, -1, -1, -1, -1});
            return;
        }
        running_.push_back({pid, ends[0], std::move(take)});
    }

    void Finish() {
        while (!running_.empty()) {
            CollectOldest();
        }
    }

private:
    struct Running {
        pid_t pid;
        int pipe;
        std::function<void(const Numbers&)> take;
    };
    void CollectOldest() {
        Running r = std::move(running_.front());
        running_.erase(running_.begin());
        Numbers numbers{-1, -1, -1, -1, -1};
        if (read(r.pipe, numbers.data(), sizeof numbers) != static_cast<ssize_t>(sizeof numbers)) {
            numbers = {-1, -1, -1, -1, -1};
        }
        close(r.pipe);
        waitpid(r.pid, nullptr, 0);
        r.take(numbers);
    }

    int parallel_;
    std::vector<Running> running_;
};

// Side by side as the search's own trials run: PLAYTEST_JOBS, else two.
int ParallelChildren() {
    const char* jobs = std::getenv("PLAYTEST_JOBS");
    return jobs != nullptr && std::atoi(jobs) > 0 ? std::atoi(jobs) : 2;
}

// In a child standing where the walk stands: plays on with the presses (those of earlier frames
// were played) until `stop` gives a reason or frame `until`, watching with `ahead`. Returns the
// frame it stopped at, the reason (0 for none), the checkpoint the ball was first put back on (-1
// for none) and the number of deaths.
Numbers PlayOn(playtest::CourseSearch& search, Watch& ahead, const std::vector<CoursePress>& presses,
               int until, const std::function<int(const Played&)>& stop) {
    const auto numbers = [&](int f, int reason) {
        return Numbers{f, reason, ahead.played.putBackOn.empty() ? -1 : ahead.played.putBackOn.front(),
                       static_cast<int>(ahead.played.deaths.size()), 0};
    };
    while (search.frame() < until) {
        const auto f = static_cast<int>(search.frame());
        search.AdvanceTo(f + 1, presses);
        ahead.After(f);
        if (const int reason = stop(ahead.played)) {
            return numbers(f, reason);
        }
    }
    return numbers(until, 0);
}

// How the search after a loss ended.
enum PutBack : int { NoneFound = 0, Won = 1, NotReplayed = 2 };

const char* PutBackName(int p) {
    return p == Won         ? "won"
           : p == NoneFound ? "no way found to checkpoint"
                            : "the way found not replayed to checkpoint";
}

// Where a stretch of the way after a put-back begins: the presses so far, the earliest frame for
// the next, how much later than in the win the ball comes along, and the checkpoint of the win it
// makes for next (the index past the last one means the finish).
struct Stretch {
    std::vector<CoursePress> presses;
    std::int64_t from = 0;
    std::int64_t late = 0;
    std::size_t next = 0;
};

Numbers Result(const playtest::CourseSearch& search, const Watch& ahead, int how, std::size_t next) {
    return Numbers{static_cast<int>(search.frame()), how,
                   ahead.played.putBackOn.empty() ? -1 : ahead.played.putBackOn.front(),
                   static_cast<int>(ahead.played.deaths.size()), static_cast<int>(next)};
}

// Finds the way on from `at` over `stretches` checkpoints of the win (1 or 2) and plays it in a
// child, which goes on from there; returns what the child found, or NoneFound. The win's own
// presses of those stretches, as late or early as the ball now comes, are tried first.
Numbers GoOn(playtest::CourseSearch& search, Watch& ahead, const Played& win,
             const std::vector<CoursePress>& route, const Stretch& at, std::size_t stretches);

// From `at`, stretch by stretch to the finish. When no way leads on from where a stretch ends (a
// ball that takes a checkpoint and then cannot escape the spikes after it, say), the way over
// this stretch and the next one together is looked for once.
Numbers WinOn(playtest::CourseSearch& search, Watch& ahead, const Played& win,
              const std::vector<CoursePress>& route, const Stretch& at) {
    const Numbers one = GoOn(search, ahead, win, route, at, 1);
    if (one[1] != NoneFound || static_cast<std::size_t>(one[4]) != at.next + 1) {
        return one;
    }
    return GoOn(search, ahead, win, route, at, 2);
}

Numbers GoOn(playtest::CourseSearch& search, Watch& ahead, const Played& win,
             const std::vector<CoursePress>& route, const Stretch& at, std::size_t stretches) {
    const std::size_t target = std::min(at.next + stretches - 1, win.arrivals.size());
    const bool last = target >= win.arrivals.size();
    playtest::CourseSearchStart on{.kept = at.presses, .from = std::max(at.from, search.frame())};
    for (const CoursePress& press : route) {
        if (press.start > win.arrivals[at.next - 1] && (last || press.start <= win.arrivals[target]) &&
            press.start + at.late >= on.from) {
            on.hint.push_back({press.start + at.late, press.length});
        }
    }
    on.checkpoints = last ? 0 : static_cast<int>(target) + 1;
    const auto found = search.SearchOn(on);
    if (!found) {
        return Result(search, ahead, NoneFound, at.next);
    }
    Numbers result{};
    Children child(1);
    child.Start(
        [&] {
            PlayOn(search, ahead, *found, static_cast<int>(FrameLimit), [&](const Played& p) {
                return p.finishedAt >= 0 || (!last && p.arrivals.size() > target) ? 1 : 0;
            });
            if (ahead.played.finishedAt >= 0) {
                return Result(search, ahead, Won, target);
            }
            if (ahead.played.arrivals.size() <= target) {
                return Result(search, ahead, NotReplayed, target);
            }
            const Stretch next{.presses = *found,
                               .from = found->empty() ? 0 : found->back().end() + 1,
                               .late = ahead.played.arrivals[target] - win.arrivals[target],
                               .next = target + 1};
            return WinOn(search, ahead, win, route, next);
        },
        [&result](const Numbers& n) { result = n; });
    child.Finish();
    return result;
}

// In a child standing where the walk stands, before the loss of the ball that `loss` makes; the
// ball is put back on checkpoint `k` of the win, then the search takes it on to the finish, one
// checkpoint of the win at a time (WinOn). A dead end more than two stretches on may come from how
// the ball was taken there (the moment it comes to a hazard that moves, say): then the way from the
// put-back to the checkpoint not reached is searched at once, and the walk goes on from there.
// Returns the frame of the finish (or where it stopped), how it ended, the checkpoint the ball was
// put back on, the number of deaths and the checkpoint of the win it was making for.
Numbers WinAfterLoss(playtest::CourseSearch& search, Watch& ahead, const Played& win,
                     const std::vector<CoursePress>& route, std::size_t k,
                     const playtest::CourseSearch::Loss& loss) {
    // The put-back ball sets off as a ball passing the checkpoint would, this much later.
    const std::int64_t from = loss.frame + 2;
    const Stretch putBack{
        .presses = loss.presses, .from = from, .late = from - win.arrivals[k], .next = k + 1};
    const Numbers stepwise = WinOn(search, ahead, win, route, putBack);
    const auto stoppedBefore = static_cast<std::size_t>(std::max(0, stepwise[4]));
    if (stepwise[1] != NoneFound || stoppedBefore <= putBack.next + 1) {
        return stepwise;
    }
    const Numbers atOnce = GoOn(search, ahead, win, route, putBack, stoppedBefore - putBack.next + 1);
    return atOnce[1] != NoneFound || atOnce[4] > stepwise[4] ? atOnce : stepwise;
}

// The win of `seed` (the presses of `route`, finished in frame `finishedAt`) replayed in a landscape
// and a portrait window keeps the ball in sight, and the next obstacle in the picture.
void ExpectWinInSight(std::uint64_t seed, const std::vector<CoursePress>& route, int finishedAt) {
    for (const PictureShape& shape : {Landscape, Portrait}) {
        const ScopedScreenSize screen(shape);
        Course view(seed);
        view.world.LoadScene(Scene);
        NextObstacleSight obstacles(view.world);
        const SightRecord record =
            PlayWatchingTheBall(view, view.world, PressMap(route), finishedAt + 2, &obstacles);
        const SightRecord ahead = obstacles.Record();
        std::printf("  %s: %d of %d frames out of sight; longest: %s; the next obstacle out of the picture "
                    "%d frames, longest: %s\n",
                    shape.name, record.unseen(), record.looks(), record.longest().Describe().c_str(),
                    ahead.unseen(), ahead.longest().Describe().c_str());
        EXPECT_LE(record.longest().frames, LongestGlance)
            << shape.name << ": " << record.longest().Describe();
        EXPECT_LE(ahead.longest().frames, LongestObstacleGlance)
            << shape.name << ": the next obstacle out of the picture " << ahead.longest().Describe()
            << ", before " << obstacles.NextAfter(ahead.longest().first)
            << "; all stretches longer than that: " << ahead.LongerThan(LongestObstacleGlance);
    }
}

// How a press moved a few frames fared.
enum Shift : int { Stuck = 0, On = 1, Lost = 2 };

const char* ShiftName(int s) {
    return s == On ? "on" : s == Lost ? "lost" : "stuck";
}

// A seed, and whether the ball put back after a loss must win: after every checkpoint of the win,
// and after each moved press that loses it (the searches for those wins are the longest part by
// far).
struct Case {
    std::uint64_t seed;
    bool putBacks;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "seed " << c.seed << (c.putBacks ? ", with the put-backs" : "");
}

class RandomLevelPlay : public ::testing::TestWithParam<Case> {};

TEST_P(RandomLevelPlay, PressesOffByThreeFramesAndTheBallInSight) {
    // Plain names, not a structured binding: the lambdas below capture them.
    const std::uint64_t seed = GetParam().seed;
    const bool putBacks = GetParam().putBacks;
    // Searches run in children of this world, which never plays: each child loads the level from
    // the seed's first draw. Every replay below has a fresh world of its own.
    Course source(seed);
    const auto won = playtest::SearchCourseRoute(source.world, Scene, FrameLimit, "", source.Runner());
    ASSERT_TRUE(won.route) << won.message;
    const std::vector<CoursePress> route = playtest::PressesOf(*won.route);

    // The win replayed: where it reaches each checkpoint.
    Played win;
    {
        Course winCourse(seed);
        win = Replay(winCourse, route, FrameLimit);
    }
    ASSERT_GE(win.finishedAt, 0) << "the found route wins";
    ASSERT_TRUE(win.deaths.empty());

    // One walk along the win, with the search kept up to date. Just past each checkpoint the ball
    // is lost (a real death, the earliest the search finds) and put back at rest by the game, and
    // the search must win from there. Where a press is due, it is moved 3 frames early and late,
    // with the presses after it; where that loses the ball, the search must win from the
    // checkpoint it is put back on. Each runs in a child forked from the walk.
    Course walk(seed);
    walk.world.LoadScene(Scene);
    playtest::CourseSearch search(walk.world, FrameLimit, walk.Runner());
    Watch watch(walk);
    // The plan, once the level's driver has made it in the first frame.
    std::shared_ptr<ObsListRLC> plan;
    const auto typeAt = [&plan] {
        return plan ? NodeTypeAt(*plan, MainBallLoc::Loc) : 0;
    };
    std::vector<std::int32_t> checkpointTypes(win.arrivals.size(), 0);
    // By node type, the moved presses that do not get the ball on.
    std::map<std::int32_t, std::vector<std::string>> narrow;
    int lost = 0; // moved presses that lose the ball
    std::size_t nextPress = 0;
    std::size_t nextCheckpoint = 0;
    {
        Children children(ParallelChildren());
        for (int frame = 0; frame < win.finishedAt; ++frame) {
            if (nextCheckpoint < win.arrivals.size() && win.arrivals[nextCheckpoint] + 1 == frame) {
                const std::size_t k = nextCheckpoint++;
                checkpointTypes[k] = typeAt();
                // The scene's start checkpoint stands where the builder lays the first one, which
                // the waiting ball takes when play begins: a loss there puts it back on that one.
                if (!putBacks || walk.world.time().timeScale == 0.0f) {
                    continue;
                }
                const auto loss = search.Lose(PressesBefore(route, frame));
                if (!loss) {
                    // Past the last checkpoint the ball may roll into the finish whatever is pressed;
                    // elsewhere it may rest where every tap sends it safely on to the next one (in a
                    // bumper's cup before a bridge, say): then there is no loss to put it back after.
                    Numbers idle{};
                    Children once(1);
                    once.Start(
                        [&] {
                            Watch ahead = watch;
                            return PlayOn(search, ahead, PressesBefore(route, frame),
                                          static_cast<int>(FrameLimit), [](const Played& p) {
                                              return p.finishedAt >= 0 || !p.deaths.empty() ? 1 : 0;
                                          });
                        },
                        [&idle](const Numbers& n) { idle = n; });
                    once.Finish();
                    EXPECT_EQ(idle[3], 0)
                        << "no tap loses the ball after checkpoint " << k << ", but without one it is lost";
                    std::printf(
                        "  checkpoint %zu (frame %d): no tap loses the ball; without one it %s (frame %d)\n",
                        k, win.arrivals[k],
                        idle[1] != 1   ? "still waits"
                        : idle[3] == 0 ? "finishes"
                                       : "is lost",
                        idle[0]);
                    continue;
                }
                children.Start(
                    [&, k, loss = *loss] {
                        Watch ahead = watch;
                        return WinAfterLoss(search, ahead, win, route, k, loss);
                    },
                    [&, k, lostAt = loss->frame](const Numbers& put) {
                        std::printf(
                            "  checkpoint %zu (frame %d, node type %d): lost in frame %lld, put back on %d, "
                            "%s %d, frame %d\n",
                            k, win.arrivals[k], checkpointTypes[k], static_cast<long long>(lostAt), put[2],
                            PutBackName(put[1]),
                            put[1] == Won ? static_cast<int>(win.arrivals.size()) : put[4], put[0]);
                        EXPECT_EQ(put[1], Won) << "a ball put back on checkpoint " << k << " wins";
                        EXPECT_EQ(put[2], static_cast<int>(k)) << "put back where it was lost";
                        EXPECT_EQ(put[3], 1) << "with no further loss";
                    });
            }
            while (nextPress < route.size() && route[nextPress].start + Shifts[0] <= frame) {
                const std::size_t i = nextPress++;
                const auto after = std::upper_bound(win.arrivals.begin(), win.arrivals.end(),
                                                    static_cast<int>(route[i].start));
                const std::size_t goal = static_cast<std::size_t>(after - win.arrivals.begin());
                const int until = (after == win.arrivals.end() ? win.finishedAt : *after) + StuckFrames;
                const std::int32_t type = typeAt();
                for (const int by : Shifts) {
                    if (i > 0 && route[i - 1].end() >= route[i].start + by) {
                        continue; // it would come while the press before is still held
                    }
                    const std::string what =
                        "press " + std::to_string(i) + " at frame " + std::to_string(route[i].start) +
                        " held " + std::to_string(route[i].length) + ", moved " + std::to_string(by);
                    children.Start(
                        [&, i, by, goal, until] {
                            Watch ahead = watch;
                            const auto moved = Shifted(route, i, by);
                            Numbers result = PlayOn(search, ahead, moved, until, [&](const Played& p) {
                                if (!p.deaths.empty()) {
                                    return static_cast<int>(Lost);
                                }
                                return p.finishedAt >= 0 || p.arrivals.size() > goal ? static_cast<int>(On)
                                                                                     : 0;
                            });
                            // Lost: the player goes on from the checkpoint the ball is put back on.
                            if (putBacks && result[1] == Lost && result[2] >= 0) {
                                const playtest::CourseSearch::Loss loss{PressesBefore(moved, result[0] + 1),
                                                                        result[0]};
                                const Numbers again = WinAfterLoss(search, ahead, win, route,
                                                                   static_cast<std::size_t>(result[2]), loss);
                                result[4] = again[1] == Won && again[3] == 1 ? again[0] : -1;
                            }
                            return result;
                        },
                        [&, type, what](const Numbers& result) {
                            if (result[1] == On) {
                                return;
                            }
                            std::string line = what + ": " + ShiftName(result[1]);
                            if (result[1] == Lost) {
                                ++lost;
                                line += ", put back on checkpoint " + std::to_string(result[2]);
                                if (putBacks) {
                                    line += result[4] >= 0
                                                ? ", then won in frame " + std::to_string(result[4])
                                                : ", then not won";
                                    EXPECT_GE(result[4], 0) << line << " (node type " << type << ")";
                                }
                            } else {
                                ADD_FAILURE() << line << " (node type " << type << ")";
                            }
                            narrow[type].push_back(line);
                        });
                }
            }
            search.AdvanceTo(frame + 1, route);
            watch.After(frame);
            plan = plan ? plan : PlanOf(walk.world);
        }
    }
    EXPECT_EQ(nextCheckpoint, win.arrivals.size());
    ASSERT_TRUE(plan);
    std::string types;
    for (std::int64_t id = plan->FirstObsNo; id != -1; id = plan->Node(id).OutConn.at(0).ObsNoConn) {
        types += " " + std::to_string(plan->Node(id).ObsType);
    }
    std::printf("seed %llu: %zu nodes:%s; won in %d frames with %zu presses, %zu checkpoints\n",
                static_cast<unsigned long long>(seed), static_cast<std::size_t>(plan->NoOfItems),
                types.c_str(), win.finishedAt, route.size(), win.arrivals.size());
    for (const auto& [type, list] : narrow) {
        for (const std::string& line : list) {
            std::printf("  narrower than 3 frames, node type %d: %s\n", type, line.c_str());
        }
    }
    std::printf("  %zu presses moved by -3 and +3 frames; %d moves lose the ball\n", route.size(), lost);

    ExpectWinInSight(seed, route, win.finishedAt);
}

// Seed 4 is the shortest layout that holds every node type; 20 and 26 hold them all too. The
// put-backs take long (a quarter to half an hour a seed with two trials side by side): they run on
// request (--gtest_also_run_disabled_tests).
const auto CaseName = [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + (info.param.putBacks ? "WithPutBacks" : "");
};
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLevelPlay,
                         ::testing::Values(Case{4, false}, Case{20, false}, Case{26, false}), CaseName);
INSTANTIATE_TEST_SUITE_P(DISABLED_PutBacks, RandomLevelPlay,
                         ::testing::Values(Case{4, true}, Case{20, true}, Case{26, true}), CaseName);

// Two layouts whose runs south once lost the next bumper off a portrait picture's side: seed 18
// just after a turn, while the camera swings round, and seed 41 along the run itself. Only the
// win's replay in both window shapes is checked here.
class RandomLevelSight : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomLevelSight, TheBallAndTheNextObstacleStayInThePicture) {
    const std::uint64_t seed = GetParam();
    Course source(seed);
    const auto won = playtest::SearchCourseRoute(source.world, Scene, FrameLimit, "", source.Runner());
    ASSERT_TRUE(won.route) << won.message;
    const std::vector<CoursePress> route = playtest::PressesOf(*won.route);
    Course winCourse(seed);
    const Played win = Replay(winCourse, route, FrameLimit);
    ASSERT_GE(win.finishedAt, 0) << "the found route wins";
    ExpectWinInSight(seed, route, win.finishedAt);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLevelSight, ::testing::Values(18u, 41u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

} // namespace
} // namespace tw::test

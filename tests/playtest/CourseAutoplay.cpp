#include "tests/playtest/CourseAutoplay.h"

#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::playtest {

namespace {

// The press lengths tried, in frames: a tap, a short hold and a long one (flapper gates).
constexpr std::int64_t PressLengths[] = {6, 24, 80};
// Candidate presses start every few frames: bumpers forgive that much.
constexpr std::int64_t StartStep = 3;
// How far past the last press a new one is looked for when nothing goes wrong sooner.
constexpr std::int64_t SearchWindow = 600;
constexpr int ParallelTrials = 3;
constexpr std::size_t MaxPresses = 60;
// When a press leads nowhere, up to this many other presses (starting at least MinStartGap frames
// apart) are tried in its place; the whole search tries at most TrialBudget candidates.
constexpr int AlternativesPerPress = 3;
constexpr std::int64_t MinStartGap = 9;
constexpr int TrialBudget = 30000;
// A ball that has moved less than StallDistance over StallFrames frames of running game time is
// waiting for a press: the trial has gone as far as it will, and ends there as a failure.
constexpr std::int64_t StallFrames = 300;
constexpr float StallDistance = 0.02f;

struct Press {
    std::int64_t start = 0;
    std::int64_t length = 0;
    std::int64_t end() const { return start + length; }
};

// How a trial ended, as the child reports it through a pipe.
struct Outcome {
    std::int32_t finished = 0;
    std::int64_t finishFrame = 0;
    std::int64_t firstDeath = -1; // frame of the first death after the trial began, or -1
    std::int64_t lastFrame = 0;

    // The frame the trial went wrong at, for ranking and for where to look next.
    std::int64_t failure() const { return firstDeath >= 0 ? firstDeath : lastFrame; }
};

bool Better(const Outcome& a, const Outcome& b) {
    if (a.finished != b.finished) {
        return a.finished > b.finished;
    }
    if (a.finished) {
        return a.finishFrame < b.finishFrame;
    }
    return a.failure() > b.failure();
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

// The presses of a recorded route: its "space" downs and ups, in order.
std::vector<Press> PressesOf(const InputScript& script) {
    std::vector<Press> presses;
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

class Search {
public:
    Search(World& world, std::int64_t limit, const FrameRunner& runFrame)
        : world_(world), limit_(limit), runFrame_(runFrame) {}

    // Runs this process's world on to `frame` with the presses' events.
    void AdvanceTo(std::int64_t frame, const std::vector<Press>& presses) {
        while (frame_ < frame && frame_ < limit_) {
            runFrame_(EventsAt(frame_, presses));
            ++frame_;
        }
    }

    // Tries each set of presses from the world as it stands, a few children at a time.
    std::vector<Outcome> Try(const std::vector<std::vector<Press>>& trials) {
        std::vector<Outcome> outcomes(trials.size());
        struct Running {
            pid_t pid;
            int pipe;
            std::size_t index;
        };
        std::vector<Running> running;
        const auto collect = [&](const Running& r) {
            Outcome outcome;
            if (read(r.pipe, &outcome, sizeof outcome) != static_cast<ssize_t>(sizeof outcome)) {
                outcome = {};
            }
            close(r.pipe);
            waitpid(r.pid, nullptr, 0);
            outcomes[r.index] = outcome;
        };
        std::fflush(stdout);
        std::fflush(stderr);
        for (std::size_t i = 0; i < trials.size(); ++i) {
            if (static_cast<int>(running.size()) == ParallelTrials) {
                collect(running.front());
                running.erase(running.begin());
            }
            int ends[2];
            if (pipe(ends) != 0) {
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                const Outcome outcome = RunTrial(trials[i]);
                [[maybe_unused]] const auto written = write(ends[1], &outcome, sizeof outcome);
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
        return outcomes;
    }

    // Tries the sets of presses from frame `from`, which a child reaches by playing `presses`; this
    // process's world stays where it is.
    std::vector<Outcome> TryFrom(std::int64_t from, const std::vector<Press>& presses,
                                 const std::vector<std::vector<Press>>& trials) {
        std::vector<Outcome> outcomes(trials.size());
        int ends[2];
        if (pipe(ends) != 0) {
            return outcomes;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            AdvanceTo(from, presses);
            const std::vector<Outcome> found = Try(trials);
            const auto* bytes = reinterpret_cast<const char*>(found.data());
            std::size_t done = 0;
            while (done < found.size() * sizeof(Outcome)) {
                const auto n = write(ends[1], bytes + done, found.size() * sizeof(Outcome) - done);
                if (n <= 0) {
                    break;
                }
                done += static_cast<std::size_t>(n);
            }
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            return outcomes;
        }
        auto* bytes = reinterpret_cast<char*>(outcomes.data());
        std::size_t done = 0;
        while (done < outcomes.size() * sizeof(Outcome)) {
            const auto n = read(ends[0], bytes + done, outcomes.size() * sizeof(Outcome) - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        close(ends[0]);
        waitpid(pid, nullptr, 0);
        return outcomes;
    }

private:
    // In a child: play on until the first death, the finish or the limit.
    Outcome RunTrial(const std::vector<Press>& presses) {
        const int deathsBefore = world_.stats().deaths;
        Outcome outcome;
        std::int64_t frame = frame_;
        Vec3 restingAt = MainBallLoc::Loc;
        std::int64_t restingSince = frame;
        for (; frame < limit_; ++frame) {
            runFrame_(EventsAt(frame, presses));
            if (world_.time().timeScale == 0.0f ||
                Vec3::Distance(MainBallLoc::Loc, restingAt) > StallDistance) {
                restingAt = MainBallLoc::Loc;
                restingSince = frame;
            } else if (frame - restingSince >= StallFrames) {
                break;
            }
            if (world_.stats().finished) {
                outcome.finished = 1;
                outcome.finishFrame = frame;
                break;
            }
            if (world_.stats().deaths > deathsBefore) {
                outcome.firstDeath = frame;
                break;
            }
        }
        outcome.lastFrame = frame;
        return outcome;
    }

    World& world_;
    std::int64_t limit_;
    const FrameRunner& runFrame_;
    std::int64_t frame_ = 0;
};

InputScript ScriptOf(const std::vector<Press>& presses) {
    InputScript script;
    for (const Press& press : presses) {
        script.Add(press.start, SpaceEvent(InputEvent::Kind::KeyDown));
        script.Add(press.end(), SpaceEvent(InputEvent::Kind::KeyUp));
    }
    return script;
}

// The candidates for the next press after `presses`, starting before `before`.
std::vector<std::vector<Press>> NextPresses(const std::vector<Press>& presses, std::int64_t from,
                                            std::int64_t before) {
    std::vector<std::vector<Press>> trials;
    for (std::int64_t start = from; start < before; start += StartStep) {
        for (const std::int64_t length : PressLengths) {
            auto trial = presses;
            trial.push_back({start, length});
            trials.push_back(std::move(trial));
        }
    }
    return trials;
}

// Extends a route press by press, depth first: at each step the candidates are ranked, and when
// the best one leads nowhere the next few distinct ones are tried. The world of this process stays
// at the scene's start; every trial replays the route up to its point in a child.
std::optional<std::vector<Press>> Extend(Search& search, const std::vector<Press>& presses, int& budget) {
    if (presses.size() >= MaxPresses || budget <= 0) {
        return std::nullopt;
    }
    const std::int64_t from = presses.empty() ? 0 : presses.back().end() + 1;
    const Outcome current = search.TryFrom(from, presses, {presses}).front();
    if (current.finished) {
        return presses;
    }
    const std::int64_t before = std::min(current.failure(), from + SearchWindow);
    const auto trials = NextPresses(presses, from, before);
    if (trials.empty()) {
        return std::nullopt;
    }
    const auto outcomes = search.TryFrom(from, presses, trials);
    budget -= static_cast<int>(trials.size());
    std::vector<std::size_t> order(trials.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return Better(outcomes[a], outcomes[b]); });
    std::vector<std::int64_t> tried;
    for (const std::size_t i : order) {
        if (!Better(outcomes[i], current) || static_cast<int>(tried.size()) == AlternativesPerPress) {
            break;
        }
        const std::int64_t start = trials[i].back().start;
        const bool distinct = std::none_of(tried.begin(), tried.end(),
                                           [&](std::int64_t t) { return std::abs(t - start) < MinStartGap; });
        if (!distinct) {
            continue;
        }
        tried.push_back(start);
        if (outcomes[i].finished) {
            return trials[i];
        }
        if (auto found = Extend(search, trials[i], budget)) {
            return found;
        }
    }
    return std::nullopt;
}

// The search, in the child that owns the world from here on. Returns the route's presses.
std::optional<std::vector<Press>> Find(Search& search, std::vector<Press> presses) {
    // The recorded route first: keep it up to its last press before it goes wrong.
    if (!presses.empty()) {
        const Outcome recorded = search.TryFrom(0, {}, {presses}).front();
        if (recorded.finished) {
            return presses;
        }
        const std::int64_t failure = recorded.failure();
        while (!presses.empty() && presses.back().start >= failure) {
            presses.pop_back();
        }
        if (!presses.empty()) {
            presses.pop_back();
        }
    }
    int budget = TrialBudget;
    return Extend(search, presses, budget);
}

} // namespace

std::string RecordedRoutePath(const std::string& scene) {
    const char* folder = std::getenv("PLAYTEST_ROUTES");
    return std::string(folder != nullptr ? folder : TW_ROUTES_DIR) + "/" + scene + ".jsonl";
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
        std::string answer;
        std::vector<Press> start;
        if (auto route = ReadRoute(recorded)) {
            start = PressesOf(*route);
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

} // namespace tw::playtest

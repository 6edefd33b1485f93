#include "tests/playtest/CourseAutoplay.h"

#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/Log.h"
#include "tests/playtest/CourseTrial.h"
#include "tests/playtest/ForkedChildren.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>

#ifndef TW_ROUTES_DIR
#error "TW_ROUTES_DIR must name the folder of the recorded routes"
#endif

namespace tw::playtest {

using namespace course;

namespace {

// The press lengths tried, in frames: a tap, a short hold, a hold released as a kicked ball falls
// into a wall catcher (which takes it only then) and a long one (flapper gates).
constexpr std::int64_t PressLengths[] = {6, 24, 50, 80};
// A press is looked for up to LookBack frames before the ball goes wrong, and up to LookPastRest
// frames into a rest. Starts are tried latest first, StartsPerBatch of them at a time, until a
// batch holds a press that gets the ball to a new checkpoint.
constexpr std::int64_t LookBack = 360;
constexpr std::int64_t LookPastRest = 30;
// Up to this many frames into a rest when none of those gets further: one round of a sliding box
// (0.9 each way at about 0.5 units/s).
constexpr std::int64_t LookPastRestRound = 300;
constexpr std::int64_t StartsPerBatch = 4;
// A ball at rest beside the rail of a shuttling box waits for the box: the kick lands it about
// LandingFrames after the press, a little past the point of the rail beside it (LandingPast), and
// the box must then be within LandingReach of there. The starts whose box lands there are tried
// first, over BoxRoundFrames.
constexpr std::int64_t LandingFrames = 40;
constexpr float LandingPast = 0.035f;
constexpr float LandingReach = 0.15f;
constexpr std::int64_t BoxRoundFrames = 360;
constexpr std::int64_t BoxPressLengths[] = {6, 24};
constexpr std::size_t MaxPresses = 80;
// When a press leads nowhere, up to this many other presses (starting at least MinStartGap frames
// apart) are tried in its place; the whole search tries at most TrialBudget candidates.
constexpr int AlternativesPerPress = 3;
constexpr std::int64_t MinStartGap = 9;
constexpr int TrialBudget = 30000;

// How widely a search step looks for a press: the lengths tried, how far back from where the ball
// goes wrong, and how far into a rest when nothing sooner gets further.
struct Reach {
    std::span<const std::int64_t> lengths;
    std::int64_t lookBack = 0;
    std::int64_t lookPastRestRound = 0;
};
constexpr Reach Usual{PressLengths, LookBack, LookPastRestRound};
// A thorough search that finds no way looks again from where it began, without the hinted
// presses and more widely: taps and holds between and beyond the usual ones, twice as far back,
// and two rounds of a sliding box into a rest (a jump that must wait for falling spikes to pass).
// It may spend WideBudget trials.
constexpr std::int64_t WidePressLengths[] = {6, 12, 24, 36, 50, 80, 120};
constexpr Reach Wide{WidePressLengths, 2 * LookBack, 2 * LookPastRestRound};
constexpr int WideBudget = TrialBudget / 3;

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
Found Extend(Search& search, const std::vector<Press>& presses, int budget, const Reach& reach,
             bool preparing = false) {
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
        std::max(search.frame(), wandered ? current.lastProgress : current.failure - reach.lookBack);
    std::int64_t last =
        current.end == Outcome::End::Rested ? current.failure + LookPastRest : current.failure - 1;
    if (wandered) {
        last = std::min(last, first + 2 * reach.lookBack);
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
            const std::vector<std::vector<Press>> batch = batchOf(starts, reach.lengths);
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
        const std::int64_t end = std::min(current.failure + reach.lookPastRestRound, search.limit() - 1);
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
                return Encode(Extend(search, trials[i], budget - spent, reach, prepare));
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

// From the world at the start's frame, with the kept presses played: tries the hinted presses after
// them and keeps those up to their last press before they go wrong, then searches on with `reach`.
// Returns the route's presses, the kept ones among them.
std::optional<std::vector<Press>> SearchOnWith(Search& search, const CourseSearchStart& start,
                                               std::span<const Press> hint, const Reach& reach, int budget) {
    std::vector<Press> presses = start.kept;
    presses.insert(presses.end(), hint.begin(), hint.end());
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
    return Extend(search, presses, budget, reach).route;
}

// The search, in the child that owns the world from here on: plays the kept presses to `from` and
// searches on from there, a thorough search more widely when that finds no way.
std::optional<std::vector<Press>> Find(Search& search, const CourseSearchStart& start) {
    search.SetGoal(start.checkpoints);
    search.AdvanceTo(start.from, start.kept);
    if (!search.thorough()) {
        return SearchOnWith(search, start, start.hint, Usual, TrialBudget);
    }
    // The usual search plays this world on: it runs in a child, so that the wide one starts here.
    Found usual = Decode(InChild<std::int64_t>([&] {
        Found found;
        found.route = SearchOnWith(search, start, start.hint, Usual, TrialBudget);
        return Encode(found);
    }));
    if (usual.route) {
        return usual.route;
    }
    Trace("%.0f s: no way found from frame %lld; searching more widely\n", SecondsSinceStart(),
          static_cast<long long>(search.frame()));
    return SearchOnWith(search, start, {}, Wide, WideBudget);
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

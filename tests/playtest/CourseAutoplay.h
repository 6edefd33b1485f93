#pragma once

// The ball course's autoplay for the test driver: it finds press timings that win a level by
// trying them in the real simulation. The whole search runs in a child process, so the caller's
// world stays untouched and plays the found route afterwards exactly as recorded input. Inside
// the search, fork() is the snapshot: the process tree follows the route press by press, and each
// candidate for the next press is tried in a child, run until the ball dies, rests, reaches a new
// checkpoint or wins. Tries are ranked by progress: checkpoints reached, then how close the ball
// came to the next checkpoint or the finish. The press is looked for shortly before the point
// where the ball goes wrong without it, latest first; when it leads nowhere, the next few distinct
// ones are tried in its place. A ball at rest beside the rail of a shuttling box waits for the
// box: the search watches the box for a round and first tries the presses that land the ball as
// the box passes beneath. A press that opens a moving-wall catcher (a fall shaft's, a steep
// ramp's) must be released as the ball falls in front of the opened wall: from each start the
// search holds the press, watches for those frames and tries releases spread over them; a ball
// through a catcher's door counts as a checkpoint reached, since the level lays none there.
// PLAYTEST_JOBS sets how many trials run side by side; with PLAYTEST_TRACE set the search says
// what it does on standard error.
//
// A level's recorded route (tests/routes/SCENE.jsonl) is tried first; where it stops winning,
// its presses from the last one before the failure on are dropped and the search goes on from
// there, so that a last-bit difference between machines does not lose the route.

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "tests/playtest/InputScript.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw::playtest {

// Runs one frame of the driver with these input events, as the driver's own loop does.
using FrameRunner = std::function<void(std::vector<InputEvent> events)>;

struct CourseRouteResult {
    std::optional<InputScript> route; // a winning route, or none
    std::string message;              // why there is none
};

// One press of the ball course's key, held from frame `start` for `length` frames.
struct CoursePress {
    std::int64_t start = 0;
    std::int64_t length = 0;
    std::int64_t end() const { return start + length; }
};

// The presses of a script (its key downs and ups, in order), and a script of presses.
std::vector<CoursePress> PressesOf(const InputScript& script);
InputScript ScriptOf(const std::vector<CoursePress>& presses);

// Where a search goes on from: the presses played as given up to frame `from` (a deliberate loss
// may be among them), and the presses tried first after them, kept up to where they stop winning
// as a recorded route is. With `checkpoints` above 0 the search is done once the ball has reached
// that many distinct checkpoints since the load (the start's own among them), not at the finish.
struct CourseSearchStart {
    std::vector<CoursePress> kept;
    std::int64_t from = 0;
    std::vector<CoursePress> hint;
    int checkpoints = 0;
};

// Loads `scene` in `world` (in a child process) and searches a route that wins within `frames`.
// `recorded` is the path of the recorded route to try first (it may not exist). Scenes without a
// ball-course controller give no route and say so.
CourseRouteResult SearchCourseRoute(World& world, const std::string& scene, std::int64_t frames,
                                    const std::string& recorded, const FrameRunner& runFrame);

// A search over a world that the caller has just loaded and owns, kept up to date as the caller
// plays it on through AdvanceTo. Searches run in children forked from where it stands, so the
// caller's world stays where it is.
class CourseSearch {
public:
    CourseSearch(World& world, std::int64_t frames, const FrameRunner& runFrame);
    ~CourseSearch();
    CourseSearch(const CourseSearch&) = delete;
    CourseSearch& operator=(const CourseSearch&) = delete;

    std::int64_t frame() const;
    // Plays the world on to `frame` with the presses' events.
    void AdvanceTo(std::int64_t frame, const std::vector<CoursePress>& presses);

    // The presses that, played from here, lose the ball before it reaches another checkpoint:
    // `presses` alone, or else with one tap after them, the earliest that does; and the frame of
    // the loss. None when no such tap comes within ten seconds.
    struct Loss {
        std::vector<CoursePress> presses;
        std::int64_t frame = 0;
    };
    std::optional<Loss> Lose(const std::vector<CoursePress>& presses);

    // Searches on from here as the driver's search does, after the kept presses of `start` (played
    // to `start.from`, at or after this frame), but trying every start of a press's window before
    // it gives the press up, and, when that finds no way, once more without the hint and more
    // widely. The route holds the kept presses and those found.
    std::optional<std::vector<CoursePress>> SearchOn(const CourseSearchStart& start);

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// The recorded route's path for a scene: in tests/routes, or in the folder that the environment
// variable PLAYTEST_ROUTES names.
std::string RecordedRoutePath(const std::string& scene);

} // namespace tw::playtest

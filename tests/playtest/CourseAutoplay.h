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

// Loads `scene` in `world` (in a child process) and searches a route that wins within `frames`.
// `recorded` is the path of the recorded route to try first (it may not exist). Scenes without a
// ball-course controller give no route and say so.
CourseRouteResult SearchCourseRoute(World& world, const std::string& scene, std::int64_t frames,
                                    const std::string& recorded, const FrameRunner& runFrame);

// The recorded route's path for a scene: in tests/routes, or in the folder that the environment
// variable PLAYTEST_ROUTES names.
std::string RecordedRoutePath(const std::string& scene);

} // namespace tw::playtest

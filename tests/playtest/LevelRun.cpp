#include "tests/playtest/LevelRun.h"

#include "ballcourse/shell/Press.h"
#include "content/Scenes.h"
#include "content/maze/SampleScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/playtest/LevelFinish.h"

#include <algorithm>
#include <optional>

namespace tw::playtest {

namespace {

// The key that says a first level was finished: with it the level select shows its buttons.
constexpr const char* FirstLevelKey = "L1";
// The maze, once opened, runs this long to show that it plays.
constexpr std::int64_t MazeFrames = 120;
// A tap holds the finger down over this many frames, as a short touch does.
constexpr int TapFrames = 2;

// The centre of an active, touchable button on an object of this name, in creation order.
std::vector<Vec2> ButtonCentres(const World& world, std::string_view name) {
    std::vector<Vec2> centres;
    for (SceneObject* object : world.AllObjects()) {
        if (object->name() != name || !object->activeInHierarchy()) {
            continue;
        }
        const auto button = object->GetComponent<Button>();
        PlacedElement placed;
        if (button && button->interactable() && PlaceElement(*object, placed)) {
            centres.push_back(placed.rect.Center());
        }
    }
    return centres;
}

class Run {
public:
    Run(World& world, const LevelRunOptions& options, const FrameRunner& runFrame)
        : world_(world), options_(options), runFrame_(runFrame) {
        // The draw hook runs just before a pending scene load: the generator as the next scene's
        // build finds it, which the route search must build from too (the random level).
        world_.SetDrawHook([this] { beforeLoad_ = world_.random(); });
    }
    ~Run() { world_.SetDrawHook({}); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    LevelRunResult Play() {
        beforeLoad_ = world_.random();
        world_.LoadScene(FirstSceneName);
        std::size_t next = 0;
        if (world_.settings().HasKey(FirstLevelKey)) {
            next = OpenHighestLevel();
        }
        for (int played = 0; result_.stopped.empty() && played < options_.levels && next < LevelChain.size();
             ++played) {
            if (!PlayLevel(next)) {
                break;
            }
            ++next;
        }
        OpenMaze();
        return result_;
    }

private:
    void Frame(std::vector<InputEvent> events) {
        runFrame_(std::move(events));
        ++result_.frames;
    }

    void Stop(const std::string& why) {
        if (result_.stopped.empty()) {
            result_.stopped = why;
        }
    }

    // Touches the screen at `at` and lifts the finger again.
    void Tap(Vec2 at) {
        Frame({{.kind = InputEvent::Kind::TouchDown, .fingerId = 0, .position = at}});
        for (int i = 1; i < TapFrames; ++i) {
            Frame({});
        }
        Frame({{.kind = InputEvent::Kind::TouchUp, .fingerId = 0, .position = at}});
    }

    // With progress in the store, the first scene shows a level button for each finished level;
    // the highest opens the level after the last one finished. Returns that level's place in the
    // chain.
    std::size_t OpenHighestLevel() {
        Frame({});
        const std::vector<Vec2> buttons = ButtonCentres(world_, "LevelButton");
        result_.startButtons = static_cast<int>(buttons.size());
        if (buttons.empty()) {
            Stop("the store holds progress, but " + world_.activeSceneName() + " shows no level button");
            return LevelChain.size();
        }
        const std::uint64_t generation = world_.sceneGeneration();
        Tap(buttons.back());
        const std::size_t level = buttons.size();
        if (world_.sceneGeneration() == generation || world_.activeSceneName() != LevelChain[level]) {
            Stop("the highest of " + std::to_string(buttons.size()) + " level buttons opened " +
                 world_.activeSceneName() + ", not " + LevelChain[level]);
            return LevelChain.size();
        }
        return level;
    }

    // Plays the level at `index` of the chain, which is loaded and has run no frame yet; after its
    // finish, one tap of the press must open the next level. False when the run stops here.
    bool PlayLevel(std::size_t index) {
        const std::string& scene = LevelChain[index];
        LevelOutcome& level = result_.levels.emplace_back();
        level.scene = scene;
        if (world_.activeSceneName() != scene) {
            Stop("expected " + scene + ", but " + world_.activeSceneName() + " is open");
            return false;
        }
        const std::optional<InputScript> route = SearchRoute(scene);
        if (!route) {
            return false;
        }
        const std::uint64_t generation = world_.sceneGeneration();
        bool movedOn = false; // a press held over the finish opens the next level at once
        for (; level.frames < options_.framesPerLevel; ++level.frames) {
            Frame(route->EventsAt(level.frames));
            if (level.frames == 0) {
                level.buttonsShown = static_cast<int>(ButtonCentres(world_, "LevelButton").size());
            }
            if (world_.sceneGeneration() != generation) {
                movedOn = true;
                break;
            }
            level.deaths = world_.stats().deaths;
            if (world_.stats().finished) {
                break;
            }
        }
        level.finished = FinishedLevel(world_, generation).has_value();
        if (!level.finished) {
            Stop(scene + " was not won in " + std::to_string(options_.framesPerLevel) +
                 " frames with the route found for it");
            return false;
        }
        if (index + 1 == LevelChain.size()) {
            return true;
        }
        if (!movedOn) {
            // One short press: down and up in the same frame.
            Frame({{.kind = InputEvent::Kind::KeyDown, .key = PressKey},
                   {.kind = InputEvent::Kind::KeyUp, .key = PressKey}});
        }
        const std::string& expected = LevelChain[index + 1];
        if (world_.activeSceneName() != expected) {
            Stop("the press after finishing " + scene + " opened " + world_.activeSceneName() + ", not " +
                 expected);
            return false;
        }
        return true;
    }

    // The route search builds the level anew in a child process, from the generator as the
    // level's own build found it; this process's world goes on from the level as it stands.
    std::optional<InputScript> SearchRoute(const std::string& scene) {
        const Random afterBuild = world_.random();
        world_.random() = beforeLoad_;
        CourseRouteResult found =
            SearchCourseRoute(world_, scene, options_.framesPerLevel, RecordedRoutePath(scene), runFrame_);
        world_.random() = afterBuild;
        if (!found.route) {
            Stop(scene + ": " + found.message);
        }
        return std::move(found.route);
    }

    void OpenMaze() {
        const std::vector<Vec2> maze = ButtonCentres(world_, "Maze");
        if (maze.empty()) {
            Stop(world_.activeSceneName() + " shows no maze button");
            return;
        }
        Tap(maze.front());
        if (world_.activeSceneName() != MazeSceneName) {
            Stop("the maze button opened " + world_.activeSceneName() + ", not " + MazeSceneName);
            return;
        }
        result_.mazeOpened = true;
        for (std::int64_t i = 0; i < MazeFrames; ++i) {
            Frame({});
        }
    }

    World& world_;
    const LevelRunOptions& options_;
    const FrameRunner& runFrame_;
    Random beforeLoad_;
    LevelRunResult result_;
};

} // namespace

LevelRunResult PlayLevelRun(World& world, const LevelRunOptions& options, const FrameRunner& runFrame) {
    Run run(world, options, runFrame);
    return run.Play();
}

} // namespace tw::playtest

// The test driver: runs a real scene without a window, reaching it only through input, and
// reports the run as one JSON object on its last line. See DESIGN.md, "Commands".

#include "content/Scenes.h"
#include "content/maze/SampleScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/playtest/CourseAutoplay.h"
#include "tests/playtest/InputScript.h"
#include "tests/playtest/LevelFinish.h"
#include "tests/playtest/LevelRun.h"
#include "tests/playtest/MazeAutoplay.h"
#include "tests/playtest/RandomInput.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tw::playtest {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
// After random play, how long the hands-off world may stay frozen with no button on screen (a
// level still building, a card closing) before the player counts as held in it: a minute.
constexpr std::int64_t MaxFramesWithoutAWayOut = 3600;
// Random play that a button has taken to another scene goes back to the scene under test after
// this many frames, as a player would, so that the run is spent mostly there.
constexpr std::int64_t FramesAwayFromTheScene = 180;

struct Options {
    std::string scene;
    bool list = false;
    std::uint64_t seed = 1;
    std::string settingsFile;
    std::vector<std::string> sets;
    std::int64_t frames = 600;
    std::string inputFile;
    bool autoplay = false;
    std::optional<int> levelRun;
    std::optional<std::uint64_t> randomInput;
    std::string recordFile;
    std::string screenshot;
    std::string size = "1280x720";
    bool draw = false;
    // "EX,EY,EZ,TX,TY,TZ[,FOV]" or "auto": the eye of the picture only.
    std::string view;
};

// FNV-1a over the bytes of the values folded in.
class StateHash {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
        }
    }
    void Add(float f) {
        const auto bits = std::bit_cast<std::uint32_t>(f);
        Add(&bits, sizeof bits);
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t& value() { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t HashWorld(World& world) {
    StateHash hash;
    // Objects in creation order, never by address.
    for (SceneObject* object : world.AllObjects()) {
        hash.Add(object->position());
        const Quat q = object->rotation();
        hash.Add(q.x);
        hash.Add(q.y);
        hash.Add(q.z);
        hash.Add(q.w);
        const bool active = object->activeSelf();
        hash.Add(&active, sizeof active);
    }
    if (world.physics() != nullptr) {
        world.physics()->HashState(hash.value());
    }
    return hash.value();
}

std::optional<std::pair<std::string, int>> ParseSetting(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        const int value = std::stoi(text.substr(equals + 1), &used);
        if (used != text.size() - equals - 1) {
            return std::nullopt;
        }
        return std::make_pair(text.substr(0, equals), value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Counts what the scene shows: triangles of active renderers, and meshes with non-finite vertices.
struct MeshCensus {
    std::int64_t triangles = 0;
    int nonFiniteMeshes = 0;
};

MeshCensus CountMeshes(World& world) {
    MeshCensus census;
    for (SceneObject* object : world.AllObjects()) {
        const auto holder = object->GetComponent<MeshFilter>();
        if (!holder || !holder->mesh()) {
            continue;
        }
        if (!holder->mesh()->IsFinite()) {
            ++census.nonFiniteMeshes;
            world.log().Error("non-finite vertices in the mesh of " + object->name());
        }
        const auto renderer = object->GetComponent<MeshRenderer>();
        if (renderer && renderer->enabled() && object->activeInHierarchy()) {
            census.triangles += static_cast<std::int64_t>(holder->mesh()->triangles().size() / 3);
        }
    }
    return census;
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char x = 0;
    std::istringstream in(text);
    if (!(in >> width >> x >> height) || x != 'x' || width < 16 || height < 16 || width > 8192 ||
        height > 8192 || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return std::make_pair(width, height);
}

nlohmann::json SettingsJson(World& world) {
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : world.settings().values()) {
        settings[key] = value;
    }
    return settings;
}

// The eye of the picture alone: a point, the point it looks at, and the field of view in degrees
// across the picture's shorter side.
struct PictureView {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 60.0f;
};

// The field of view of a view that frames the whole level, and how far above the ground it looks
// down, in degrees.
constexpr float WholeLevelFieldOfView = 45.0f;
constexpr float WholeLevelElevation = 50.0f;

// Parses "EX,EY,EZ,TX,TY,TZ[,FOV]"; none when malformed, when eye and target meet or when the field
// of view is outside (0, 170).
std::optional<PictureView> ParseView(const std::string& text) {
    std::vector<float> numbers;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            std::size_t used = 0;
            numbers.push_back(std::stof(part, &used));
            if (used != part.size() || !std::isfinite(numbers.back())) {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (text.empty() || text.back() == ',' || (numbers.size() != 6 && numbers.size() != 7)) {
        return std::nullopt;
    }
    PictureView view{.eye = {numbers[0], numbers[1], numbers[2]},
                     .target = {numbers[3], numbers[4], numbers[5]}};
    if (numbers.size() == 7) {
        view.fieldOfView = numbers[6];
    }
    if (Vec3::Distance(view.eye, view.target) < 1e-3f ||
        !(view.fieldOfView > 0.0f && view.fieldOfView < 170.0f)) {
        return std::nullopt;
    }
    return view;
}

// The world box around every mesh drawn now; none when nothing is drawn.
std::optional<std::pair<Vec3, Vec3>> DrawnBounds(World& world) {
    std::optional<std::pair<Vec3, Vec3>> box;
    for (SceneObject* object : world.AllObjects()) {
        const auto holder = object->GetComponent<MeshFilter>();
        const auto renderer = object->GetComponent<MeshRenderer>();
        if (!holder || !holder->mesh() || holder->mesh()->vertices().empty() || !renderer ||
            !renderer->enabled() || !object->activeInHierarchy()) {
            continue;
        }
        const Bounds local = holder->mesh()->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vec3 p = object->TransformPoint(local.center + Vec3::Scale(local.extents, sign));
            box = box ? std::make_pair(Vec3::Min(box->first, p), Vec3::Max(box->second, p))
                      : std::make_pair(p, p);
        }
    }
    return box;
}

// Looks down from the south-west (from -x and -z) over the box of everything drawn, just far
// enough that each corner of the box is in a picture of that width over height.
std::optional<PictureView> WholeLevelView(World& world, float aspect) {
    const auto box = DrawnBounds(world);
    if (!box) {
        return std::nullopt;
    }
    const Vec3 centre = (box->first + box->second) * 0.5f;
    const float elevation = WholeLevelElevation * std::numbers::pi_v<float> / 180.0f;
    const float across = std::cos(elevation) / std::sqrt(2.0f);
    const Vec3 forward{across, -std::sin(elevation), across};
    const Vec3 right = Vec3::Normalize(Vec3::Cross(Vec3::Up(), forward));
    const Vec3 up = Vec3::Cross(forward, right);
    // The field of view spans the shorter side.
    const float shorter = std::tan(WholeLevelFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float tanAcross = aspect >= 1.0f ? shorter * aspect : shorter;
    const float tanUp = aspect >= 1.0f ? shorter : shorter / aspect;
    float distance = 1.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 c =
            Vec3{corner & 1 ? box->second.x : box->first.x, corner & 2 ? box->second.y : box->first.y,
                 corner & 4 ? box->second.z : box->first.z} -
            centre;
        const float along = Vec3::Dot(c, forward);
        distance = std::max({distance, std::abs(Vec3::Dot(c, right)) / tanAcross - along,
                             std::abs(Vec3::Dot(c, up)) / tanUp - along});
    }
    // A margin of a twentieth, so that the level does not touch the picture's edges.
    return PictureView{
        .eye = centre - forward * (distance * 1.05f), .target = centre, .fieldOfView = WholeLevelFieldOfView};
}

// Moves the scene's camera to a view for one picture and puts it back as it was, to the bit, so
// that the state after the picture is the state the frames of play left.
class CameraMovedForPicture {
public:
    CameraMovedForPicture(Camera& camera, const PictureView& view)
        : camera_(camera), position_(camera.object().localPosition()),
          rotation_(camera.object().localRotation()), fieldOfView_(camera.fieldOfView()),
          far_(camera.farClipPlane()), shadow_(camera.shadowDistance()), haze_(camera.hazeHalfDistance()) {
        const float distance = Vec3::Distance(view.eye, view.target);
        camera.object().SetPositionAndRotation(view.eye, Quat::LookRotation(view.target - view.eye));
        camera.SetFieldOfView(view.fieldOfView);
        // A far eye sees the whole level: clip, shadows and haze reach as far as the level does,
        // which the game's near follow camera never needs.
        camera.SetFarClipPlane(std::max(far_, distance * 3.0f));
        camera.SetShadowDistance(std::max(shadow_, distance * 2.0f));
        camera.SetHazeHalfDistance(std::max(haze_, distance * 2.0f));
    }
    ~CameraMovedForPicture() {
        camera_.object().SetLocalPosition(position_);
        camera_.object().SetLocalRotation(rotation_);
        camera_.SetFieldOfView(fieldOfView_);
        camera_.SetFarClipPlane(far_);
        camera_.SetShadowDistance(shadow_);
        camera_.SetHazeHalfDistance(haze_);
    }
    CameraMovedForPicture(const CameraMovedForPicture&) = delete;
    CameraMovedForPicture& operator=(const CameraMovedForPicture&) = delete;

private:
    Camera& camera_;
    Vec3 position_;
    Quat rotation_;
    float fieldOfView_;
    float far_;
    float shadow_;
    float haze_;
};

std::string ViewUsage(const std::string& text) {
    return "--view takes EX,EY,EZ,TX,TY,TZ[,FOV] with the eye away from the target and FOV below 170, "
           "or auto, not \"" +
           text + "\"";
}

// Draws the last frame from the view asked for; an error text when it cannot.
std::optional<std::string> DrawFromView(World& world, OffscreenRenderer& picture, const std::string& text) {
    const std::optional<PictureView> view =
        text == "auto" ? WholeLevelView(world, float(picture.width()) / float(picture.height()))
                       : ParseView(text);
    if (!view) {
        return text == "auto" ? "--view auto: the scene draws nothing to frame" : ViewUsage(text);
    }
    const Ref<Camera> camera = Camera::Main(world);
    if (!camera) {
        return "--view: the scene has no camera to move";
    }
    if (text == "auto") {
        // The view found, to be moved from by hand.
        std::cerr << "playtest: --view " << view->eye.x << ',' << view->eye.y << ',' << view->eye.z << ','
                  << view->target.x << ',' << view->target.y << ',' << view->target.z << ','
                  << view->fieldOfView << '\n';
    }
    const CameraMovedForPicture moved(*camera, *view);
    picture.Draw(world);
    return std::nullopt;
}

// Callback exceptions, missing resources and meshes with non-finite vertices.
int ErrorCount(World& world, const MeshCensus& census) {
    return world.errorCount() + world.resources().missingCount() + census.nonFiniteMeshes;
}

// The seven-level run: its own report, with one entry for each level entered.
int ReportLevelRun(World& world, const Options& options, const FrameRunner& runFrame) {
    const LevelRunResult run =
        PlayLevelRun(world, {.levels = *options.levelRun, .framesPerLevel = options.frames}, runFrame);
    nlohmann::json levels = nlohmann::json::array();
    int deaths = 0;
    for (const LevelOutcome& level : run.levels) {
        levels.push_back({{"scene", level.scene},
                          {"buttons", level.buttonsShown},
                          {"finished", level.finished},
                          {"frames", level.frames},
                          {"deaths", level.deaths}});
        deaths += level.deaths;
    }
    const int errors = ErrorCount(world, CountMeshes(world));
    const nlohmann::json report = {
        {"scene", world.activeSceneName()},
        {"frames", run.frames},
        {"levels", levels},
        {"start_buttons", run.startButtons},
        {"stopped", run.stopped},
        {"maze_opened", run.mazeOpened},
        {"deaths", deaths},
        {"errors", errors},
        {"objects", world.objectCount()},
        {"settings", SettingsJson(world)},
    };
    std::cout << report.dump() << std::endl;
    return errors > 0 ? 1 : 0;
}

int Fail(const std::string& message) {
    std::cerr << "playtest: " << message << '\n';
    return 2;
}

// Stores the --set values; an error text for a malformed one.
std::optional<std::string> ApplySettings(World& world, const std::vector<std::string>& sets) {
    for (const std::string& text : sets) {
        const auto setting = ParseSetting(text);
        if (!setting) {
            return "--set takes KEY=INTEGER, not \"" + text + "\"";
        }
        world.settings().SetInt(setting->first, setting->second);
    }
    return std::nullopt;
}

// Reads a recorded script (none when file is empty); an error text when it cannot.
std::optional<std::string> ReadScript(const std::string& file, InputScript& script) {
    if (file.empty()) {
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        return "cannot read " + file;
    }
    try {
        script = InputScript::Read(in);
    } catch (const std::exception& e) {
        return file + ": " + e.what();
    }
    return std::nullopt;
}

// Where the frames' input comes from: the maze bot, random play, or a script.
struct InputSource {
    MazeAutoplay* maze = nullptr;
    RandomInput* random = nullptr;
    const InputScript* script = nullptr;

    std::vector<InputEvent> EventsFor(World& world, std::int64_t frame) const {
        return maze ? maze->EventsFor(world) : random ? random->EventsFor(world) : script->EventsAt(frame);
    }
};

// What the frames of play measured.
struct PlayedRun {
    InputScript events;
    std::int64_t frames = 0;
    std::int64_t stepsBefore = 0;
    std::chrono::steady_clock::time_point buildStart;
    // Work until the first physics step, when play begins.
    std::optional<double> buildMs;
    // The longest piece of the build: the load call, or a frame before play begins or the one in
    // which it begins.
    double worstBuildFrameMs = 0.0;
    double worstFrameMs = 0.0;
    double drawSecondsTotal = 0.0;
    std::int64_t draws = 0;
    // How often random play was brought back to the scene under test.
    int returns = 0;
    // The level's own report once it is finished, kept when its finish loaded the next scene
    // within the frame (a press held across the finish).
    std::optional<PlayStats> won;
};

// Loads the scene and plays up to options.frames frames, or until the level is won.
PlayedRun PlayFrames(World& world, AudioMixer& audio, const Options& options, const InputSource& input,
                     OffscreenRenderer* picture) {
    using Clock = std::chrono::steady_clock;
    PlayedRun run;
    run.buildStart = Clock::now();
    world.LoadScene(options.scene);
    run.worstBuildFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - run.buildStart).count();
    std::int64_t framesAway = 0;
    run.stepsBefore = world.time().stepCount;
    for (; run.frames < options.frames; ++run.frames) {
        for (InputEvent& event : input.EventsFor(world, run.frames)) {
            run.events.Add(run.frames, event);
            world.input().Queue(std::move(event));
        }
        const std::int64_t stepsAtFrameStart = world.time().stepCount;
        const std::uint64_t generation = world.sceneGeneration();
        const auto frameStart = Clock::now();
        world.RunFrame(FrameSeconds);
        audio.Update(FrameSeconds);
        const auto frameEnd = Clock::now();
        // Play begins with the first physics step; until then the scene is still building.
        const bool building = !run.buildMs;
        if (building) {
            run.worstBuildFrameMs =
                std::max(run.worstBuildFrameMs,
                         std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        }
        if (building && world.time().stepCount > stepsAtFrameStart) {
            run.buildMs = std::chrono::duration<double, std::milli>(frameStart - run.buildStart).count();
        }
        if (run.buildMs) {
            run.worstFrameMs = std::max(
                run.worstFrameMs, std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        }
        if (options.draw) {
            const auto drawStart = Clock::now();
            picture->Draw(world);
            picture->Finish();
            run.drawSecondsTotal += std::chrono::duration<double>(Clock::now() - drawStart).count();
            ++run.draws;
        }
        // Random play goes on past a finish, into whatever the next press brings.
        if (!input.random && (run.won = FinishedLevel(world, generation))) {
            ++run.frames;
            break;
        }
        framesAway = world.activeSceneName() == options.scene ? 0 : framesAway + 1;
        if (input.random && framesAway > FramesAwayFromTheScene) {
            world.LoadScene(options.scene);
            ++run.returns;
        }
    }
    return run;
}

// Hands off after random play: whether the world comes, within a minute, to a state the player
// can leave.
bool ComesToAWayOut(World& world, RandomInput& random, const FrameRunner& runFrame) {
    runFrame(random.ReleaseAll());
    for (std::int64_t quiet = 0; !PlayerCanLeave(world) && quiet < MaxFramesWithoutAWayOut; ++quiet) {
        runFrame({});
    }
    if (!PlayerCanLeave(world)) {
        std::cerr << "playtest: the scene is frozen with no button on screen\n";
        return false;
    }
    return true;
}

// The report's JSON object; counted at the end, so hands-off frames after random play count too.
nlohmann::json Report(World& world, const Options& options, double startMs, const PlayedRun& run, int errors,
                      std::int64_t triangles, std::optional<bool> canLeave) {
    // A scene that never began play reports all its work as building.
    const PlayStats levelStats = run.won.value_or(world.stats());
    const double buildMs = run.buildMs.value_or(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.buildStart).count());
    nlohmann::json report = {
        {"scene", options.scene},
        {"frames", run.frames},
        {"steps", world.time().stepCount - run.stepsBefore},
        {"finished", levelStats.finished},
        {"deaths", levelStats.deaths},
        {"errors", errors},
        {"objects", world.objectCount()},
        {"triangles", triangles},
        {"start_ms", startMs},
        {"build_ms", buildMs},
        {"worst_build_frame_ms", run.worstBuildFrameMs},
        {"worst_frame_ms", run.worstFrameMs},
        {"step_us",
         world.stepsMeasured() > 0 ? world.stepSecondsTotal() * 1e6 / double(world.stepsMeasured()) : 0.0},
        {"draw_ms", run.draws > 0 ? run.drawSecondsTotal * 1e3 / double(run.draws) : 0.0},
        {"state_hash", std::to_string(HashWorld(world))},
        {"settings", SettingsJson(world)},
    };
    if (canLeave) {
        report["can_leave"] = *canLeave;
        report["active_scene"] = world.activeSceneName();
        report["returns"] = run.returns;
        report["time_scale"] = world.time().timeScale;
    }
    return report;
}

int Run(const Options& options) {
    WorldServices services;
    services.log = std::make_unique<Log>();
    Log& log = *services.log;
    services.random = std::make_unique<Random>(options.seed);
    if (!options.settingsFile.empty()) {
        services.settings = SettingsStore::Open(options.settingsFile, log);
    }
    World world(std::move(services));
    // Silent: sounds keep their time, so the game's view of them is the same as with a device.
    AudioMixer audio;
    PhysicsWorld physics(world);
    // The game's own start, before its first scene.
    const auto startBegin = std::chrono::steady_clock::now();
    RegisterScenes(world);
    const double startMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startBegin).count();

    if (options.list) {
        for (const SceneDefinition& scene : world.scenes()) {
            std::cout << scene.name << '\n';
        }
        return 0;
    }

    bool known = options.levelRun.has_value();
    for (const SceneDefinition& scene : world.scenes()) {
        known = known || scene.name == options.scene;
    }
    if (!known) {
        return Fail("no scene named \"" + options.scene + "\" (see --list)");
    }
    if (const auto error = ApplySettings(world, options.sets)) {
        return Fail(*error);
    }
    if (!options.view.empty() && options.view != "auto" && !ParseView(options.view)) {
        return Fail(ViewUsage(options.view));
    }
    InputScript script;
    if (const auto error = ReadScript(options.inputFile, script)) {
        return Fail(*error);
    }
    // The maze is played by a bot that steers by keys; the ball course searches press timings.
    std::optional<MazeAutoplay> mazePlayer;
    if (options.autoplay && options.scene == MazeSceneName) {
        mazePlayer.emplace();
    }
    std::optional<RandomInput> randomPlayer;
    if (options.randomInput) {
        randomPlayer.emplace(*options.randomInput);
    }
    const auto size = ParseSize(options.size);
    if (!size) {
        return Fail("--size takes WIDTHxHEIGHT, not \"" + options.size + "\"");
    }
    // Buttons hit-test against the screen size also when nothing is drawn.
    Screen::SetSize(size->first, size->second);
    const FrameRunner runFrame = [&](std::vector<InputEvent> events) {
        for (InputEvent& event : events) {
            world.input().Queue(std::move(event));
        }
        world.RunFrame(FrameSeconds);
        audio.Update(FrameSeconds);
    };
    if (options.levelRun) {
        return ReportLevelRun(world, options, runFrame);
    }
    if (options.autoplay && !mazePlayer) {
        const CourseRouteResult found = SearchCourseRoute(world, options.scene, options.frames,
                                                          RecordedRoutePath(options.scene), runFrame);
        if (!found.route) {
            return Fail("--autoplay: " + found.message);
        }
        script = *found.route;
    }
    std::unique_ptr<OffscreenRenderer> picture;
    if (!options.screenshot.empty() || options.draw) {
        std::string error;
        picture = OffscreenRenderer::Create(size->first, size->second, error);
        if (!picture) {
            std::cerr << "playtest: cannot draw: " << error << '\n';
            return 1;
        }
        picture->renderer().SetPoseProvider(
            [&physics](const SceneObject& object) { return physics.DrawPose(object); });
    }

    const InputSource input{.maze = mazePlayer ? &*mazePlayer : nullptr,
                            .random = randomPlayer ? &*randomPlayer : nullptr,
                            .script = &script};
    const PlayedRun run = PlayFrames(world, audio, options, input, picture.get());
    std::optional<bool> canLeave;
    if (randomPlayer) {
        canLeave = ComesToAWayOut(world, *randomPlayer, runFrame);
    }
    if (!options.screenshot.empty()) {
        if (!options.view.empty()) {
            if (const auto error = DrawFromView(world, *picture, options.view)) {
                return Fail(*error);
            }
        } else if (!options.draw) {
            picture->Draw(world);
        }
        std::string error;
        if (!picture->SavePng(options.screenshot, error)) {
            return Fail("cannot write " + options.screenshot + ": " + error);
        }
    }
    if (!options.recordFile.empty()) {
        std::ofstream out(options.recordFile);
        run.events.Write(out);
        if (!out) {
            return Fail("cannot write " + options.recordFile);
        }
    }

    const MeshCensus census = CountMeshes(world);
    const int errors = ErrorCount(world, census);
    std::cout << Report(world, options, startMs, run, errors, census.triangles, canLeave).dump() << std::endl;
    return errors > 0 || canLeave == false ? 1 : 0;
}

} // namespace
} // namespace tw::playtest

namespace {

int ParseAndRun(int argc, char** argv) {
    tw::playtest::Options options;
    CLI::App app{"Runs a Tumbleway scene without a window and reports the run as JSON."};
    app.add_flag("--list", options.list, "print the scene names, one a line");
    app.add_option("scene", options.scene, "the scene to run");
    app.add_option("--seed", options.seed, "seed of the random generator (default 1)");
    app.add_option("--settings", options.settingsFile, "settings file (default: an empty store in memory)");
    app.add_option("--set", options.sets, "KEY=VALUE, stored before the scene starts");
    app.add_option("--frames", options.frames, "stop after this many frames, or when the level is won")
        ->check(CLI::NonNegativeNumber);
    auto* input = app.add_option("--input", options.inputFile, "recorded key and touch events by frame");
    auto* autoplay = app.add_flag("--autoplay", options.autoplay, "search for a way to win");
    input->excludes(autoplay);
    auto* randomInput =
        app.add_option("--random-input", options.randomInput,
                       "random keys, touches and button taps from this seed, for all the frames (back to "
                       "the scene when a button leaves it); fails when it ends frozen with no button");
    randomInput->excludes(input);
    randomInput->excludes(autoplay);
    auto* levelRun = app.add_option("--level-run", options.levelRun,
                                    "from the first scene, play up to N ball levels in order by input "
                                    "alone (per level: --frames), then open the maze")
                         ->check(CLI::NonNegativeNumber);
    levelRun->excludes(input);
    levelRun->excludes(autoplay);
    levelRun->excludes(randomInput);
    app.add_option("--record", options.recordFile, "write the events played");
    auto* screenshotOption =
        app.add_option("--screenshot", options.screenshot, "PNG picture of the last frame");
    app.add_option("--size", options.size, "picture size, WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--draw", options.draw, "draw every frame");
    app.add_option("--view", options.view,
                   "for the picture only, an eye EX,EY,EZ looking at TX,TY,TZ with a field of view "
                   "FOV (degrees, default 60), or \"auto\" for the whole level from the south-west")
        ->needs(screenshotOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (options.levelRun && !options.scene.empty()) {
        std::cerr << "playtest: --level-run starts on the game's first scene; name no scene\n";
        return 2;
    }
    if (!options.list && !options.levelRun && options.scene.empty()) {
        std::cerr << "playtest: name a scene, or use --list\n";
        return 2;
    }
    try {
        return tw::playtest::Run(options);
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Anything the option parser itself throws is a driver fault, reported like a bad argument.
    try {
        return ParseAndRun(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << '\n';
        return 2;
    }
}

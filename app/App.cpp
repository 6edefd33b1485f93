#include "app/App.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/PreferenceFolder.h"
#include "engine/platform/SdlApplication.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AdvertCard.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace tw {

namespace {

struct Options {
    std::string scene;
    std::string settings;
};

// Parses the command line; an exit code when the game should not start (help shown, or an error).
std::optional<int> Parse(int argc, const char* const* argv, Options& options) {
    CLI::App cli{"Tumbleway: a ball course and a maze, for touch screens.", "tumbleway"};
    cli.add_option("--scene", options.scene, "Open this scene instead of the first level")->type_name("NAME");
    cli.add_option("--settings", options.settings,
                   "Keep the settings in this file instead of the user's data folder")
        ->type_name("FILE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? ExitOk : ExitBadArgument;
    }
    return std::nullopt;
}

std::unique_ptr<SettingsStore> OpenSettings(const std::string& requested, Log& log) {
    std::string path = requested.empty() ? SettingsStore::DefaultPath() : requested;
    if (path.empty()) {
        // No desktop data folder (a phone, or no home folder): the system's own place for it.
        const std::string folder = PreferenceFolder();
        path = folder.empty() ? "" : folder + "settings.txt";
    }
    if (path.empty()) {
        log.Error("no folder for the settings was found; they are kept for this run only");
        return std::make_unique<SettingsStore>();
    }
    return SettingsStore::Open(path, log);
}

// The world with the game's services: the settings store, links through SDL, the log.
std::unique_ptr<World> MakeWorld(const Options& options, SdlApplication*& app) {
    auto log = std::make_unique<Log>();
    WorldServices services;
    services.settings = OpenSettings(options.settings, *log);
    // No advertising network is bound: adverts show the game's own short card.
    services.adverts = std::make_unique<AdvertCard>();
    auto application = std::make_unique<SdlApplication>(log.get());
    app = application.get();
    services.application = std::move(application);
    services.log = std::move(log);
    return std::make_unique<World>(std::move(services));
}

bool HasScene(const World& world, std::string_view name) {
    const auto& scenes = world.scenes();
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const SceneDefinition& s) { return s.name == name; });
}

std::string SceneList(const World& world) {
    std::string list;
    for (const SceneDefinition& s : world.scenes()) {
        list += (list.empty() ? "" : ", ") + s.name;
    }
    return list.empty() ? "none" : list;
}

} // namespace

int RunGame(int argc, const char* const* argv, const std::function<void(World&)>& registerScenes,
            std::string_view firstScene, std::string_view fallbackScene) {
    Options options;
    if (const std::optional<int> code = Parse(argc, argv, options)) {
        return *code;
    }

    // Declared in the order of their lifetimes, and so closed in reverse: the physics before the
    // world whose bodies it holds, the world before the sound that its sources play on, and the
    // window last, after everything that draws into it.
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<AudioMixer> audio;
    SdlApplication* app = nullptr;
    std::unique_ptr<World> world = MakeWorld(options, app);
    PhysicsWorld physics(*world);
    registerScenes(*world);

    std::string scene = options.scene.empty() ? std::string(firstScene) : options.scene;
    if (options.scene.empty() && !HasScene(*world, scene) && !fallbackScene.empty()) {
        scene = std::string(fallbackScene);
    }
    if (!options.scene.empty() && !HasScene(*world, scene)) {
        std::cerr << "tumbleway: no scene is called \"" << scene << "\". Scenes: " << SceneList(*world)
                  << '\n';
        return ExitBadArgument;
    }

    try {
        window.emplace();
    } catch (const PlatformError& e) {
        std::cerr << e.what() << '\n';
        return ExitCannotRun;
    }
    // Only once the game can run; without a sound device the mixer plays silently.
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenDefault(AudioMixer::DefaultVoices);
    if (!device) {
        world->log().Info("no sound device: the game plays without sound");
    }
    audio.emplace(std::move(device));
    renderer.emplace();
    // Bodies that ask for it are drawn between their last two physics steps.
    renderer->SetPoseProvider([&physics](const SceneObject& object) { return physics.DrawPose(object); });
    world->SetDrawHook([&] {
        const PixelSize size = window->drawableSize();
        if (size.width > 0 && size.height > 0) { // a minimised window has nothing to draw into
            renderer->Draw(*world, size.width, size.height);
        }
    });
    if (HasScene(*world, scene)) {
        world->LoadScene(scene);
    }

    GameLoop loop(*world, *window);
    std::uint64_t shownGeneration = 0;
    loop.Run([&](double realSeconds) {
        // One line for each scene opened, so that a player's report says where the game was.
        if (world->sceneGeneration() != shownGeneration) {
            shownGeneration = world->sceneGeneration();
            world->log().Info("opened scene " + world->activeSceneName());
        }
        audio->Update(realSeconds);
        return !app->quitRequested();
    });
    return ExitOk;
}

} // namespace tw

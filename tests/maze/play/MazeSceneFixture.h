#pragma once

// The maze scene as the game runs it: the real scene list, physics, a scripted advert service, a
// recording application and settings in memory; frames of 1/60 s. Settings are stored before the
// scene loads, as a previous run would have left them.

#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "maze/play/GameWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace tw::testing {

class MazeScene : public ::testing::Test, public test::FrameDriver {
protected:
    MazeScene() : world_(Services()), physics_(world_) {
        world_.log().SetEcho(false);
        RegisterScenes(world_);
    }

    // Stores the settings, loads the scene and runs its first frame.
    void Load(std::initializer_list<std::pair<const char*, int>> settings = {}) {
        for (const auto& [key, value] : settings) {
            world_.settings().SetInt(key, value);
        }
        world_.LoadScene("SampleScene");
        Frames(1);
    }

    GameWorld& gw() { return *world_.FindObjectOfType<GameWorld>(); }
    int Setting(const char* key) { return world_.settings().GetInt(key, -999); }
    SceneObject& Named(const char* name) {
        auto found = world_.Find(name);
        if (!found) {
            throw std::runtime_error(std::string("no active object named ") + name);
        }
        return *found;
    }
    int LivesShown() {
        int shown = 0;
        for (const auto& icon : gw().LifeGO) {
            shown += icon->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    World& driven() override { return world_; }

    ScriptedAdvertService* adverts_ = nullptr;
    RecordingApplication* application_ = nullptr;
    World world_;
    PhysicsWorld physics_;

private:
    WorldServices Services() {
        WorldServices services;
        auto adverts = std::make_unique<ScriptedAdvertService>();
        adverts_ = adverts.get();
        services.adverts = std::move(adverts);
        auto application = std::make_unique<RecordingApplication>();
        application_ = application.get();
        services.application = std::move(application);
        return services;
    }
};

} // namespace tw::testing

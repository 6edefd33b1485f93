#pragma once

#include "engine/core/Adverts.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The physics engine as the world drives it. One Step simulates fixedDeltaTime and then delivers
// trigger and collision callbacks through World::Call.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    virtual void Step(float seconds) = 0;
    // Forgets every body (the scene is being unloaded).
    virtual void Clear() = 0;
    // Folds the velocities of every body into a hash of the world's state, in a fixed order.
    virtual void HashState(std::uint64_t& /*hash*/) const {}
};

// What a game reports about a run, for the test driver and the benchmarks.
struct PlayStats {
    bool finished = false; // the finish was entered, or the last gem taken
    int deaths = 0;
};

// A scene is a function that creates the scene's objects.
struct SceneDefinition {
    std::string name;
    int buildIndex = -1; // -1: a development scene, loaded by name only
    std::function<void(World&)> build;
};

// The services a world uses. Missing ones are made with their defaults (memory settings, a
// silent advert card, a log to standard error, links recorded but not opened).
struct WorldServices {
    std::unique_ptr<Log> log;
    std::unique_ptr<Random> random;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<Application> application;
};

// The running game: the objects of the current scene, the clocks, input, the physics, the scene
// list and the services. One world is current at a time; scene code reaches it through Current().
//
// A frame (RunFrame) is: input, pending starts, the physics steps due (each: FixedUpdate of all
// behaviours, the simulation, contact events), Update and LateUpdate, destruction, drawing, and a
// pending scene load. Without a window frames run unpaced on a simulated clock.
class World {
public:
    explicit World(WorldServices services = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    PlayStats& stats() { return stats_; }
    // What the scene that the last load replaced reported: a finish followed by a press held
    // through it loads the next scene within the same frame, and a driver still wants to know.
    const PlayStats& leftSceneStats() const { return leftSceneStats_; }
    Log& log() { return *services_.log; }
    Random& random() { return *services_.random; }
    SettingsStore& settings() { return *services_.settings; }
    Resources& resources() { return *services_.resources; }
    AdvertService& adverts() { return *services_.adverts; }
    Application& application() { return *services_.application; }

    void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
    PhysicsSystem* physics() const { return physics_; }
    // Called once per frame after the callbacks and destruction, when a window draws.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    // ---- scenes ----
    void RegisterScene(SceneDefinition scene);
    const std::vector<SceneDefinition>& scenes() const { return scenes_; }
    // Loads at the end of the current frame (or at once between frames). Unknown names throw
    // std::invalid_argument.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneBuildIndex() const { return activeSceneIndex_; }
    // Loads a pending scene now; true if one was loaded.
    bool ApplyPendingLoad();
    // Counts scene loads; work queued for one scene (advert events, routines) checks it.
    std::uint64_t sceneGeneration() const { return sceneGeneration_; }

    // ---- the loop ----
    // One frame in which realSeconds of real time have passed.
    void RunFrame(double realSeconds);
    // True while the game is suspended (window focus lost, or an advert card shows).
    bool suspended() const { return suspendCount_ > 0; }
    void PushSuspend() { ++suspendCount_; }
    void PopSuspend();

    // ---- objects ----
    const std::vector<SceneObject*>& rootObjects() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // The first active root-level or nested object of that name, depth first; or empty.
    Ref<SceneObject> Find(std::string_view name) const;
    template <class T> Ref<T> FindObjectOfType() const {
        for (SceneObject* root : roots_) {
            if (auto found = root->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> FindObjectsOfType() const {
        std::vector<Ref<T>> found;
        for (SceneObject* root : roots_) {
            for (auto& r : root->GetComponentsInChildren<T>()) {
                found.push_back(r);
            }
        }
        return found;
    }
    // Every live object, in creation order.
    std::vector<SceneObject*> AllObjects() const;

    // ---- errors ----
    // Runs a callback of a component; an exception is logged with the object's name and counted,
    // and play goes on.
    void Call(Component& component, const std::function<void()>& fn, const char* what);
    void ReportError(const std::string& message);
    // Runs a component's Start if it has not run yet: Start comes before its first frame, step or
    // contact callback, also for components made during a step.
    void StartIfPending(Component& component);
    int errorCount() const { return errorCount_; }

    // ---- measurements ----
    // Wall-clock seconds spent in physics steps (behaviours and simulation), and their number.
    double stepSecondsTotal() const { return stepSecondsTotal_; }
    std::int64_t stepsMeasured() const { return stepsMeasured_; }

    // ---- delayed routines ----
    enum class Clock { Game, Real };
    // Runs fn once the clock has advanced by seconds, after the frame's Update calls; dropped
    // when the owner is destroyed or the scene changes.
    void Schedule(Component* owner, std::function<void()> fn, float seconds, Clock clock);
    // Runs fn at the start of the next frame, also while suspended; dropped when the scene
    // changes first. For events of outside services (adverts) that must reach the game's loop.
    void Post(std::function<void()> fn);

private:
    friend class SceneObject;
    friend class Component;

    struct Routine {
        Ref<Component> owner;
        bool hasOwner = false;
        std::function<void()> fn;
        double due = 0.0;
        Clock clock = Clock::Game;
        std::uint64_t order = 0;
    };

    SceneObject* NewObject(std::string name);
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void RegisterBehaviour(Component* component);
    void MarkDestroyed(Object* target);
    void RunStarts();
    void CallEach(const std::vector<Component*>& list, void (Component::*callback)(), const char* what);
    void RunFixedStep();
    void RunUpdates();
    void RunDestruction();
    void RunDestroyCallbacks(Component& component);
    void RunRoutines();
    void UnloadScene();

    WorldServices services_;
    Time time_;
    Input input_;
    PlayStats stats_;
    PhysicsSystem* physics_ = nullptr;
    std::function<void()> draw_;

    std::vector<SceneDefinition> scenes_;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    std::optional<std::size_t> pendingScene_;
    std::uint64_t sceneGeneration_ = 0;
    PlayStats leftSceneStats_;

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    // Components by callback, each sorted by execution order and then creation.
    std::vector<Component*> behaviours_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> callSnapshot_;
    std::vector<Object*> destroyQueue_;
    std::vector<Routine> routines_;
    std::vector<std::function<void()>> posted_;
    std::uint64_t routineOrder_ = 0;
    double gameTime_ = 0.0;   // game seconds since the scene started, unrounded
    double fixedTimeD_ = 0.0; // game time at which the next physics step starts
    int suspendCount_ = 0;
    int errorCount_ = 0;
    double stepSecondsTotal_ = 0.0;
    std::int64_t stepsMeasured_ = 0;
    bool inFrame_ = false;
};

} // namespace tw

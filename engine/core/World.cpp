/*
 * Runs a game frame by frame and owns the objects, queues and clocks of the current scene.
 * RunFrame drives nearly everything here. Callbacks reach components through Call, which turns
 * exceptions into log lines. Changes that would pull objects out from under a running pass are put
 * off: MarkDestroyed fills a queue that RunDestruction empties late in the frame, and LoadScene
 * notes a pending scene that ApplyPendingLoad builds after drawing. The inFrame_ flag chooses
 * between waiting and acting at once. Raw component and object pointers in the lists stay valid
 * because memory is freed only in RunDestruction's final sweep.
 */
#include "engine/core/World.h"

#include "engine/core/Adverts.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace tw {

namespace {
// Not owning. The world constructed last takes this place, even while an earlier one still exists.
World* currentWorld = nullptr;
} // namespace

// Fills each empty service slot, so the accessors can dereference without a check. The log is the
// first member of WorldServices and so is destroyed last, after the resources that were given a
// pointer to it.
World::World(WorldServices services) : services_(std::move(services)) {
    if (!services_.log) {
        services_.log = std::make_unique<Log>();
    }
    if (!services_.random) {
        services_.random = std::make_unique<Random>();
    }
    if (!services_.settings) {
        services_.settings = std::make_unique<SettingsStore>();
    }
    if (!services_.resources) {
        services_.resources = std::make_unique<Resources>();
    }
    if (!services_.adverts) {
        services_.adverts = std::make_unique<ScriptedAdvertService>();
    }
    if (!services_.application) {
        services_.application = std::make_unique<RecordingApplication>();
    }
    services_.resources->SetLog(services_.log.get());
    currentWorld = this;
}

// The scene is unloaded before currentWorld is cleared, so OnDisable and OnDestroy can still use
// Current(). If a newer world has taken over, its pointer is left alone.
World::~World() {
    UnloadScene();
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

World& World::Current() {
    if (currentWorld == nullptr) {
        throw std::logic_error("no world is running");
    }
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

// Suspensions nest: after two pushes, the game resumes at the second pop. A pop without a push is
// ignored, so the count cannot go negative and swallow a later push.
void World::PopSuspend() {
    if (suspendCount_ > 0) {
        --suspendCount_;
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(SceneDefinition scene) {
    // Names must be unique because LoadScene takes the first match. Build indices are not checked;
    // among equal ones the scene registered first wins.
    for (const SceneDefinition& existing : scenes_) {
        if (existing.name == scene.name) {
            throw std::invalid_argument("scene registered twice: " + scene.name);
        }
    }
    scenes_.push_back(std::move(scene));
}

void World::LoadScene(std::string_view name) {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) {
            // Stored as an index, which stays valid if scenes_ grows before the load. A later
            // request in the same frame replaces this one, while an unknown name throws and leaves
            // an earlier request standing.
            pendingScene_ = i;
            if (!inFrame_) {
                ApplyPendingLoad();
            }
            return;
        }
    }
    throw std::invalid_argument("no scene named " + std::string(name));
}

void World::LoadScene(int buildIndex) {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        // The test for a non-negative index keeps LoadScene(-1) from matching the first
        // development scene; it throws instead.
        if (scenes_[i].buildIndex == buildIndex && buildIndex >= 0) {
            pendingScene_ = i;
            if (!inFrame_) {
                ApplyPendingLoad();
            }
            return;
        }
    }
    throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
}

bool World::ApplyPendingLoad() {
    if (!pendingScene_) {
        return false;
    }
    const SceneDefinition& scene = scenes_[*pendingScene_];
    // Cleared before the old scene is unloaded and the new one built, so a load requested by their
    // code is not wiped together with this one.
    pendingScene_.reset();
    UnloadScene();
    // The press that loaded the scene (or one kept through its frozen frames) is not the new
    // scene's first press.
    input_.Reset();
    ++sceneGeneration_;
    activeSceneName_ = scene.name;
    activeSceneIndex_ = scene.buildIndex;
    // Taken after UnloadScene, so what OnDestroy callbacks still report counts for the old scene,
    // and before build, so the new scene starts from fresh stats.
    leftSceneStats_ = std::exchange(stats_, {});
    // The float times are rounded copies of the doubles, so both pairs are reset together. With
    // fixedTimeD_ left at 30, no physics step would run until the new scene reached 30 seconds.
    // Resetting before build also means that a routine scheduled there for 2 game seconds is due
    // at 2.0.
    time_.time = 0.0f;
    time_.fixedTime = 0.0f;
    gameTime_ = 0.0;
    fixedTimeD_ = 0.0;
    // A build that throws leaves the objects made so far in play; the scene still counts as loaded
    // and the result is true.
    try {
        scene.build(*this);
    } catch (const std::exception& e) {
        ReportError("building scene " + scene.name + ": " + e.what());
    }
    return true;
}

void World::UnloadScene() {
    // Disable and destroy everything, children before their parents' removal.
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
        MarkDestroyed(root);
    }
    RunDestruction();
    // Cleared after the destruction, so work queued by OnDisable or OnDestroy is dropped too and
    // cannot leak into the next scene.
    routines_.clear();
    posted_.clear();
    if (physics_ != nullptr) {
        physics_->Clear();
    }
}

// ---------------------------------------------------------------- objects

SceneObject* World::NewObject(std::string name) {
    // objects_ holds the ownership; the raw pointer returned is good until the sweep in
    // RunDestruction. The object is not yet a root: that takes a separate AddRoot.
    auto object = std::shared_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

void World::AddRoot(SceneObject* object) {
    roots_.push_back(object);
}

void World::RemoveRoot(SceneObject* object) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it != roots_.end()) {
        roots_.erase(it);
    }
}

// Enters the component in the list of each callback its callbacks_ bits name; without the bit it
// is never called. With orders 0, 0, 10 in a list, a new 0 goes in third place. The binary search
// relies on ExecutionOrder staying constant while the component is registered.
void World::RegisterBehaviour(Component* component) {
    const int order = component->ExecutionOrder();
    auto insertSorted = [&](std::vector<Component*>& list) {
        // Stable: after every component of the same or an earlier order.
        auto it = std::upper_bound(list.begin(), list.end(), order,
                                   [](int o, const Component* c) { return o < c->ExecutionOrder(); });
        list.insert(it, component);
    };
    insertSorted(behaviours_);
    if ((component->callbacks_ & Component::CallsFixedUpdate) != 0) {
        insertSorted(fixedUpdaters_);
    }
    if ((component->callbacks_ & Component::CallsUpdate) != 0) {
        insertSorted(updaters_);
    }
    if ((component->callbacks_ & Component::CallsLateUpdate) != 0) {
        insertSorted(lateUpdaters_);
    }
    // Appended, not sorted: RunStarts goes by registration, not by execution order.
    pendingStarts_.push_back(component);
}

// An inactive object hides its whole subtree, and a parent is tested before its children.
Ref<SceneObject> World::Find(std::string_view name) const {
    auto search = [&](auto& self, SceneObject* object) -> SceneObject* {
        if (!object->activeInHierarchy()) {
            return nullptr;
        }
        if (object->name() == name) {
            return object;
        }
        for (SceneObject* child : object->children()) {
            if (SceneObject* found = self(self, child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (SceneObject* root : roots_) {
        if (SceneObject* found = search(search, root)) {
            return found->ref();
        }
    }
    return {};
}

std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (!object->destroyPending()) {
            all.push_back(object.get());
        }
    }
    return all;
}

// The flag takes effect at once, the freeing later: inside a frame the pointer stays valid until
// RunDestruction, between frames it is gone on return. A target already marked is not queued
// again. For an object only the top of the subtree is queued, since RunDestruction walks down from
// it.
void World::MarkDestroyed(Object* target) {
    if (target->destroyPending_) {
        return;
    }
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
        // The subtree leaves play now: no further callbacks reach it.
        auto mark = [&](auto& self, SceneObject* o) -> void {
            o->destroyPending_ = true;
            for (auto& c : o->components_) {
                c->destroyPending_ = true;
            }
            for (SceneObject* child : o->children_) {
                self(self, child);
            }
        };
        mark(mark, object);
    } else {
        target->destroyPending_ = true;
    }
    destroyQueue_.push_back(target);
    if (!inFrame_) {
        RunDestruction();
    }
}

// Works in two phases: first the callbacks, repeated until no new targets appear, then the sweep
// that frees memory. Nothing is freed in the first phase, so a child queued before or after its
// parent is still a valid pointer.
void World::RunDestruction() {
    if (destroyQueue_.empty()) {
        return;
    }
    while (!destroyQueue_.empty()) {
        std::vector<Object*> queue;
        // Callbacks may destroy further objects. Inside a frame these land in the emptied
        // destroyQueue_ and are handled by the next round, not added to the vector being walked.
        queue.swap(destroyQueue_);
        for (Object* target : queue) {
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                // An object's own components get their callbacks before those of its children.
                auto finish = [&](auto& self, SceneObject* o) -> void {
                    for (auto& c : o->components_) {
                        RunDestroyCallbacks(*c);
                    }
                    for (SceneObject* child : o->children_) {
                        self(self, child);
                    }
                };
                finish(finish, object);
                if (object->parent_ != nullptr) {
                    auto& siblings = object->parent_->children_;
                    auto it = std::find(siblings.begin(), siblings.end(), object);
                    if (it != siblings.end()) {
                        siblings.erase(it);
                    }
                    object->parent_ = nullptr;
                } else {
                    RemoveRoot(object);
                }
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                RunDestroyCallbacks(*component);
            }
        }
    }
    // Sweep: drop dead components from every list, then dead objects (which owns their components).
    auto dead = [](const Component* c) {
        return c->destroyPending();
    };
    // The predicate reads the component, so the lists must be purged before the objects below free
    // it. callSnapshot_ may keep stale pointers, but CallEach refills it before reading.
    std::erase_if(behaviours_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(pendingStarts_, dead);
    for (const auto& object : objects_) {
        if (!object->destroyPending()) {
            std::erase_if(object->components_, [](const auto& c) { return c->destroyPending(); });
        }
    }
    std::erase_if(objects_, [](const auto& o) { return o->destroyPending(); });
}

// A component destroyed on its own and then with its object in one frame is in the queue twice;
// its OnDisable and OnDestroy still run once.
void World::RunDestroyCallbacks(Component& component) {
    Component* raw = &component;
    // Both flags change before the callback runs, so a repeated visit finds nothing left to do. A
    // component that was never awoken gets no OnDestroy.
    if (raw->enabledCalled_) {
        raw->enabledCalled_ = false;
        Call(
            *raw, [raw] { raw->OnDisable(); }, "OnDisable");
    }
    if (raw->awoken_ && !raw->destroyCalled_) {
        raw->destroyCalled_ = true;
        Call(
            *raw, [raw] { raw->OnDestroy(); }, "OnDestroy");
    }
}

// ---------------------------------------------------------------- errors

void World::Call(Component& component, const std::function<void()>& fn, const char* what) {
    // Catching here lets the rest of a pass go on after one component fails. A component without
    // an owner is reported as "?".
    try {
        fn();
    } catch (const std::exception& e) {
        const std::string name = component.owner_ != nullptr ? component.owner_->name() : std::string("?");
        ReportError(std::string("exception in ") + what + " of " + name + ": " + e.what());
    } catch (...) {
        const std::string name = component.owner_ != nullptr ? component.owner_->name() : std::string("?");
        ReportError(std::string("unknown exception in ") + what + " of " + name);
    }
}

void World::StartIfPending(Component& component) {
    if (component.started_) {
        return;
    }
    // Set before the call: a Start that throws is not tried again, and a nested request from
    // within Start returns at once.
    component.started_ = true;
    Component* c = &component;
    Call(
        *c, [c] { c->Start(); }, "Start");
}

void World::ReportError(const std::string& message) {
    ++errorCount_;
    log().Error(message);
}

// ---------------------------------------------------------------- routines

void World::Schedule(Component* owner, std::function<void()> fn, float seconds, Clock clock) {
    Routine routine;
    if (owner != nullptr) {
        routine.owner = Ref<Component>(owner);
        // Needed because an empty ref alone could not tell a routine without an owner, which runs,
        // from one whose owner has gone, which is dropped.
        routine.hasOwner = true;
    }
    routine.fn = std::move(fn);
    routine.clock = clock;
    // With gameTime_ at 12.5, a delay of 2 is due at 14.5. A real-time delay keeps elapsing while
    // the game is suspended, but the routine runs only in the first frame that is not.
    routine.due = (clock == Clock::Game ? gameTime_ : time_.realtimeSinceStartup) + seconds;
    routine.order = routineOrder_++;
    routines_.push_back(std::move(routine));
}

void World::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void World::RunRoutines() {
    const std::uint64_t generation = sceneGeneration_;
    // Due routines run in order of their due time, then of scheduling.
    std::vector<Routine> due;
    // Due routines are moved out before any runs, so one that schedules another does not disturb
    // the walk. A new routine with no delay therefore waits for the next frame.
    for (auto it = routines_.begin(); it != routines_.end();) {
        const double now = it->clock == Clock::Game ? gameTime_ : time_.realtimeSinceStartup;
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Routine& a, const Routine& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    for (Routine& routine : due) {
        if (sceneGeneration_ != generation) {
            return; // a routine loaded a scene: the rest belonged to the old one
        }
        if (routine.hasOwner) {
            Component* owner = routine.owner.get();
            // Only destruction cancels a routine; one whose owner is merely disabled still runs.
            if (owner == nullptr || owner->destroyPending()) {
                continue;
            }
            Call(*owner, routine.fn, "delayed routine");
        } else {
            try {
                routine.fn();
            } catch (const std::exception& e) {
                ReportError(std::string("exception in delayed routine: ") + e.what());
            }
        }
    }
}

// ---------------------------------------------------------------- the loop

void World::RunStarts() {
    // Starts may create components that also need a start; index loop over a growing list.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // An inactive component stays in the list and is tried again next frame.
        if (c->isActiveAndEnabled()) {
            StartIfPending(*c);
        }
    }
    std::erase_if(pendingStarts_, [](const Component* c) { return c->started_; });
}

// The snapshot buffer is shared by all passes, so a callback must not lead to another CallEach.
void World::CallEach(const std::vector<Component*>& list, void (Component::*callback)(), const char* what) {
    // A snapshot: components made during the pass wait for the next one.
    callSnapshot_.assign(list.begin(), list.end());
    for (Component* c : callSnapshot_) {
        if (c->destroyPending() || !c->isActiveAndEnabled()) {
            continue;
        }
        if (!c->started_) {
            StartIfPending(*c);
            // Checked again because Start may have disabled or destroyed the component.
            if (c->destroyPending() || !c->isActiveAndEnabled()) {
                continue;
            }
        }
        Call(
            *c, [c, callback] { (c->*callback)(); }, what);
    }
}

void World::RunFixedStep() {
    const auto started = std::chrono::steady_clock::now();
    time_.inFixedStep = true;
    const float frameDelta = time_.deltaTime;
    // During the step, behaviours see the step length and the step's start time. deltaTime is put
    // back below, while RunFrame restores time after the last step.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.time = static_cast<float>(fixedTimeD_);
    time_.fixedTime = static_cast<float>(fixedTimeD_);
    input_.BeginStep();
    CallEach(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
    if (physics_ != nullptr) {
        physics_->Step(time_.fixedDeltaTime);
    }
    input_.EndStep();
    ++time_.stepCount;
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
    stepSecondsTotal_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++stepsMeasured_;
}

void World::RunFrame(double realSeconds) {
    inFrame_ = true;
    // A stall of 0.5 s moves the game by 0.1 s, about five steps of 0.02 at normal scale, while
    // realtimeSinceStartup gains the full 0.5. Negative input counts as zero.
    const double cappedReal =
        std::min(std::max(realSeconds, 0.0), static_cast<double>(Time::MaxFrameSeconds));
    time_.realtimeSinceStartup += std::max(realSeconds, 0.0);
    time_.unscaledDeltaTime = static_cast<float>(cappedReal);
    ++time_.frameCount;

    input_.BeginFrame();
    services_.adverts->DeliverEvents(*this);
    std::vector<std::function<void()>> posted;
    // Swapped out first, so a function that posts again is heard next frame and cannot keep this
    // loop going.
    posted.swap(posted_);
    for (auto& fn : posted) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportError(std::string("exception in posted event: ") + e.what());
        }
    }

    // Tested after the advert and posted events, so one that ends the suspension lets the game run
    // in this same frame.
    if (!suspended()) {
        RunStarts();
        const double scaled = cappedReal * static_cast<double>(time_.timeScale);
        gameTime_ += scaled;
        time_.deltaTime = static_cast<float>(scaled);
        // Physics steps whose start lies within the game time reached.
        const double step = time_.fixedDeltaTime;
        // A step runs once its whole length fits into the game time. At a step of 0.02, a first
        // frame of 0.05 runs two steps and leaves fixedTimeD_ at 0.04; a second one runs three.
        // The small tolerance keeps a step due exactly now from slipping a frame through rounding,
        // and a step of zero would otherwise loop forever.
        while (step > 0.0 && fixedTimeD_ + step <= gameTime_ + 1e-9) {
            RunFixedStep();
            fixedTimeD_ += step;
        }
        time_.time = static_cast<float>(gameTime_);
        CallEach(updaters_, &Component::Update, "Update");
        CallEach(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
        RunRoutines();
    } else {
        // gameTime_ also stands still, so there are no missed steps to catch up on after resuming.
        time_.deltaTime = 0.0f;
    }
    // Also runs while suspended, since posted events can destroy objects then.
    RunDestruction();
    // From here on LoadScene and destruction act at once, also when called from the draw hook.
    inFrame_ = false;
    if (draw_) {
        draw_();
    }
    // Comes after drawing, so the old scene's last frame is shown; the new scene's pending starts
    // run in the next frame.
    ApplyPendingLoad();
}

} // namespace tw

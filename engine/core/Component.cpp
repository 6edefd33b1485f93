/*
 * Ties a component to its owning object: activity checks, enable and disable callbacks, and
 * delayed calls handed to the world's scheduler on game or real time.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace tw {

// A copy belongs to no object yet and has not been woken or started.
Component::Component(const Component& other)
    : Object(other), callbacks_(other.callbacks_), enabled_(other.enabled_),
      wantsObjectNotices_(other.wantsObjectNotices_) {}

SceneObject& Component::object() const {
    if (owner_ == nullptr) {
        throw std::logic_error("component is not attached to a scene object");
    }
    return *owner_;
}

Ref<SceneObject> Component::objectRef() const {
    // Unlike object(), this gives an empty handle when unattached instead of throwing.
    return owner_ != nullptr ? owner_->ref() : Ref<SceneObject>();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && !destroyPending() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // On an inactive or unattached component only the flag changes; no callback runs.
    if (owner_ == nullptr || destroyPending() || !owner_->activeInHierarchy()) {
        return;
    }
    World& world = owner_->world();
    if (enabled) {
        // Set before the call, so a handler that disables the component inside OnEnable still gets
        // its OnDisable. The flag also prevents an OnDisable without an earlier OnEnable.
        enabledCalled_ = true;
        world.Call(
            *this, [this] { OnEnable(); }, "OnEnable");
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        world.Call(
            *this, [this] { OnDisable(); }, "OnDisable");
    }
}

void Component::Invoke(std::function<void()> fn, float seconds) {
    // Throws std::logic_error through object() when the component is unattached.
    object().world().Schedule(this, std::move(fn), seconds, World::Clock::Game);
}

void Component::InvokeRealtime(std::function<void()> fn, float seconds) {
    object().world().Schedule(this, std::move(fn), seconds, World::Clock::Real);
}

} // namespace tw

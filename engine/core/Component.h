#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace tw {

class SceneObject;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the virtual callbacks:
//  - Awake: inside AddComponent, or at the first activation when the object is inactive then;
//  - OnEnable / OnDisable: whenever the component starts or stops taking part;
//  - Start: once, before the first Update or FixedUpdate call;
//  - FixedUpdate: every physics step; Update: every frame after the physics steps;
//  - trigger and collision callbacks after each physics step;
//  - OnDestroy: at the end of the frame in which the component or its object was destroyed.
// Callbacks of one kind run in order of ExecutionOrder(), then of creation.
//
// A component is copied by its copy constructor when its object is cloned; handles that it holds
// into the cloned subtree are re-pointed at the copies. Derive from ComponentOf<Derived> to get
// the copy hook.
class Component : public Object {
public:
    SceneObject& object() const;
    Ref<SceneObject> objectRef() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnDestroy() {}

    // Lower runs earlier; ties go by creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Runs fn after the given number of seconds of game time (or of real time), unless the
    // component is destroyed or the scene changes first.
    void Invoke(std::function<void()> fn, float seconds);
    void InvokeRealtime(std::function<void()> fn, float seconds);

    // Engine components that follow their object's pose or layer opt in to these notices.
    virtual void OnTransformChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnHierarchyChanged() {}
    bool wantsObjectNotices() const { return wantsObjectNotices_; }

    virtual std::shared_ptr<Component> CloneComponent() const = 0;

protected:
    Component() = default;
    Component(const Component& other);
    void SetWantsObjectNotices(bool wants) { wantsObjectNotices_ = wants; }

    // Which per-step and per-frame callbacks the concrete class overrides; the world calls only those.
    enum CallbackBits : std::uint8_t { CallsFixedUpdate = 1, CallsUpdate = 2, CallsLateUpdate = 4 };
    template <class T> static constexpr std::uint8_t CallbackMaskOf() {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
            mask |= CallsFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            mask |= CallsUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            mask |= CallsLateUpdate;
        }
        return mask;
    }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    std::uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyCalled_ = false;
    bool wantsObjectNotices_ = false;
};

// CRTP helper giving a component its copy hook.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    std::shared_ptr<Component> CloneComponent() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

// A field that is not copied when its component is cloned; the copy starts from a default value.
// For run-time state such as physics handles or caches.
template <class T> struct Transient {
    T value{};
    Transient() = default;
    Transient(const Transient&) : value{} {}
    Transient& operator=(const Transient&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

} // namespace tw

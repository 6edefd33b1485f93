#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace tw {

class Object;

namespace detail {
// Clone support: while a subtree is being copied, every handle that a copied component copies
// registers here, so that afterwards handles into the subtree can be pointed at the copies.
class CloneFixups;
CloneFixups* ActiveCloneFixups();
void RegisterCloneFixup(CloneFixups* fixups, class RefBase* ref);
void UnregisterCloneFixup(CloneFixups* fixups, class RefBase* ref);

class RefBase {
public:
    // Re-targets this handle (used by cloning only).
    virtual void Retarget(Object* target) = 0;
    virtual Object* TargetObject() const = 0;

protected:
    ~RefBase() = default;
};
} // namespace detail

// The base of everything in a scene: scene objects and their components. Owned by the scene; user
// code holds `Ref`s, never owning pointers.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    // True once Destroy was called; the object goes away at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Creation order within the process; orders callbacks deterministically.
    std::uint64_t sequence() const { return sequence_; }

protected:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    friend class World;
    friend class SceneObject;
    bool destroyPending_ = false;
    std::uint64_t sequence_ = 0;
};

// A weak handle to a scene object or component. It tests as empty once its target has been
// destroyed (at the end of the frame of the Destroy call) and never dangles. Dereferencing an empty
// handle throws std::logic_error.
template <class T> class Ref final : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* target) { Assign(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.get()); }
    Ref(const Ref& other) {
        Assign(other.get());
        if (auto* fixups = detail::ActiveCloneFixups()) {
            fixups_ = fixups;
            detail::RegisterCloneFixup(fixups, this);
        }
    }
    Ref& operator=(const Ref& other) {
        Assign(other.get());
        return *this;
    }
    ~Ref() {
        if (fixups_ != nullptr && fixups_ == detail::ActiveCloneFixups()) {
            detail::UnregisterCloneFixup(fixups_, this);
        }
    }

    T* get() const { return alive_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    template <class U> friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    void Retarget(Object* target) override {
        auto* typed = dynamic_cast<T*>(target);
        if (typed != nullptr) {
            Assign(typed);
        }
    }
    Object* TargetObject() const override { return get(); }

private:
    void Assign(T* target) {
        target_ = target;
        if (target != nullptr) {
            alive_ = static_cast<Object*>(target)->weak_from_this();
        } else {
            alive_.reset();
        }
    }
    T& Checked() const {
        T* p = get();
        if (p == nullptr) {
            throw std::logic_error("access through an empty scene handle");
        }
        return *p;
    }

    T* target_ = nullptr;
    std::weak_ptr<Object> alive_;
    detail::CloneFixups* fixups_ = nullptr;
};

} // namespace tw

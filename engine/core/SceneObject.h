#pragma once

#include "engine/core/Component.h"
#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class World;

enum class Space { World, Self };

// An object of the scene: a name, a layer, an active flag, a transform in a parent-child tree and
// attached components. Created with SceneObject::Create and owned by the world; code keeps Refs.
//
// Parenting keeps the world pose and scale. World transforms are right at once after any move.
// Destroy takes effect at the end of the frame, for the object and all its children.
class SceneObject final : public Object {
public:
    // A new active object at the origin of the current world, with no parent.
    static Ref<SceneObject> Create(std::string name = "New Object");
    // A deep copy: children, components, field values and active flags; handles inside the
    // subtree point at the copies. The copy has the given parent (none by default) and keeps the
    // original's world pose.
    static Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of the frame. Harmless on
    // an empty handle or a second call.
    static void Destroy(Object* target);
    template <class T> static void Destroy(const Ref<T>& target) {
        Destroy(static_cast<Object*>(target.get()));
    }

    ~SceneObject() override;

    Ref<SceneObject> ref() { return Ref<SceneObject>(this); }
    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // ---- transform ----
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 position() const { return LocalToWorld().Translation(); }
    Quat rotation() const;
    // The world scale, exact without rotation or shear.
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

    void Translate(Vec3 delta, Space space = Space::Self);
    // Turns by Euler angles in degrees (z, then x, then y), about the world or the own axes.
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float angleInDeg, Space space = Space::Self);
    // Turns about an axis through a world point, moving the position too.
    void RotateAround(Vec3 point, Vec3 axis, float angleInDeg);
    // Turns so that +z points at target with +y towards worldUp.
    void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().MultiplyPoint(p); }
    Vec3 TransformVector(Vec3 v) const { return LocalToWorld().MultiplyVector(v); }
    Vec3 InverseTransformVector(Vec3 v) const { return WorldToLocal().MultiplyVector(v); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    // Keeps the world pose and scale when worldPositionStays, else keeps the local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject& GetChild(std::size_t index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    int siblingIndex() const;
    // The first direct child of that name, or empty.
    Ref<SceneObject> FindChild(std::string_view name) const;
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject& root();

    // ---- components ----
    // Creates a component on this object; its Awake runs inside this call when the object is active.
    template <class T, class... Args> Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), Component::CallbackMaskOf<T>());
        return Ref<T>(raw);
    }
    template <class T> Ref<T> GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyPending()) {
                return Ref<T>(typed);
            }
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyPending()) {
                found.emplace_back(typed);
            }
        }
        return found;
    }
    // Depth first, this object included; only active objects unless includeInactive.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return {};
        }
        if (auto own = GetComponent<T>()) {
            return own;
        }
        for (SceneObject* child : children_) {
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Component;
    explicit SceneObject(World& world, std::string name);

    template <class T> void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (auto& r : GetComponents<T>()) {
            found.push_back(r);
        }
        for (SceneObject* child : children_) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    void Attach(std::shared_ptr<Component> component, std::uint8_t callbacks);
    // Adds without running Awake or OnEnable (clones attach everything first, then wake).
    void AttachQuietly(std::shared_ptr<Component> component, std::uint8_t callbacks);
    // Runs Awake (once) and OnEnable for every component of this subtree that is now active.
    void WakeSubtree();
    void SleepSubtree();
    void TransformChanged();
    void MarkWorldDirty();
    void NotifySubtree(void (Component::*notice)());
    bool activeParentChain() const;

    World* world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    mutable Mat4 localToWorld_;
    mutable bool worldDirty_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

} // namespace tw

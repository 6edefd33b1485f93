/*
 * Keeps a tree of scene objects with their components: activity, transforms, parent links and
 * copying. Local pose and activeSelf_ are stored; world values are worked out up the parent chain,
 * with the world matrix cached. A transform change marks the cached matrices of the subtree dirty
 * first and then sends notices down it, so callbacks read the new values. Callbacks may add
 * components or change activity, so the loops that run them go by index and test state again.
 * Component flags pair the calls: Awake once, then OnEnable and OnDisable in turn. Instantiate
 * builds a copy asleep and wakes it at the end.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/CloneFixups.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

// Makes an object that is in no list yet: Create and Instantiate add it to the world's roots
// themselves.
SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name) {
    World& world = World::Current();
    SceneObject* object = world.NewObject(std::move(name));
    world.AddRoot(object);
    return object->ref();
}

void SceneObject::Destroy(Object* target) {
    if (target == nullptr || target->destroyPending()) {
        return;
    }
    World::Current().MarkDestroyed(target);
}

// ---------------------------------------------------------------- activity

bool SceneObject::activeParentChain() const {
    return parent_ == nullptr || parent_->activeInHierarchy();
}

bool SceneObject::activeInHierarchy() const {
    // A pending destroy counts as inactive at once, and through the parent chain so does
    // everything below the object.
    return activeSelf_ && !destroyPending() && activeParentChain();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy();
    if (!active && wasActive) {
        // Components still see themselves active inside OnDisable.
        SleepSubtree();
    }
    activeSelf_ = active;
    if (active && activeInHierarchy()) {
        WakeSubtree();
    }
}

void SceneObject::WakeSubtree() {
    if (!activeInHierarchy()) {
        return;
    }
    // Components added by an Awake join in; index loops tolerate that.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyPending()) {
            continue;
        }
        // The flag is set before the call, so that an Awake that switches the object off and on
        // does not run Awake twice. A component attached during this loop is woken by Attach at
        // once while the object is active, and the two flags then keep it from being called again
        // here.
        if (!c->awoken_) {
            c->awoken_ = true;
            world_->Call(
                *c, [c] { c->Awake(); }, "Awake");
        }
        // Awake may have destroyed the component, disabled it or switched the object off, so all
        // of this is tested after it.
        if (c->enabled_ && !c->enabledCalled_ && !c->destroyPending() && activeInHierarchy()) {
            c->enabledCalled_ = true;
            world_->Call(
                *c, [c] { c->OnEnable(); }, "OnEnable");
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->WakeSubtree();
    }
}

void SceneObject::SleepSubtree() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Only components whose OnEnable was called get an OnDisable; clearing the flag first
        // keeps a nested sleep from calling it twice.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            world_->Call(
                *c, [c] { c->OnDisable(); }, "OnDisable");
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_) {
            children_[i]->SleepSubtree();
        }
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("SceneObject::SetLayer: layers are 0 to 31");
    }
    if (layer_ == layer) {
        return;
    }
    layer_ = layer;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->wantsObjectNotices_) {
            world_->Call(
                *c, [c] { c->OnLayerChanged(); }, "OnLayerChanged");
        }
    }
}

// ---------------------------------------------------------------- transform

void SceneObject::MarkWorldDirty() {
    worldDirty_ = true;
    for (SceneObject* child : children_) {
        child->MarkWorldDirty();
    }
}

void SceneObject::NotifySubtree(void (Component::*notice)()) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->wantsObjectNotices_ && !c->destroyPending()) {
            world_->Call(
                *c, [c, notice] { (c->*notice)(); }, "object notice");
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->NotifySubtree(notice);
    }
}

void SceneObject::TransformChanged() {
    MarkWorldDirty();
    NotifySubtree(&Component::OnTransformChanged);
}

void SceneObject::SetLocalPosition(Vec3 p) {
    if (Vec3::Identical(p, localPosition_)) {
        return;
    }
    localPosition_ = p;
    TransformChanged();
}

void SceneObject::SetLocalRotation(Quat q) {
    // Compared exactly: operator== treats turns of up to about 0.16 degrees as equal and would
    // swallow a slow rotation made in small steps.
    if (Quat::Identical(q, localRotation_)) {
        return;
    }
    localRotation_ = q;
    TransformChanged();
}

void SceneObject::SetLocalScale(Vec3 s) {
    if (Vec3::Identical(s, localScale_)) {
        return;
    }
    localScale_ = s;
    TransformChanged();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldDirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ != nullptr ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Quat SceneObject::rotation() const {
    // Multiplied from the quaternions, not read off the matrix, which uneven scales can skew.
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::lossyScale() const {
    // A product per axis that ignores rotation between the levels: under a parent scaled (2, 1,
    // 1), an unscaled child turned 90 degrees about y still reports (2, 1, 1), though its own z
    // axis is the one stretched.
    return parent_ != nullptr ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void SceneObject::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

void SceneObject::SetRotation(Quat q) {
    SetLocalRotation(parent_ != nullptr ? Quat::Normalize(Quat::Inverse(parent_->rotation()) * q) : q);
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    const Vec3 localP = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    const Quat localQ = parent_ != nullptr ? Quat::Normalize(Quat::Inverse(parent_->rotation()) * q) : q;
    // Both values go in together, so components get one notice rather than two and do not see the
    // new position with the old rotation.
    if (Vec3::Identical(localP, localPosition_) && Quat::Identical(localQ, localRotation_)) {
        return;
    }
    localPosition_ = localP;
    localRotation_ = localQ;
    TransformChanged();
}

void SceneObject::Translate(Vec3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void SceneObject::Rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = Quat::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right applies the turn first, about the object's own axes; on the
        // left, as below, it acts last, about the world's. Normalize keeps rounding errors from
        // building up over many turns.
        SetLocalRotation(Quat::Normalize(localRotation_ * turn));
    } else {
        SetRotation(Quat::Normalize(turn * rotation()));
    }
}

void SceneObject::Rotate(Vec3 axis, float angleInDeg, Space space) {
    const Quat turn = Quat::AngleAxis(angleInDeg, axis);
    if (space == Space::Self) {
        SetLocalRotation(Quat::Normalize(localRotation_ * turn));
    } else {
        SetRotation(Quat::Normalize(turn * rotation()));
    }
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float angleInDeg) {
    const Quat turn = Quat::AngleAxis(angleInDeg, axis);
    // Turns the offset from the point as well as the object: at (2, 0, 0), turning 90 degrees
    // about +y around (1, 0, 0), the offset (1, 0, 0) becomes (0, 0, -1) and the position (1, 0,
    // -1).
    SetPositionAndRotation(point + turn * (position() - point), Quat::Normalize(turn * rotation()));
}

void SceneObject::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - position();
    if (Vec3::Identical(Vec3::Normalize(direction), Vec3::Zero())) {
        return;
    }
    SetRotation(Quat::LookRotation(direction, worldUp));
}

// ---------------------------------------------------------------- hierarchy

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // IsChildOf does not count an object as its own child, so parent == this needs a test of its
    // own. A cycle would make the walks up and down the tree endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("SceneObject::SetParent: an object cannot become its own descendant");
    }
    const bool wasActive = activeInHierarchy();
    // Read before the links change, since all three go through the parent chain.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        world_->RemoveRoot(this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        world_->AddRoot(this);
    }

    // Writes the fields rather than calling the setters, so that no notice goes out halfway
    // through the move. Without worldPositionStays the local pose is kept and the world pose
    // follows from the new parent.
    if (worldPositionStays) {
        if (parent_ != nullptr) {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = Quat::Normalize(Quat::Inverse(parent_->rotation()) * worldRotation);
            const Vec3 parentScale = parent_->lossyScale();
            auto divide = [](float a, float b) {
                // A world scale of 6 under a parent scale of 2 gives 3; a parent scale of 0 cannot
                // be divided out, so the world value is kept as it is.
                return b != 0.0f ? a / b : a;
            };
            localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                           divide(worldScale.z, parentScale.z)};
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    MarkWorldDirty();

    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) {
        SleepSubtree();
    } else if (!wasActive && nowActive) {
        WakeSubtree();
    }
    NotifySubtree(&Component::OnHierarchyChanged);
    NotifySubtree(&Component::OnTransformChanged);
}

SceneObject& SceneObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("SceneObject::GetChild: index beyond the children");
    }
    return *children_[index];
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : world_->rootObjects();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name && !child->destroyPending()) {
            return child->ref();
        }
    }
    return {};
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

SceneObject& SceneObject::root() {
    SceneObject* r = this;
    while (r->parent_ != nullptr) {
        r = r->parent_;
    }
    return *r;
}

// ---------------------------------------------------------------- components

void SceneObject::AttachQuietly(std::shared_ptr<Component> component, std::uint8_t callbacks) {
    component->owner_ = this;
    component->callbacks_ = callbacks;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    world_->RegisterBehaviour(raw);
}

void SceneObject::Attach(std::shared_ptr<Component> component, std::uint8_t callbacks) {
    Component* raw = component.get();
    AttachQuietly(std::move(component), callbacks);
    // On an inactive object nothing is called yet; WakeSubtree later finds awoken_ unset and runs
    // Awake then.
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        world_->Call(
            *raw, [raw] { raw->Awake(); }, "Awake");
        if (raw->enabled_ && !raw->destroyPending() && activeInHierarchy()) {
            raw->enabledCalled_ = true;
            world_->Call(
                *raw, [raw] { raw->OnEnable(); }, "OnEnable");
        }
    }
}

// ---------------------------------------------------------------- cloning

namespace {

struct ClonePair {
    const SceneObject* original;
    SceneObject* copy;
};

} // namespace

Ref<SceneObject> SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    World& world = original.world();
    detail::CloneFixups fixups;
    std::vector<ClonePair> pairs;
    std::vector<std::pair<SceneObject*, std::shared_ptr<Component>>> pendingComponents;

    // Objects first, then the components, so that every handle can find its copy.
    auto copyObjects = [&](auto& self, const SceneObject& from, SceneObject* copyParent) -> SceneObject* {
        SceneObject* to = world.NewObject(from.name_);
        to->tag_ = from.tag_;
        to->layer_ = from.layer_;
        to->activeSelf_ = from.activeSelf_;
        to->localPosition_ = from.localPosition_;
        to->localRotation_ = from.localRotation_;
        to->localScale_ = from.localScale_;
        if (copyParent != nullptr) {
            to->parent_ = copyParent;
            copyParent->children_.push_back(to);
        }
        fixups.copies[&from] = to;
        pairs.push_back({&from, to});
        for (const SceneObject* child : from.children_) {
            // Children waiting to be destroyed are left out, with everything below them.
            if (!child->destroyPending()) {
                self(self, *child, to);
            }
        }
        return to;
    };
    SceneObject* rootCopy = copyObjects(copyObjects, original, nullptr);
    {
        // The clones have to be made inside this scope: it is what makes their copied Refs
        // register with fixups.
        detail::CloneScope scope(fixups);
        for (const ClonePair& pair : pairs) {
            for (const auto& component : pair.original->components_) {
                if (component->destroyPending()) {
                    continue;
                }
                auto copy = component->CloneComponent();
                fixups.copies[component.get()] = copy.get();
                pendingComponents.emplace_back(pair.copy, std::move(copy));
            }
        }
    }
    // Has to wait for the last clone, because a handle may point at a component copied later than
    // its holder. The clones are all still held in pendingComponents here.
    fixups.Apply();

    // The copy keeps the original's world pose under its new parent.
    const Vec3 worldPosition = original.position();
    const Quat worldRotation = original.rotation();
    const Vec3 worldScale = original.lossyScale();
    rootCopy->localPosition_ = worldPosition;
    rootCopy->localRotation_ = worldRotation;
    rootCopy->localScale_ = worldScale;
    const bool keepActive = rootCopy->activeSelf_;
    rootCopy->activeSelf_ = false; // wake nothing until everything is attached
    world.AddRoot(rootCopy);
    if (parent != nullptr) {
        // No component is attached yet, so the notices SetParent sends reach nobody.
        rootCopy->SetParent(parent, true);
    }
    for (auto& [owner, component] : pendingComponents) {
        // Read on its own line, since in a single call the move into the parameter could empty
        // component before callbacks_ is read.
        const std::uint8_t callbacks = component->callbacks_;
        // Attached parents first and in the original order, all before the wake below, so an Awake
        // can already find the other components of the copy.
        owner->AttachQuietly(std::move(component), callbacks);
    }
    // If the original was itself switched off, this returns at once and the copy stays asleep.
    rootCopy->SetActive(keepActive);
    return rootCopy->ref();
}

} // namespace tw

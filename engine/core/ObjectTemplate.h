#pragma once

// A scene-object template loaded by path ("Prefabs/TrapDoorS"). Content registers each one with
// the function that builds its object tree; every Instantiate builds a fresh, active copy in the
// current world at the origin, as cloning a stored original would. The objects belong to the
// scene; the template holds none of them.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <utility>

namespace tw {

class ObjectTemplate {
public:
    using Builder = std::function<Ref<SceneObject>()>;

    explicit ObjectTemplate(Builder build) : build_(std::move(build)) {}

    Ref<SceneObject> Instantiate() const { return build_(); }

private:
    Builder build_;
};

} // namespace tw

#pragma once

// Clone helpers: Inst returns a deep copy of an object at a position, with no rotation. The copy
// belongs to the scene. M3onoCls is the same helper again (no caller in the game).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

namespace tw {

class MonoCls : public ComponentOf<MonoCls> {
public:
    static Ref<SceneObject> Inst(const SceneObject& GO, Vec3 PositionV);
};

class M3onoCls final : public ComponentOf<M3onoCls, MonoCls> {};

} // namespace tw

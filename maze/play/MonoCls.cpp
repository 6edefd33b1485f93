/*
 * Clones an object through SceneObject::Instantiate, then overwrites the copy's position and
 * rotation.
 */
#include "maze/play/MonoCls.h"

namespace tw {

Ref<SceneObject> MonoCls::Inst(const SceneObject& GO, Vec3 PositionV) {
    Ref<SceneObject> copy = SceneObject::Instantiate(GO);
    copy->SetPositionAndRotation(PositionV, Quat::Identity());
    return copy;
}

} // namespace tw

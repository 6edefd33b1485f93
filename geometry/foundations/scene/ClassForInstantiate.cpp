/*
 * Clones a template and then overwrites the clone's position and rotation in one call.
 */
#include "geometry/foundations/scene/ClassForInstantiate.h"

namespace tw {

Ref<SceneObject> ClassForInstantiate::InstantianteF(const SceneObject& Template, Vec3 Pt) const {
    Ref<SceneObject> clone = SceneObject::Instantiate(Template);
    clone->SetPositionAndRotation(Pt, Quat::Identity());
    return clone;
}

} // namespace tw

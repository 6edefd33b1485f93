#pragma once

// Placing scene objects by poses: by a pose with roll (MoveTiltRot, the roof bumpers), by an x
// direction and an up direction (MoveRotXUp, the template clones of the CAD tracks), and cloning a
// template with a second pass over its children.

#include "engine/core/SceneObject.h"
#include "geometry/foundations/maths/Variants.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/foundations/scene/ClassForInstantiate.h"

namespace tw {

template <class Variant> class Placing {
public:
    // Turns right onto the horizontal part of Direction, then up onto Direction, each after the
    // object's current rotation (it builds on it, it does not reset it), rolls by RotationAngle
    // radians about Direction, and moves to Position. An unrotated object ends with local y along
    // Direction.
    static void MoveTiltRot(SceneObject& GO, const PosDirRot& PDR);
    // From no rotation: local y onto UpDir, then local x turned about UpDir towards XDir; MoveDir
    // is a displacement, not a target. A hinge on the object keeps the anchor it is given.
    static void MoveRotXUp(SceneObject& GO, Vec3 MoveDir, Vec3 XDir, Vec3 UpDir);
    // Clones GO at the origin under RetGo (which is only read), then clones each child of GO under
    // that clone the same way, so every child appears twice: inside the clone, and from the walk.
    static void InstantiateAtRuntime(const SceneObject& GO, const Ref<SceneObject>& RetGo,
                                     ClassForInstantiate& CI);
};

} // namespace tw

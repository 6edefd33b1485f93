#pragma once

// The engine's standard shapes as the pieces place them for invisible stoppers, guides and
// detectors (and the time stamp some built objects carry in their names): the shape's mesh with its own
// collider, the renderer switched off.

#include "engine/core/Primitives.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace tw {

// A new object at the origin holding the shape, with its renderer disabled; the collider is a
// trigger when asked.
Ref<SceneObject> HiddenStandardShape(const std::string& name, PrimitiveType type, bool trigger);

// A shown unit cube with its solid box collider, scaled, turned so that its local +x lies along
// XDirection (the shortest turn), at the position, with the material "Materials/" + MaterialName.
Ref<SceneObject> ShownCube(const std::string& name, Vec3 scale, Vec3 XDirection, Vec3 position,
                           const std::string& MaterialName);

// The current game time as shortest decimal text, which some built objects carry in their names.
std::string GameTimeText();

} // namespace tw

#pragma once

// The engine's standard shapes as the pieces place them for invisible stoppers, guides and
// detectors: the shape's mesh with its own collider, the renderer switched off.

#include "engine/core/Primitives.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace tw {

// A new object at the origin holding the shape, with its renderer disabled; the collider is a
// trigger when asked.
Ref<SceneObject> HiddenStandardShape(const std::string& name, PrimitiveType type, bool trigger);

} // namespace tw

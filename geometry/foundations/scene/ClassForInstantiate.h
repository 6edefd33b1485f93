#pragma once

// Clones a template scene object at a point, for plain classes: the random level generator's
// markers and the CAD tracks' template clones. The clones belong to the scene.

#include "engine/core/SceneObject.h"

namespace tw {

class ClassForInstantiate {
public:
    // A deep clone of the template at Pt with the identity rotation, whatever the template's own
    // rotation is. The clone belongs to the scene.
    Ref<SceneObject> InstantianteF(const SceneObject& Template, Vec3 Pt) const;
};

} // namespace tw

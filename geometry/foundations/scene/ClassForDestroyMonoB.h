#pragma once

// Destroys, deactivates and activates scene objects for plain classes: the face-mesh solids
// remove, hide and show their faces' objects through it, and the place-holders destroy their zone
// detectors. The scene owns the objects; this holds nothing.

#include "engine/core/SceneObject.h"

namespace tw {

class ClassForDestroyMonoB {
public:
    // Destroyed at the end of the frame; harmless on an empty handle.
    void DestroyThis(const Ref<SceneObject>& GOVar) const { SceneObject::Destroy(GOVar); }
    void SetThisActiveFalse(const Ref<SceneObject>& GOVar) const { GOVar->SetActive(false); }
    void SetThisActiveTrue(const Ref<SceneObject>& GOVar) const { GOVar->SetActive(true); }
};

using ClassForDestroyMono2B = ClassForDestroyMonoB;
using C3lassForDestroyMonoB = ClassForDestroyMonoB;

} // namespace tw

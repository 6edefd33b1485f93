#pragma once

// The visible stroke of a bumper's moving part: once started, it steps along MovementDir every
// frame until it is MaximumDistance (0.05) from its rest point, and is then put back there.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

namespace tw {

class BumperAnimation final : public ComponentOf<BumperAnimation> {
public:
    static constexpr float StrokeLength = 0.05f;
    static constexpr float DefaultStep = 0.01f;

    void Start() override;
    void Update() override;

    bool IsActive = false;
    Vec3 OrigPosition; // world rest position when there is no reference
    Vec3 MovementDir;  // its length scales the step
    float MaximumDistance = StrokeLength;
    float MovementMagnitude = 0.0f;      // step per frame; 0 means DefaultStep
    Ref<SceneObject> ReferenceTransform; // its position is the rest position when set
};

} // namespace tw

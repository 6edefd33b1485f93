/*
 * Runs a bumper's stroke while IsActive is set, and clears the flag itself once the part is back
 * at rest.
 */
#include "ballcourse/shell/BumperAnimation.h"

#include "engine/core/SceneObject.h"

namespace tw {

void BumperAnimation::Start() {
    MaximumDistance = StrokeLength;
    IsActive = false;
    if (MovementMagnitude == 0.0f) {
        MovementMagnitude = DefaultStep;
    }
}

void BumperAnimation::Update() {
    if (!IsActive) {
        return;
    }
    const Vec3 rest = ReferenceTransform ? ReferenceTransform->position() : OrigPosition;
    // The distance is tested before stepping, so with a unit MovementDir and a step of 0.01 the
    // part returns after about five steps.
    if (Vec3::Distance(object().position(), rest) >= MaximumDistance) {
        object().SetPosition(rest);
        IsActive = false;
    } else {
        object().SetPosition(object().position() + MovementDir * MovementMagnitude);
    }
}

} // namespace tw

#pragma once

// Head turning and trailing of the maze characters. HeadLookScr turns its object about the
// vertical axis towards a wanted yaw (degrees, relative to the parent), a tenth of the remaining
// angle per frame; the movers set the yaw at every node. ChaseMovement makes an object (an enemy's
// head) trail another object's position with a lag, never lower than a fixed height above it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace tw {

class SceneObject;

class HeadLookScr : public ComponentOf<HeadLookScr> {
public:
    void Update() override;

    // Wanted local yaw in degrees: 90 for side 0, 270 for side 1, 0 for side 2, 180 for side 3.
    float TargetYRot = 0.0f;
    // The remaining difference of the last frame, in degrees.
    float RotDiff = 0.0f;
};

class ChaseMovement : public ComponentOf<ChaseMovement> {
public:
    void Start() override;
    void FixedUpdate() override;

    // The followed object (an enemy's body root); not owned.
    Ref<SceneObject> ChaseTransform;
    // The smoothed position.
    Vec3 ChasePt{};
    // The smoothing divisor; a divisor near 0 becomes 10 at start.
    float ChaseDivisor = 0.0f;
    // Only y is used: the least height above the followed object.
    Vec3 PermanentOffset{};
};

} // namespace tw

#pragma once

// A bumper plate with its own trigger: on the press (or its release, or the ball's arrival when
// not controllable) it strokes 0.04 out along its up axis twice and snaps back with its knock,
// and kicks the ball lying in its trigger once per stroke with |BumperForce| along its own up
// axis. The sliding boxes read BallIsDetectedFOrExternalUse.

#include "ballcourse/shell/BumperBase.h"
#include "engine/core/SceneObject.h"

namespace tw {

class BumperScr final : public ComponentOf<BumperScr, BumperBase> {
public:
    static constexpr float StrokeStep = 0.04f;   // world units per step
    static constexpr float StrokeLength = 0.05f; // local distance at which it snaps back

    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;

    // Destroys DetectorGO when it is set.
    void DeleteGOs();

    Ref<SceneObject> DetectorGO; // an extra detector owned by the bumper
    bool IsOnTrigger = false;    // the ball was in the trigger during the last step
    Ref<SceneObject> ContactGO;  // the ball as seen in the trigger during the last step

private:
    void ReadPress();
    void Stroke();
};

} // namespace tw

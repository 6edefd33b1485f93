/*
 * Sets the flag and the contact together on entry and clears both on exit, whichever object left.
 */
#include "ballcourse/shell/MainBallDetectorScript.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace tw {

void MainBallDetectorScript::OnTriggerEnter(Collider& other) {
    BallIsCurrentlyDetected = true;
    ContactGO = other.objectRef();
}

void MainBallDetectorScript::OnTriggerExit(Collider& /*other*/) {
    ContactGO = nullptr;
    BallIsCurrentlyDetected = false;
}

} // namespace tw

/*
 * Passes this zone's PosOffset to the camera routine when the ball enters. The routine is looked
 * up through the entering ball and kept in TaMR; while none is found, the next entry tries again.
 */
#include "ballcourse/shell/CameraOffsetAdder.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/MainBallScrForDeathDetection.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace tw {

void CameraOffsetAdder::OnTriggerEnter(Collider& other) {
    if (other.object().layer() != BallCourseLayers::Ball) {
        return;
    }
    if (!TaMR) {
        if (auto ball = other.object().GetComponent<MainBallScrForDeathDetection>()) {
            TaMR = ball->TaMR;
        }
    }
    if (TaMR) {
        TaMR->PosOffset = PosOffset;
    }
}

} // namespace tw

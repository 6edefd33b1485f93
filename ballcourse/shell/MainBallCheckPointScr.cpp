/*
 * Remembers the checkpoint trigger entered last and moves the ball to it, or to a given point, on
 * request.
 */
#include "ballcourse/shell/MainBallCheckPointScr.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace tw {

void MainBallCheckPointScr::OnTriggerEnter(Collider& other) {
    if (other.object().layer() == BallCourseLayers::CheckPoints) {
        LastCheckPoint = other.objectRef();
    }
}

void MainBallCheckPointScr::TeleportToLastCheckPoint() {
    if (LastCheckPoint) {
        // A checkpoint at height 2 puts the ball at height 2.3.
        object().SetPosition(LastCheckPoint->position() + PutBackHeight);
    }
}

void MainBallCheckPointScr::TeleportToThisPoint(Vec3 V3V) {
    object().SetPosition(V3V);
}

} // namespace tw

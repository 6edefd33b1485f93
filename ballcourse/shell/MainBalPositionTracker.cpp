/*
 * Writes the ball's handle to the shared MainBallLoc at creation, and its position at every
 * physics step.
 */
#include "ballcourse/shell/MainBalPositionTracker.h"

#include "ballcourse/shell/MainBallLoc.h"
#include "engine/core/SceneObject.h"

namespace tw {

void MainBalPositionTracker::Awake() {
    MainBallLoc::MainBallGO = objectRef();
    DeleteLater = true;
}

void MainBalPositionTracker::FixedUpdate() {
    MainBallLoc::Loc = object().position();
}

} // namespace tw

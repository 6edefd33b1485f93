/*
 * Pushes the wall with forces in FixedUpdate, choosing the direction from the press and stopping
 * it by its distances to S and E. DefineMovement has to set the line first. The inherited watchdog
 * also runs, but its flips of MovementMultiplier have no effect on these forces.
 */
#include "ballcourse/shell/WallMovementScr.h"

#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void WallMovementScr::DefineMovement(Vec3 SPos, Vec3 EPos, float VelocityV) {
    DefineLine(SPos, EPos, VelocityV);
}

void WallMovementScr::Start() {
    StartWatchdog();
    MaxForce = PushForce;
}

void WallMovementScr::FixedUpdate() {
    ControlIsPressed = PressIsDown(object().world().input());
    if (!RB) {
        return;
    }
    if (ControlIsPressed) {
        if (FromStart() >= MaxMovementDist + ReachTolerance) {
            RB->SetVelocity(Vec3::Zero());
        } else {
            // MovementDir already carries the speed, so a VelocityV of 2 gives a force of 80.
            RB->AddForce(MovementDir * PushForce);
        }
        return;
    }
    // FromStart has no sign, so the distance to E tells the side: 0.1 behind S on a line of 4,
    // FromEnd is 4.1.
    if (FromStart() <= ReachTolerance || FromEnd() > lineLength()) {
        // At S, or beyond it away from E.
        RB->SetVelocity(Vec3::Zero());
        return;
    }
    if (FromStart() > lineLength()) {
        // Beyond E: start back from rest.
        RB->SetVelocity(Vec3::Zero());
    }
    RB->AddForce(MovementDir * -PushForce);
}

} // namespace tw

/*
 * Kicks whatever the separate detector MDS reports, once the bumper is armed. FixedUpdate reads
 * the press, arms, and then either holds the plate at OrigPos or kicks. An armed bumper waits in
 * IsActive across steps until the detector has a ContactGO.
 */
#include "ballcourse/shell/BumperScr1.h"

#include "ballcourse/shell/BumperSound.h"
#include "ballcourse/shell/MainBallDetectorScript.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void BumperScr1::Awake() {
    // The base runs first; the press flags and both modes are then set here, overriding values
    // given before Awake.
    BumperBase::Awake();
    ControlIsPressed = false;
    ContWasAlreadyPressed = false;
    ActivateonRelease = false;
    UseForce = true;
}

bool BumperScr1::ballDetected() const {
    return MDS && MDS->BallIsCurrentlyDetected;
}

void BumperScr1::FixedUpdate() {
    ReadPress();
    // Must follow ReadPress, which clears IsActive in a step without a press. A bumper that is not
    // controllable is armed again here in the same step, so it still kicks.
    Arm(ballDetected());
    if (!IsActive) {
        object().SetLocalPosition(OrigPos);
    } else if (!ForceWasApplied && MDS && MDS->ContactGO) {
        Kick();
    }
    HassContactBefore = ballDetected();
}

void BumperScr1::ReadPress() {
    const Input& input = object().world().input();
    if (!ActivateonRelease) {
        const bool down = PressIsDown(input);
        ReadPressHold(down);
        if (!down) {
            // A release cancels an armed bumper.
            ControlPressUsed = true;
            IsActive = false;
        }
        return;
    }
    // A key release and a first touch's end both release; the no-touch case between them comes
    // first for touches.
    if (PressKeyReleased(input)) { // NOLINT(bugprone-branch-clone)
        TakeRelease();
    } else if (input.touchCount() == 0) {
        ControlIsPressed = false;
        IsActive = false;
    } else if (FirstTouchEnding(input)) {
        TakeRelease();
    } else {
        ContWasAlreadyPressed = false;
        ControlIsPressed = false;
    }
}

void BumperScr1::Kick() {
    if (auto body = MDS->ContactGO->GetComponent<Rigidbody>()) {
        if (UseForce) {
            body->AddForce(BumperForce);
        } else {
            // Mass plays no part here: a BumperForce of 2000 along an axis adds 2 to the velocity
            // on it.
            body->SetVelocity(body->velocity() + BumperForce * VelocityPerForce);
        }
    }
    ForceWasApplied = true;
    IsActive = false;
    ActiveTimeDelay = now();
    PlayIfSet(audio);
    StartAnimation();
}

} // namespace tw

/*
 * Moves the plate and kicks the ball from one fixed-step sequence: read the press, arm, stroke,
 * then clear the contact. OnTriggerStay fills IsOnTrigger and ContactGO between steps, and
 * FixedUpdate consumes them. The plate's travel and the kick are tracked separately, by IsActive
 * and ForceWasApplied.
 */
#include "ballcourse/shell/BumperScr.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BumperSound.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void BumperScr::OnTriggerStay(Collider& other) {
    if (other.object().layer() == BallCourseLayers::Ball) {
        IsOnTrigger = true;
        ContactGO = other.objectRef();
    }
}

void BumperScr::FixedUpdate() {
    ReadPress();
    Arm(IsOnTrigger);
    Stroke();
    HassContactBefore = IsOnTrigger && ContactGO;
    BallIsDetectedFOrExternalUse = IsOnTrigger;
    // Contact must be reported anew for each step, since nothing else tells this class that the
    // ball has left. The two flags above are copied first because this wipes their source.
    IsOnTrigger = false;
    ContactGO = nullptr;
}

void BumperScr::ReadPress() {
    const Input& input = object().world().input();
    if (!ActivateonRelease) {
        ReadPressHold(PressIsDown(input));
        return;
    }
    // With no touch and no release nothing changes: a release waits until it can fire.
    if (PressKeyReleased(input)) {
        TakeRelease();
    } else if (input.touchCount() > 0) {
        if (FirstTouchEnding(input)) {
            TakeRelease();
        } else {
            ContWasAlreadyPressed = false;
            ControlIsPressed = false;
        }
    }
}

void BumperScr::Stroke() {
    SceneObject& plate = object();
    if (!IsActive) {
        plate.SetLocalPosition(OrigPos);
        return;
    }
    const Vec3 up = plate.up();
    // Checked before moving: from rest the distances seen are 0, 0.04 and 0.08, so with an
    // unscaled parent the third step snaps back.
    if (Vec3::Distance(plate.localPosition(), OrigPos) > StrokeLength) {
        plate.SetLocalPosition(OrigPos);
        IsActive = false;
        PlayIfSet(audio);
    } else {
        plate.SetPosition(plate.position() + up * StrokeStep);
    }
    // Runs in the snap-back step as well, so a ball arriving late in the stroke is still kicked.
    if (!ForceWasApplied && ContactGO) {
        if (auto body = ContactGO->GetComponent<Rigidbody>()) {
            body->AddForce(up * BumperForce.magnitude());
        }
        // The re-arm counts from the kick: a stroke that found no ball holds nothing back.
        ForceWasApplied = true;
        ActiveTimeDelay = now();
        StartAnimation();
    }
}

void BumperScr::DeleteGOs() {
    if (DetectorGO) {
        SceneObject::Destroy(DetectorGO);
    }
}

} // namespace tw

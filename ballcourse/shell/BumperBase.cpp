/*
 * Turns press and ball state into the armed flag IsActive, which the derived bumpers act on. In a
 * physics step the press is read first, through ReadPressHold or TakeRelease, and Arm runs after
 * it, so a press can arm the bumper in the step that reads it.
 */
#include "ballcourse/shell/BumperBase.h"

#include "ballcourse/shell/BumperAnimation.h"
#include "ballcourse/shell/BumperSound.h"
#include "ballcourse/shell/Press.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace tw {

void BumperBase::Awake() {
    ResetTime = now();
    ActiveTimeDelay = ResetTime;
    IsActive = false;
    OrigPos = object().localPosition();
    audio = AddBumperSound(object(), SetMaxDistance);
    AC = audio->clip();
}

double BumperBase::now() const {
    return object().world().time().time;
}

void BumperBase::ReadPressHold(bool down) {
    if (down) {
        ControlIsPressed = true;
        ControlPressUsed = false;
    } else {
        ContWasAlreadyPressed = false;
        ControlIsPressed = false;
    }
    KeepFirstStepOfHold(down, ControlIsPressed, ContWasAlreadyPressed);
}

void BumperBase::TakeRelease() {
    ControlIsPressed = true;
    ControlPressUsed = false;
}

void BumperBase::Arm(bool ballPresent) {
    // A kick at 5.0 s keeps the bumper unarmed until game time is past 5.2 s. Awake sets the same
    // reference, so a new bumper waits too.
    if (!(now() > ActiveTimeDelay + RearmSeconds)) {
        return;
    }
    if (IsControlable) {
        GoGetInput = NeedsContact ? ballPresent : true;
        if (GoGetInput && ControlIsPressed && !ControlPressUsed) {
            IsActive = true;
            // Spends the press, so it cannot arm a second stroke.
            ControlPressUsed = true;
            ForceWasApplied = false;
        }
    } else if (ballPresent) {
        IsActive = true;
        ForceWasApplied = false;
    }
}

void BumperBase::StartAnimation() {
    if (BA) {
        BA->IsActive = true;
    }
}

} // namespace tw

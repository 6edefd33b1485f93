/*
 * Answers questions about the press from the given input and keeps no state.
 */
#include "ballcourse/shell/Press.h"

namespace tw {

bool PressIsDown(const Input& input) {
    return input.GetKey(PressKey) || input.touchCount() > 0;
}

bool PressKeyReleased(const Input& input) {
    return input.GetKeyUp(PressKey);
}

bool FirstTouchEnding(const Input& input) {
    return input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended;
}

void KeepFirstStepOfHold(bool down, bool& ControlIsPressed, bool& ContWasAlreadyPressed) {
    // The first step down sets the flag and leaves ControlIsPressed alone; later steps clear it.
    // Resetting the flag is left to the caller.
    if (ContWasAlreadyPressed) {
        ControlIsPressed = false;
    } else if (down) {
        ContWasAlreadyPressed = true;
    }
}

} // namespace tw

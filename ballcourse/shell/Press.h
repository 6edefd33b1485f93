#pragma once

// The ball course's one control, read by every behaviour itself: the press is the "space" key
// held or at least one touch on the screen. Behaviours that act on the release look for the
// frame in which "space" was released, or for a first touch that is ending.

#include "engine/core/Input.h"

namespace tw {

inline constexpr const char* PressKey = "space";

// The press is down: "space" held, or at least one touch (an ending touch still counts).
bool PressIsDown(const Input& input);
// "space" was released in this frame.
bool PressKeyReleased(const Input& input);
// The first touch is ending in this frame (false without a touch).
bool FirstTouchEnding(const Input& input);

// The first-step rule of the press: ControlIsPressed stays true only in the first step of each
// hold; ContWasAlreadyPressed remembers that the hold has been seen. Called after
// ControlIsPressed has been set from the press, with the press as it is now.
void KeepFirstStepOfHold(bool down, bool& ControlIsPressed, bool& ContWasAlreadyPressed);

} // namespace tw

#pragma once

// The maze game's input: swipes and arrow keys become move commands (counter ActionNo with the
// direction code CDir: 0 +x, 1 -x, 2 +z, 3 -z), a double tap or the space key a fire command
// (counter DoubleTapActNo). Consumers remember the last counter they handled, so each command is
// taken once however often it is polled. Polled once per physics step by the scene controller;
// touch positions are pixels, times are game seconds. C3ontrolClass is the same class again.
//
// ControlUICls and C3ontrolUICls only report which key or touch is held in the current call.

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Vec2.h"

#include <cstdint>

namespace tw {

class ControlClass {
public:
    ControlClass();
    void UpdateCall();

    Touch touch{};
    Vec2 startPos{};
    Vec2 direction{};
    bool directionChosen = false;
    float Tolerance = 0.0f;
    int CDir = 0;
    int DirVV = 0;
    std::uint64_t ActionNo = 0;
    std::uint64_t DoubleTapActNo = 0;
    bool ControlIsPressed = false;
    bool ResetControlIsPressed = false;
    bool ControlActive = false;
    bool TouchIsActive = false;
    float LastTapTime = 0.0f;
    float TapBeginTime = 0.0f;
    bool DoubleTapIsConsumed = false;
    Vec2 DoubleTapPrevLoc{};

    // Swipe length in pixels that must be exceeded, double-tap window in seconds and distance in
    // pixels.
    static constexpr float SwipeLength = 20.0f;
    static constexpr float DoubleTapSeconds = 0.65f;
    static constexpr float DoubleTapDistance = 100.0f;
};

class C3ontrolClass : public ControlClass {};

class ControlUICls : public ComponentOf<ControlUICls> {
public:
    void UpdateCall();

    bool ControlIsPressed = false;
    bool PressWasConsumed = false;
    // 1 space or touch, 2 up, 3 down, 4 right, 5 left.
    int KeyPressed = 0;
    int Dir = 0;
};

class C3ontrolUICls : public ComponentOf<C3ontrolUICls, ControlUICls> {};

} // namespace tw

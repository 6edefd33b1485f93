/*
 * Turns polled touches and keys into counted commands. ControlClass::UpdateCall reads the keys
 * only while no finger is down. Otherwise it follows the first touch through its phases, and a
 * swipe found there is converted to a direction code at the end of the same call.
 * ControlUICls::UpdateCall keeps no counters and just samples what is held.
 */
#include "maze/play/ControlClass.h"

#include "engine/core/World.h"

#include <array>
#include <cmath>
#include <utility>

namespace tw {

namespace {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The arrow keys in the order they are tested, with their direction codes.
constexpr std::array<std::pair<const char*, int>, 4> ArrowKeys{
    {{"up", 2}, {"down", 3}, {"right", 0}, {"left", 1}}};

} // namespace

ControlClass::ControlClass() : LastTapTime(World::Current().time().time) {}

void ControlClass::UpdateCall() {
    if (!ControlActive) {
        return;
    }
    const World& world = World::Current();
    Input& input = World::Current().input();
    const float now = world.time().time;
    if (input.touchCount() == 0) {
        // Assume release, then let a held key veto it. ControlIsPressed therefore stays set while
        // a key is down, and holding it for many calls raises its counter once.
        ResetControlIsPressed = true;
        TouchIsActive = false;
        for (const auto& [key, code] : ArrowKeys) {
            if (input.GetKey(key)) {
                if (!ControlIsPressed) {
                    ++ActionNo;
                }
                CDir = code;
                ControlIsPressed = true;
                ResetControlIsPressed = false;
            }
        }
        if (input.GetKey("space")) {
            if (!ControlIsPressed) {
                ++DoubleTapActNo;
            }
            ControlIsPressed = true;
            ResetControlIsPressed = false;
        } else if (ResetControlIsPressed) {
            ControlIsPressed = false;
        }
    } else {
        const Touch t = input.GetTouch(0);
        switch (t.phase) {
        case TouchPhase::Ended:
            TouchIsActive = false;
            break;
        case TouchPhase::Moved:
            if (!directionChosen) {
                direction = t.position - startPos;
                if (Length(direction) > SwipeLength) {
                    directionChosen = true;
                }
            }
            break;
        case TouchPhase::Began:
            // A Began phase that is still reported on a later call must not count as another tap.
            if (!TouchIsActive) {
                TouchIsActive = true;
                startPos = t.position;
                directionChosen = false;
                // Taps at 10.0 s and 10.5 s, less than 100 pixels apart, fire once. The pair is
                // then consumed, so a third tap at 10.6 s starts a new pair.
                if (now <= LastTapTime + DoubleTapSeconds && !DoubleTapIsConsumed) {
                    if (Length(t.position - DoubleTapPrevLoc) < DoubleTapDistance) {
                        ++DoubleTapActNo;
                    }
                    DoubleTapIsConsumed = true;
                } else {
                    LastTapTime = now;
                    DoubleTapIsConsumed = false;
                    DoubleTapPrevLoc = t.position;
                }
            }
            break;
        default:
            break;
        }
    }
    if (directionChosen) {
        const float dx = direction.x;
        const float dy = direction.y;
        // The longer axis decides, and a tie counts as vertical. With Tolerance 0, a swipe of (30,
        // -12) gives 0 and one of (-5, -25) gives 3.
        if (std::abs(dx) > std::abs(dy)) {
            CDir = dx > Tolerance ? 0 : 1;
        } else {
            CDir = dy > Tolerance ? 2 : 3;
        }
        directionChosen = false;
        // A swipe uses up its tap, so the next touch is taken as a first tap and cannot fire.
        DoubleTapIsConsumed = true;
        ++ActionNo;
    }
}

void ControlUICls::UpdateCall() {
    const Input& input = World::Current().input();
    // Only this flag is recomputed on each call; KeyPressed and Dir keep their last values after
    // release. Arrow keys are tested after space and touch and so override their code.
    ControlIsPressed = false;
    if (input.GetKey("space") || input.touchCount() > 0) {
        KeyPressed = 1;
        ControlIsPressed = true;
    }
    constexpr std::array<std::pair<const char*, std::pair<int, int>>, 4> keys{
        {{"up", {2, 2}}, {"down", {3, 3}}, {"right", {4, 0}}, {"left", {5, 1}}}};
    for (const auto& [key, codes] : keys) {
        if (input.GetKey(key)) {
            KeyPressed = codes.first;
            Dir = codes.second;
            ControlIsPressed = true;
        }
    }
    if (!input.GetKey("left") && !ControlIsPressed) {
        PressWasConsumed = false;
    }
}

} // namespace tw

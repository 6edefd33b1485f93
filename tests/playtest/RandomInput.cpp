/*
 * Turns one seeded generator into key and touch events, a call at a time. EventsFor rolls
 * separately for a key, a free touch on finger 0 and a button tap on finger 1, so one call may
 * return several events or none. What is down carries over between calls in held_, touching_ and
 * pendingTapUp_, which ReleaseAll resets. PlayerCanLeave shares the button search with the taps,
 * so both agree on what can be pressed.
 */
#include "tests/playtest/RandomInput.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <array>

namespace tw::playtest {

namespace {
// The press, the maze's arrows and letters, and keys that nothing reads.
constexpr std::array<const char*, 12> Keys{"space", "left", "right", "up",     "down",   "a",
                                           "d",     "w",    "s",     "escape", "return", "p"};
// The centres of the buttons that a touch would press now, on the screen.
std::vector<Vec2> PressableButtons(const World& world) {
    const UIRect screen{{0.0f, 0.0f},
                        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    std::vector<Vec2> centres;
    for (const Ref<Button>& button : world.FindObjectsOfType<Button>()) {
        PlacedElement placed;
        // PlaceElement must come before the Contains test, which reads the rectangle it fills in.
        if (button->interactable() && button->object().activeInHierarchy() &&
            PlaceElement(button->object(), placed) && screen.Contains(placed.rect.Center())) {
            centres.push_back(placed.rect.Center());
        }
    }
    return centres;
}

} // namespace

std::vector<InputEvent> RandomInput::EventsFor(const World& world) {
    std::vector<InputEvent> events;
    // A tap sets the count to 2; the next two calls lower it to 1 and 0, and the third sends the
    // lift. This runs before a new tap can start, so finger 1 lifts before it presses again.
    if (pendingTapUp_ >= 0 && pendingTapUp_-- == 0) {
        events.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = 1, .position = touchAt_});
        pendingTapUp_ = -1;
    }
    if (Chance(0.04)) {
        PressOrReleaseAKey(events);
    }
    if (Chance(0.05)) {
        Touch(events);
    }
    if (pendingTapUp_ < 0 && Chance(0.01)) {
        TapAButton(world, events);
    }
    return events;
}

Vec2 RandomInput::AnywhereOnScreen() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(Screen::width()));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(Screen::height()));
    const float px = x(random_);
    const float py = y(random_);
    return {px, py};
}

void RandomInput::PressOrReleaseAKey(std::vector<InputEvent>& events) {
    // The distribution includes both ends, hence size - 1: twelve keys give 0 to 11.
    const std::string key = Keys[std::uniform_int_distribution<std::size_t>(0, Keys.size() - 1)(random_)];
    // erase returns 1 for a held key, so picking a key again lifts it and no key goes down twice
    // in a row.
    if (held_.erase(key) > 0) {
        events.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
    } else {
        held_.insert(key);
        events.push_back({.kind = InputEvent::Kind::KeyDown, .key = key});
    }
}

void RandomInput::Touch(std::vector<InputEvent>& events) {
    if (!touching_) {
        touching_ = true;
        events.push_back(
            {.kind = InputEvent::Kind::TouchDown, .fingerId = 0, .position = AnywhereOnScreen()});
    } else if (Chance(0.5)) {
        events.push_back(
            {.kind = InputEvent::Kind::TouchMove, .fingerId = 0, .position = AnywhereOnScreen()});
    } else {
        touching_ = false;
        events.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = 0, .position = AnywhereOnScreen()});
    }
}

std::vector<InputEvent> RandomInput::ReleaseAll() {
    std::vector<InputEvent> events;
    for (const std::string& key : held_) {
        events.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
    }
    held_.clear();
    if (touching_) {
        touching_ = false;
        // The random lift point draws from the generator, so calling this in mid-run changes the
        // events that follow.
        events.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = 0, .position = AnywhereOnScreen()});
    }
    if (pendingTapUp_ >= 0) {
        pendingTapUp_ = -1;
        events.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = 1, .position = touchAt_});
    }
    return events;
}

void RandomInput::TapAButton(const World& world, std::vector<InputEvent>& events) {
    const std::vector<Vec2> centres = PressableButtons(world);
    if (centres.empty()) {
        return;
    }
    // Kept in a member so that the lift lands where the press did, even if the button has moved or
    // gone.
    touchAt_ = centres[std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random_)];
    events.push_back({.kind = InputEvent::Kind::TouchDown, .fingerId = 1, .position = touchAt_});
    pendingTapUp_ = 2;
}

bool PlayerCanLeave(const World& world) {
    return world.time().timeScale > 0.0f || !PressableButtons(world).empty();
}

} // namespace tw::playtest

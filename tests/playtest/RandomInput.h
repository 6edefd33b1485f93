#pragma once

// Random play for the test driver's abuse runs (--random-input SEED): keys the games read and some
// they do not, touches and swipes anywhere, and taps on the buttons that are on screen. The same
// seed and scene give the same events. Keys and touches are always released again, so nothing is
// held for ever.

#include "engine/core/Input.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tw {
class World;
}

namespace tw::playtest {

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : random_(seed) {}

    // The events to play before the next frame.
    std::vector<InputEvent> EventsFor(const World& world);
    // Lifts every key and touch still held, so that the run can end with the player's hands off.
    std::vector<InputEvent> ReleaseAll();

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    Vec2 AnywhereOnScreen();
    void PressOrReleaseAKey(std::vector<InputEvent>& events);
    void Touch(std::vector<InputEvent>& events);
    void TapAButton(const World& world, std::vector<InputEvent>& events);

    std::mt19937_64 random_;
    std::set<std::string> held_;
    bool touching_ = false;
    Vec2 touchAt_;
    int pendingTapUp_ = -1; // frames until a button tap lifts, or -1
};

// Whether the player can still leave the state the world is in: game time runs, or a button that
// a touch would press lies on the screen. A frozen world without one (a card whose close button
// is gone, a menu with no way out) holds the player for ever.
bool PlayerCanLeave(const World& world);

} // namespace tw::playtest

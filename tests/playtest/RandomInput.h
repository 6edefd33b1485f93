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

} // namespace tw::playtest

/*
 * Advances a 64-bit linear congruential state and scrambles each old state into 32 output bits,
 * from which the integer and float draws are made. All draws share that state, so results depend
 * on the order and number of calls. Seed has to set the state before the first draw, and both
 * constructors do so.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace tw {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
} // namespace

Random::Random() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now);
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    // Rotates right by rot; the mask keeps the left shift at 0 rather than 32 when rot is 0, a
    // shift undefined for 32-bit values.
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the short first interval.
    std::uint64_t product = static_cast<std::uint64_t>(NextU32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound. For bound 6 it is 4: four raw values are redrawn, leaving a
        // multiple of 6.
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextU32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

int Random::Range(int lo, int hi) {
    if (lo == hi) {
        return lo;
    }
    if (lo < hi) {
        const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(static_cast<std::int64_t>(lo) + Below(width));
    }
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(lo) - hi);
    return static_cast<int>(static_cast<std::int64_t>(lo) - Below(width));
}

float Random::Value() {
    constexpr float kScale = 1.0F / 16777216.0F; // 2^-24
    // An integer in [0, 2^24], scaled exactly: both ends can come up.
    return static_cast<float>(Below(16777217U)) * kScale;
}

float Random::Range(float lo, float hi) {
    // In double precision so that wide ranges (beyond half the float range) cannot overflow.
    const double t = Value();
    const auto value = static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
    return std::clamp(value, std::min(lo, hi), std::max(lo, hi));
}

} // namespace tw

#pragma once

// The game's one random number generator: a 64-bit permuted congruential generator with
// distributions of our own, so that a seed gives the same draws on every platform and compiler.
// A world seeds it once per run; tests and the play-test driver set the seed.

#include <cstdint>

namespace tw {

class Random {
public:
    // Seeded from the system's entropy source (a different sequence each run).
    Random();
    explicit Random(std::uint64_t seed) { Seed(seed); }

    // Restarts the sequence: equal seeds give equal draws.
    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // An integer in [lo, hi), uniform; lo when lo == hi (no draw is made then). When lo > hi the
    // range is mirrored: the result lies in (hi, lo].
    int Range(int lo, int hi);
    // A float in [lo, hi], both ends included (also when lo > hi).
    float Range(float lo, float hi);
    // A float in [0, 1], both ends included, on a grid of 2^24 + 1 evenly spaced values.
    float Value();

    // The next raw 32 bits.
    std::uint32_t NextU32();

private:
    // Uniform in [0, bound) for bound >= 1, without bias.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_ = 0;
    std::uint64_t seed_ = 0;
};

} // namespace tw

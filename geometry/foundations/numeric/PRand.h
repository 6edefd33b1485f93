#pragma once

// Repeatable pseudo-random integers: a generator walks a fixed table of 1000 integers with a
// stride equal to its seed, each pass through the table starting one position later than the one
// before, so one seed gives the same draws on every run and device. The maze of a level is drawn
// from a PRand seeded with the level number; the houses reseed the shared one in C3P3Rand.
//
// The wrap subtracts 999 (not 1000), every draw consumes a position whatever its range, and the
// remainder keeps its modulo bias: mazes depend on all three.

#include "geometry/foundations/containers/SimpleArrayLisstWithLongValue.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tw {

class PRand {
public:
    static constexpr int TableSize = 1000;
    static const std::array<std::int32_t, TableSize> Table;

    PRand();

    // Restarts the sequence with stride SeedV, which must be 1 or more (std::invalid_argument).
    void Initialize(std::int32_t SeedV);
    // The next draw, from LR to UR - 1 (LR when they are equal).
    std::int32_t GetR(std::int32_t LR, std::int32_t UR);

    std::array<std::int32_t, TableSize> Val;
    std::int32_t Seed = 0;
    std::int32_t Count = 0;
    std::int32_t LoopCounter = 0;
};

using P3Rand = PRand;

// The one P3Rand of the whole process, empty until the first Init.
class C3P3Rand {
public:
    // Replaces the generator with a new one seeded with SeedV.
    static void Init(std::int32_t SeedV);
    static std::optional<P3Rand> PR;
};

// Draws values without replacement from a list, with the shared generator or with the engine's
// random numbers.
class RandomSelection : public S3impleA3rrayLisstWithLongValue {
public:
    explicit RandomSelection(std::int32_t MaxNoOfItems) : S3impleA3rrayLisstWithLongValue(MaxNoOfItems) {}

    // Adds the values StartAt, StartAt + 1, ..., StartAt + NoOfItems - 1 in that order.
    void FillWithItems(std::int32_t NoOfItems, std::int64_t StartAt);
    // Removes and returns the value at a random position (the last item moves into it). Throws
    // std::out_of_range on an empty list, and std::logic_error when UseP3Rand is set before the
    // first C3P3Rand::Init.
    std::int64_t GetARandomItemWithRemove(bool UseP3Rand);
};

} // namespace tw

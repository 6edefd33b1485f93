/*
 * Draws repeatable integers by stepping an index through a fixed table, and uses them to pick
 * items from a list. Initialize must run before GetR, because a seed of 0 would never advance the
 * index. The shared generator in C3P3Rand serves the selections that ask for it, and the others
 * use the engine's random numbers.
 */
#include "geometry/foundations/numeric/PRand.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace tw {

namespace {
constexpr std::int32_t WrapStep = 999;
constexpr int MaxReductions = 100000;
} // namespace

std::optional<P3Rand> C3P3Rand::PR;

PRand::PRand() : Val(Table) {}

void PRand::Initialize(std::int32_t SeedV) {
    if (SeedV < 1) {
        throw std::invalid_argument("a table generator's seed must be 1 or more");
    }
    Seed = SeedV;
    // One step before the table, so the first draw reads index Seed - 1.
    Count = -1;
    LoopCounter = 0;
}

std::int32_t PRand::GetR(std::int32_t LR, std::int32_t UR) {
    // Wide arithmetic: a seed near the 32-bit limit must not overflow the advance.
    std::int64_t count = static_cast<std::int64_t>(Count) + Seed;
    if (count >= TableSize) {
        // With seed 1 the passes start at index 0, then 1000 - 999 + 0 = 1, then 1000 - 999 + 1 =
        // 2.
        count = count - WrapStep + LoopCounter;
        LoopCounter += 1;
    }
    // A large seed or loop counter can still leave the index past the table, so further wraps
    // follow, up to a fixed number.
    for (int reductions = 0; count >= TableSize && reductions < MaxReductions; ++reductions) {
        count -= WrapStep;
    }
    if (count < 0 || count >= TableSize) {
        throw std::out_of_range("table generator left its table");
    }
    Count = static_cast<std::int32_t>(count);
    if (LR == UR) {
        return LR;
    }
    // UR is exclusive: for LR 5 and UR 8 a table value of 10 gives 5 + 10 % 3 = 6.
    return LR + Val[static_cast<std::size_t>(Count)] % (UR - LR);
}

void C3P3Rand::Init(std::int32_t SeedV) {
    PR.emplace();
    PR->Initialize(SeedV);
}

void RandomSelection::FillWithItems(std::int32_t NoOfItems_, std::int64_t StartAt) {
    for (std::int32_t k = 0; k < NoOfItems_; ++k) {
        AddNewItemWithLongValue(StartAt + k);
    }
}

std::int64_t RandomSelection::GetARandomItemWithRemove(bool UseP3Rand) {
    const auto n = static_cast<std::int32_t>(NoOfItems);
    if (n <= 0) {
        throw std::out_of_range("draw from an empty selection");
    }
    std::int32_t position = 0;
    if (UseP3Rand) {
        if (!C3P3Rand::PR) {
            throw std::logic_error("C3P3Rand::Init has not been called");
        }
        position = C3P3Rand::PR->GetR(0, n);
    } else {
        position = World::Current().random().Range(0, n);
    }
    // Read before the delete, which puts another item at this position.
    const std::int64_t value = GetValueByOrderedLocation(position);
    DeleteByOrderedLocation(position);
    return value;
}

} // namespace tw

/*
 * Expands a short list of layer pairs into one bit mask per layer at compile time, so that a query
 * is a range check, a shift and a test.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tw {

namespace {

using LayerMasks = std::array<std::uint32_t, 32>;

constexpr LayerMasks BuildMatrix() {
    constexpr std::array<std::pair<int, int>, 10> pairs{{
        {0, 0},
        {0, 8},
        {8, 9},
        {8, 12},
        {8, 15},
        {10, 11},
        {12, 13},
        {16, 17},
        {16, 18},
        {17, 19}, // 19: the stasis field's detector
    }};
    LayerMasks masks{};
    // Both directions are set: 8-9 puts bit 9 in masks[8] and bit 8 in masks[9].
    for (auto [a, b] : pairs) {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    return masks;
}

constexpr LayerMasks Matrix = BuildMatrix();

} // namespace

bool LayersMeet(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        return false;
    }
    return (Matrix[a] >> b & 1u) != 0;
}

} // namespace tw

#pragma once

// Thin accent strips laid on a face along its edges, 1e-4 times the face normal in front of it,
// mitred at the corners so that neighbouring strips meet. Every strip vertex carries the second
// UV (123, 123), by which strips are told apart from their faces. Loops are wound so that the face
// lies to the left of its edges seen from the normal's tip (outline counter-clockwise, holes
// clockwise). Third kernel variant.

#include "geometry/mesh/MeshRecords.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tw {

template <class V> struct BorderStrips {
    static constexpr float BorderWidth = 0.02f;
    static constexpr Vec2 BorderUV2{123.0f, 123.0f};

    // The strip of edge SPt -> EPt: [SPt, EPt, inner end, inner start], facing along Norm.
    static R3etClVertTris EdgeBorderM(Vec3 SPt, Vec3 EPt, Vec3 ConnSPt, Vec3 ConnEPt, Vec3 Norm,
                                      float Thickness, float UVX, float UVY) requires(V::Index == 3);
    // Strips 0.02 wide on every edge not excluded; loops back to back with starts SGS (absent: one
    // loop). Callers give ExcludeTheseLinks or SGS, never both.
    static R3etClVertTris BorderForEntireEdge(std::span<const Vec3> EV3s, Vec3 NormVar,
                                              std::optional<std::span<const bool>> ExcludeTheseLinks,
                                              std::optional<std::span<const std::int32_t>> SGS, float UVX,
                                              float UVY) requires(V::Index == 3);
};

} // namespace tw

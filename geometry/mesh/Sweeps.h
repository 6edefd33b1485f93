#pragma once

// Sweeps of a cross-section along a list of poses into a closed solid: the section (drawn in the
// local frame, +Z along the path, outline listed so that Cross(+Z, next - v) points out of it,
// holes the other way) is placed on every pose, consecutive placements are joined by side quads
// and both ends are closed by polygon caps that lie exactly on the first and last ring.
//
// ExtrudePath (second and third variants) gives every section edge its own strip of vertices;
// the third variant adds holes, a second UV set, computed cap UVs and border strips.
// ExtrudePathSmooth (third variant) shares side vertices, so the sides shade smoothly.

#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <class V> struct Sweeps {
    static VertTrisUVComb ExtrudePath(std::span<const Vec3> CrSect, std::span<const PosDirRotRef> PathPDR,
                                      Vec2 UVPt, Vec2 EndCoverUVPt) requires(V::Index == 2);
    // WithFace and WithSides are accepted and change nothing: caps and sides are always built.
    static V3ertTrisUVComb ExtrudePath(std::span<const Vec3> CrSect, std::span<const PosDirRotRef> PathPDR,
                                       Vec2 UVPt, Vec2 EndCoverUVPt,
                                       std::optional<std::span<const std::int32_t>> SGS,
                                       std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                       float XOffset, float YOffset, bool WithFace,
                                       bool WithSides) requires(V::Index == 3);
    // The end cap's UV offsets are 0 whatever the caller passes.
    static V3ertTrisUVComb ExtrudePathSmooth(std::span<const Vec3> CrSect,
                                             std::span<const PosDirRotRef> PathPDR, Vec2 UVPt,
                                             Vec2 EndCoverUVPt,
                                             std::optional<std::span<const std::int32_t>> SGS,
                                             std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                             float XOffset, float YOffset) requires(V::Index == 3);

    // The loop-next of every section vertex (the last of a loop is followed by the loop's first).
    static std::vector<std::int32_t> LoopNext(std::size_t count, std::span<const std::int32_t> starts);
    // The loop starts of the reversed section: 0, then N - SGS[L - k].
    static std::vector<std::int32_t> ReversedStarts(std::size_t count, std::span<const std::int32_t> starts);
};

} // namespace tw

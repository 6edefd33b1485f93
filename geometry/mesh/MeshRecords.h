#pragma once

// Plain mesh records: one finished mesh as exact-size arrays (world units; triangles are index
// triples facing Cross(b - a, c - a)). Templates are stored in them and the transform and mirror
// operations return them. Every record owns its arrays; filling copies the caller's arrays.
//
// `MeshVariblesCls` is the second kernel variant's record, `M3eshVariblesCls` the third's, which
// adds a second UV set that may be absent (absent is not the same as empty).

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <bool WithUV2> class MeshAccumulator;

template <bool WithUV2> class MeshRecord {
public:
    std::vector<Vec3> Verts;
    std::vector<Vec2> UVs;
    // Only the third variant fills it; absent on a fresh record.
    std::optional<std::vector<Vec2>> UV2s;
    std::vector<std::int32_t> Tris;

    virtual ~MeshRecord() = default;

    // Replaces the contents by copies: Verts and UVs get V3s.size() entries (UVV must be at least
    // that long), Tris all of Trs.
    void SetVariables(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                      std::span<const Vec2> UVV) requires(!WithUV2);
    // The same; UV2s gets V3s.size() entries of UV2V when it is given and is left as it was otherwise.
    void SetVariables(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs, std::span<const Vec2> UVV,
                      const std::optional<std::span<const Vec2>>& UV2V) requires WithUV2;
    // Fills from the used part of an accumulator.
    void SetVariablesViaVTU(const MeshAccumulator<true>& VTU) requires WithUV2;

    // A transformed copy: turns about the X, then Z, then Y axis through the origin (degrees, each
    // only when above 1e-9, so a negative angle is not applied), then the offset when its length
    // is above 1e-9. UVs, second UVs and indices are copied unchanged.
    MeshRecord GetModifiedMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg) const;
    // Mirrors in the plane z = 0 (negates z) and swaps each triangle's second and third index.
    MeshRecord GetMirroredMeshXX() const;
    // Mirrors in the plane x = 0 (negates x), swapping the same indices.
    MeshRecord GetMirroredMeshZZ() const;
};

using MeshVariblesCls = MeshRecord<false>;
using M3eshVariblesCls = MeshRecord<true>;

// An exact-size mesh returned by the border-strip builders; the array lengths are the counts.
struct R3etClVertTris {
    std::vector<Vec3> TVert;
    std::vector<std::int32_t> TTris;
    std::vector<Vec2> UVs;
    std::vector<Vec2> UV2s;
};

// Sample points of a tube between two poses: the start and end point of each run of ten steps
// along its first arc (C1) and its second arc (C2). The pipe piece places its force fields on them.
struct ReturnInfoESAP {
    std::vector<Vec3> C1SV3;
    std::vector<Vec3> C1EV3;
    std::vector<Vec3> C2SV3;
    std::vector<Vec3> C2EV3;
};

// Vertex numbers, inside one accumulator, of a stitched wall piece's connection vertices at its
// start (S) and end (E) for its front (F), back (B) and top (T) strips. The top lists may be absent.
struct P3assVarForExtrudePathForStitchhWall {
    std::vector<std::int32_t> SConnF;
    std::vector<std::int32_t> EConnF;
    std::vector<std::int32_t> SConnB;
    std::vector<std::int32_t> EConnB;
    std::optional<std::vector<std::int32_t>> SConnT;
    std::optional<std::vector<std::int32_t>> EConnT;
};

} // namespace tw

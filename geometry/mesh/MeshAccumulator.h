#pragma once

// Growable mesh accumulators: many meshes collected into capacity arrays with used counts, with
// index remapping, welding of vertices closer than VertDIstTol (1e-5 world units), stitching of a
// piece onto vertices already held, and conversion of the used part into one engine mesh.
//
// Only the counts are valid: slots at and beyond VertCount / TrisCount are spare capacity, and a
// count never reaches its capacity. `VertTrisUVComb` (second variant) has no second UVs;
// `V3ertTrisUVComb` (third variant) carries TUV2, grown together with TUV.

#include "engine/core/Mesh.h"
#include "geometry/mesh/MeshRecords.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace tw {

// A wall unit of the house generator, as the stitcher reads it: the connection vertex numbers of
// its end in the front, back and top groups (the top list may be absent).
template <class T>
concept StitchedWallUnit = requires(const T& unit) {
    unit.EConnF;
    unit.EConnB;
    unit.EConnT;
};

template <bool WithUV2> class MeshAccumulator {
public:
    std::vector<Vec3> TVert;
    std::vector<std::int32_t> TTris;
    std::vector<Vec2> TUV;
    // Present only in the third variant; always as long as TVert there.
    std::vector<Vec2> TUV2;
    std::int32_t VertCount = 0;
    std::int32_t TrisCount = 0;
    float VertDIstTol = 1e-5f;

    // InitialNoOfItems vertex slots (at least 1) and six index slots per vertex slot.
    explicit MeshAccumulator(std::int32_t InitialNoOfItems);

    void AddSlotsToTVert();
    void AddSlotsToTTris();
    // Doubles TUV (and TUV2 in the third variant).
    void AddSlotsToTUV();

    // Appends a mesh without welding; Trs entries index V3s.
    void AddMesh(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                 std::span<const Vec2> UVs) requires(!WithUV2);
    // UV2s may be absent: the new slots' second UVs then stay (0, 0).
    void AddMesh(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs, std::span<const Vec2> UVs,
                 std::optional<std::span<const Vec2>> UV2s) requires WithUV2;
    // Appends a mesh, welding each vertex onto the lowest-numbered one closer than VertDIstTol
    // (also onto vertices of the same call); a welded vertex keeps its own position and UV.
    void AddMeshWithContinuity(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                               std::span<const Vec2> UVs);
    // The lowest vertex number closer than VertDIstTol to VV, or false with RetVNo = -1.
    bool VertIsExisting(Vec3 VV, std::int64_t& RetVNo) const;

    // A new engine mesh of the used part: vertices, triangles, UVs (and second UVs), then bounds,
    // normals and tangents recalculated. Indices are 32-bit, so no vertex count limit applies.
    Mesh CrMesh() const;

    // ---- third variant ----
    // Appends the used part of another accumulator.
    void AddMeshViaVTU(const MeshAccumulator& VTU) requires WithUV2;
    // Appends another accumulator, dropping its vertices ConnToBeOverwritten[j] and pointing their
    // triangle references at this accumulator's vertices OverwiteVNo[j].
    void AddMeshStitch(const MeshAccumulator& VTU, std::span<const std::int32_t> ConnToBeOverwritten,
                       std::span<const std::int32_t> OverwiteVNo) requires WithUV2;
    // The same for a record, shifting its UVs by (UVXStart, UVYStart) and translating the wall
    // unit's end connection lists into PVEP's EConnF, EConnB (and EConnT).
    template <StitchedWallUnit WallUnit>
    void AddMeshStitchMVC(const M3eshVariblesCls& VTU, std::span<const std::int32_t> ConnToBeOverwritten,
                          std::span<const std::int32_t> OverwiteVNo, float UVXStart, float UVYStart,
                          const WallUnit& StichedWURef,
                          P3assVarForExtrudePathForStitchhWall& PVEP) requires WithUV2;
    // A transformed copy as a record (turns X, Z, Y; negative angles not applied), first moving
    // the listed vertices (ascending) by AdjX along x and their u by AdjX times the UV density
    // measured on vertices 0 and 1.
    M3eshVariblesCls GetModifiedMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg,
                                      std::optional<std::span<const std::int32_t>> AdjVerts,
                                      float AdjX) const requires WithUV2;
    // A transformed copy as a new accumulator; a negative angle first gets 360 added, once.
    MeshAccumulator GetModifiedMeshVTU(Vec3 OffsetV, float XRotDeg, float ZRotDeg,
                                       float YRotDeg) const requires WithUV2;
    M3eshVariblesCls GetMirroredMeshXX() const requires WithUV2;
    M3eshVariblesCls GetMirroredMeshZZ() const requires WithUV2;

private:
    // Appends one vertex and returns its number; grows before the count could reach the capacity.
    std::int32_t AppendVertex(Vec3 v, Vec2 uv, Vec2 uv2);
    void AppendIndex(std::int32_t index);
    void AppendStitched(std::span<const Vec3> verts, std::span<const Vec2> uvs,
                        std::optional<std::span<const Vec2>> uv2s, std::span<const std::int32_t> tris,
                        std::span<const std::int32_t> dropped, std::span<const std::int32_t> replacements,
                        Vec2 uvShift, std::vector<std::int32_t>& remap);
    M3eshVariblesCls Mirrored(int negatedAxis) const requires WithUV2;
};

using VertTrisUVComb = MeshAccumulator<false>;
using V3ertTrisUVComb = MeshAccumulator<true>;

namespace detail {
// The wall unit's top list, which may be absent (an empty optional) or stored as a plain array.
template <class List> const std::vector<std::int32_t>* OptionalList(const List& list) {
    if constexpr (requires { list.has_value(); }) {
        return list.has_value() ? &*list : nullptr;
    } else {
        return &list;
    }
}

inline std::size_t CheckedIndex(std::int32_t index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw std::out_of_range("mesh index outside its array");
    }
    return static_cast<std::size_t>(index);
}
} // namespace detail

template <bool WithUV2>
template <StitchedWallUnit WallUnit>
void MeshAccumulator<WithUV2>::AddMeshStitchMVC(const M3eshVariblesCls& VTU,
                                                std::span<const std::int32_t> ConnToBeOverwritten,
                                                std::span<const std::int32_t> OverwiteVNo, float UVXStart,
                                                float UVYStart, const WallUnit& StichedWURef,
                                                P3assVarForExtrudePathForStitchhWall& PVEP) requires WithUV2 {
    const std::vector<std::int32_t>& unitF = StichedWURef.EConnF;
    const std::vector<std::int32_t>& unitB = StichedWURef.EConnB;
    const std::vector<std::int32_t>* unitT = detail::OptionalList(StichedWURef.EConnT);
    PVEP.EConnF.assign(unitF.size(), 0);
    PVEP.EConnB.assign(unitB.size(), 0);
    if (unitT != nullptr) {
        PVEP.EConnT = std::vector<std::int32_t>(unitT->size(), 0);
    }
    std::optional<std::span<const Vec2>> uv2;
    if (VTU.UV2s.has_value()) {
        uv2 = std::span<const Vec2>(*VTU.UV2s);
    }
    std::vector<std::int32_t> remap;
    AppendStitched(VTU.Verts, VTU.UVs, uv2, VTU.Tris, ConnToBeOverwritten, OverwiteVNo,
                   Vec2(UVXStart, UVYStart), remap);
    // Entries that name a dropped vertex stay 0.
    const auto translate = [&remap](const std::vector<std::int32_t>& from, std::vector<std::int32_t>& to) {
        for (std::size_t k = 0; k < from.size(); ++k) {
            const std::size_t source = detail::CheckedIndex(from[k], remap.size());
            if (remap[source] >= 0) {
                to[k] = remap[source];
            }
        }
    };
    translate(unitF, PVEP.EConnF);
    translate(unitB, PVEP.EConnB);
    if (unitT != nullptr) {
        translate(*unitT, *PVEP.EConnT);
    }
}

} // namespace tw

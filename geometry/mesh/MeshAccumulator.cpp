/*
 * Collects vertices, UVs and triangle indices from several source meshes into arrays that double
 * when they fill up, and copies the used part out as an engine mesh, a record or another
 * accumulator. The adding methods share one scheme: a remap table takes each source vertex number
 * to the number it has here, and the triangles are then appended through that table. Vertices
 * therefore have to go in before the triangles that use them. The transforming and mirroring
 * methods work on copies and leave the accumulator as it was.
 */
#include "geometry/mesh/MeshAccumulator.h"

#include "geometry/mesh/MeshTransforms.h"

#include <cmath>

namespace tw {

// The vertex and UV arrays start at one length and must keep it, because AppendVertex tests only
// the size of TVert before it writes to all of them. With 4 items there are 4 vertex slots and 24
// index slots.
template <bool WithUV2> MeshAccumulator<WithUV2>::MeshAccumulator(std::int32_t InitialNoOfItems) {
    if (InitialNoOfItems < 1) {
        // A capacity of 0 would never grow.
        throw std::out_of_range("MeshAccumulator: the initial capacity must be at least 1");
    }
    TVert.assign(static_cast<std::size_t>(InitialNoOfItems), Vec3::Zero());
    TUV.assign(static_cast<std::size_t>(InitialNoOfItems), Vec2());
    if constexpr (WithUV2) {
        TUV2.assign(static_cast<std::size_t>(InitialNoOfItems), Vec2());
    }
    TTris.assign(static_cast<std::size_t>(InitialNoOfItems) * 6, 0);
}

template <bool WithUV2> void MeshAccumulator<WithUV2>::AddSlotsToTVert() {
    TVert.resize(TVert.size() * 2, Vec3::Zero());
}

template <bool WithUV2> void MeshAccumulator<WithUV2>::AddSlotsToTTris() {
    TTris.resize(TTris.size() * 2, 0);
}

// Goes together with AddSlotsToTVert: if only TVert grew, AppendVertex would write past the end of
// TUV.
template <bool WithUV2> void MeshAccumulator<WithUV2>::AddSlotsToTUV() {
    TUV.resize(TUV.size() * 2, Vec2());
    if constexpr (WithUV2) {
        TUV2.resize(TUV2.size() * 2, Vec2());
    }
}

template <bool WithUV2> std::int32_t MeshAccumulator<WithUV2>::AppendVertex(Vec3 v, Vec2 uv, Vec2 uv2) {
    const std::int32_t k = VertCount;
    VertCount = k + 1;
    // The test uses the count after the append, so filling the last slot already triggers growth:
    // with 4 slots, the fourth vertex (k = 3) gives 4 >= 4 and the arrays go to 8 before it is
    // stored.
    if (static_cast<std::size_t>(k) + 1 >= TVert.size()) {
        AddSlotsToTVert();
        AddSlotsToTUV();
    }
    TVert[static_cast<std::size_t>(k)] = v;
    TUV[static_cast<std::size_t>(k)] = uv;
    if constexpr (WithUV2) {
        TUV2[static_cast<std::size_t>(k)] = uv2;
    }
    return k;
}

// TrisCount counts single indices, so one triangle takes three calls. It is raised first, hence
// the write to slot TrisCount - 1: with 6 slots, the sixth index doubles the array to 12 and lands
// in slot 5.
template <bool WithUV2> void MeshAccumulator<WithUV2>::AppendIndex(std::int32_t index) {
    TrisCount += 1;
    if (static_cast<std::size_t>(TrisCount) >= TTris.size()) {
        AddSlotsToTTris();
    }
    TTris[static_cast<std::size_t>(TrisCount) - 1] = index;
}

// UVs needs an entry for each vertex of V3s, and the entries of Trs must lie between 0 and
// V3s.size() - 1, or CheckedIndex throws. As no vertex is skipped or shared, remap is a plain
// offset: with 10 vertices already held, source vertex 2 becomes 12.
template <bool WithUV2>
void MeshAccumulator<WithUV2>::AddMesh(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                                       std::span<const Vec2> UVs) requires(!WithUV2) {
    std::vector<std::int32_t> remap(V3s.size());
    for (std::size_t i = 0; i < V3s.size(); ++i) {
        remap[i] =
            AppendVertex(V3s[i], UVs[detail::CheckedIndex(static_cast<std::int32_t>(i), UVs.size())], Vec2());
    }
    for (const std::int32_t t : Trs) {
        AppendIndex(remap[detail::CheckedIndex(t, remap.size())]);
    }
}

template <bool WithUV2>
void MeshAccumulator<WithUV2>::AddMesh(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                                       std::span<const Vec2> UVs,
                                       std::optional<std::span<const Vec2>> UV2s) requires WithUV2 {
    std::vector<std::int32_t> remap(V3s.size());
    for (std::size_t i = 0; i < V3s.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        // A span that is present has to cover each vertex; only a missing one falls back to zero.
        const Vec2 uv2 = UV2s.has_value() ? (*UV2s)[detail::CheckedIndex(at, UV2s->size())] : Vec2();
        remap[i] = AppendVertex(V3s[i], UVs[detail::CheckedIndex(at, UVs.size())], uv2);
    }
    for (const std::int32_t t : Trs) {
        AppendIndex(remap[detail::CheckedIndex(t, remap.size())]);
    }
}

// Each incoming vertex is compared with those held so far, so the cost grows with the product of
// the two counts. Triangles whose corners weld together are still appended, with repeated vertex
// numbers. In the third variant new vertices get a second UV of (0, 0).
template <bool WithUV2>
void MeshAccumulator<WithUV2>::AddMeshWithContinuity(std::span<const Vec3> V3s,
                                                     std::span<const std::int32_t> Trs,
                                                     std::span<const Vec2> UVs) {
    std::vector<std::int32_t> remap(V3s.size());
    for (std::size_t i = 0; i < V3s.size(); ++i) {
        std::int64_t existing = -1;
        if (VertIsExisting(V3s[i], existing)) {
            remap[i] = static_cast<std::int32_t>(existing);
        } else {
            remap[i] = AppendVertex(
                V3s[i], UVs[detail::CheckedIndex(static_cast<std::int32_t>(i), UVs.size())], Vec2());
        }
    }
    for (const std::int32_t t : Trs) {
        AppendIndex(remap[detail::CheckedIndex(t, remap.size())]);
    }
}

template <bool WithUV2> bool MeshAccumulator<WithUV2>::VertIsExisting(Vec3 VV, std::int64_t& RetVNo) const {
    // Stops at VertCount because the spare slots may hold zero vectors, which would match a vertex
    // near the origin. The comparison is strict, so a vertex at exactly the tolerance is not a
    // match.
    for (std::int32_t k = 0; k < VertCount; ++k) {
        if (Vec3::Distance(VV, TVert[static_cast<std::size_t>(k)]) < VertDIstTol) {
            RetVNo = k;
            return true;
        }
    }
    RetVNo = -1;
    return false;
}

template <bool WithUV2> Mesh MeshAccumulator<WithUV2>::CrMesh() const {
    const auto vertexCount = static_cast<std::size_t>(VertCount);
    Mesh mesh;
    mesh.SetVertices(
        std::vector<Vec3>(TVert.begin(), TVert.begin() + static_cast<std::ptrdiff_t>(vertexCount)));
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(TrisCount));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<std::uint32_t>(TTris[i]);
    }
    mesh.SetTriangles(std::move(indices));
    mesh.SetUV(std::vector<Vec2>(TUV.begin(), TUV.begin() + static_cast<std::ptrdiff_t>(vertexCount)));
    if constexpr (WithUV2) {
        mesh.SetUV2(std::vector<Vec2>(TUV2.begin(), TUV2.begin() + static_cast<std::ptrdiff_t>(vertexCount)));
    }
    // Setting the triangles has found the bounds.
    mesh.RecalculateNormals();
    // Tangents are derived from the normals and the UVs, so both have to be in place before this
    // call.
    mesh.RecalculateTangents();
    return mesh;
}

template <bool WithUV2>
void MeshAccumulator<WithUV2>::AddMeshViaVTU(const MeshAccumulator& VTU) requires WithUV2 {
    const auto n = static_cast<std::size_t>(VTU.VertCount);
    // Cuts off the spare slots, which would otherwise come in as extra vertices and indices.
    AddMesh(std::span<const Vec3>(VTU.TVert).first(n),
            std::span<const std::int32_t>(VTU.TTris).first(static_cast<std::size_t>(VTU.TrisCount)),
            std::span<const Vec2>(VTU.TUV).first(n), std::span<const Vec2>(VTU.TUV2).first(n));
}

// Adds a piece whose seam vertices already exist here. Entry j of dropped pairs with entry j of
// replacements, and if a vertex is listed twice the first pair counts. The replacements are
// numbers in this accumulator and are written as they stand, without passing through remap.
template <bool WithUV2>
void MeshAccumulator<WithUV2>::AppendStitched(std::span<const Vec3> verts, std::span<const Vec2> uvs,
                                              std::optional<std::span<const Vec2>> uv2s,
                                              std::span<const std::int32_t> tris,
                                              std::span<const std::int32_t> dropped,
                                              std::span<const std::int32_t> replacements, Vec2 uvShift,
                                              std::vector<std::int32_t>& remap) {
    if (dropped.size() != replacements.size()) {
        throw std::out_of_range("stitching: the dropped and replacing vertex lists differ in length");
    }
    const auto listed = [&dropped](std::int32_t value) -> std::ptrdiff_t {
        for (std::size_t j = 0; j < dropped.size(); ++j) {
            if (dropped[j] == value) {
                return static_cast<std::ptrdiff_t>(j);
            }
        }
        return -1;
    };
    // The -1 marks a dropped vertex. The table is handed back to the caller, and AddMeshStitchMVC
    // uses it to translate the connection lists.
    remap.assign(verts.size(), -1);
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        if (listed(at) >= 0) {
            continue;
        }
        const Vec2 uv = uvs[detail::CheckedIndex(at, uvs.size())] + uvShift;
        const Vec2 uv2 = uv2s.has_value() ? (*uv2s)[detail::CheckedIndex(at, uv2s->size())] : Vec2();
        remap[i] = AppendVertex(verts[i], uv, uv2);
    }
    // With 10 vertices held, 4 incoming, dropped {0, 1} and replacements {7, 8}, vertices 2 and 3
    // become 10 and 11, so the triangle 0, 2, 1 is stored as 7, 10, 8.
    for (const std::int32_t t : tris) {
        const std::ptrdiff_t j = listed(t);
        AppendIndex(j >= 0 ? replacements[static_cast<std::size_t>(j)]
                           : remap[detail::CheckedIndex(t, remap.size())]);
    }
}

template <bool WithUV2>
void MeshAccumulator<WithUV2>::AddMeshStitch(const MeshAccumulator& VTU,
                                             std::span<const std::int32_t> ConnToBeOverwritten,
                                             std::span<const std::int32_t> OverwiteVNo) requires WithUV2 {
    const auto n = static_cast<std::size_t>(VTU.VertCount);
    std::vector<std::int32_t> remap;
    AppendStitched(std::span<const Vec3>(VTU.TVert).first(n), std::span<const Vec2>(VTU.TUV).first(n),
                   std::span<const Vec2>(VTU.TUV2).first(n),
                   std::span<const std::int32_t>(VTU.TTris).first(static_cast<std::size_t>(VTU.TrisCount)),
                   ConnToBeOverwritten, OverwiteVNo, Vec2(), remap);
}

template <bool WithUV2>
M3eshVariblesCls
MeshAccumulator<WithUV2>::GetModifiedMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg,
                                           std::optional<std::span<const std::int32_t>> AdjVerts,
                                           float AdjX) const requires WithUV2 {
    const auto n = static_cast<std::size_t>(VertCount);
    std::vector<Vec3> verts(TVert.begin(), TVert.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<Vec2> uvs(TUV.begin(), TUV.begin() + static_cast<std::ptrdiff_t>(n));
    // Stretching happens in the template's own frame, before any turn. The UV density is measured on
    // vertices 0 and 1, so it keeps the texture scale only for uniform planar mappings along +x.
    const Vec2 du = TUV.at(0) - TUV.at(1);
    const float worldDistance = Vec3::Distance(TVert.at(0), TVert.at(1));
    // UV length per world unit: a UV distance of 0.5 over a world distance of 2 gives 0.25, so an
    // AdjX of 1 moves u by 0.25. Coinciding vertices would divide by zero and use 1 instead.
    const float density = worldDistance > 0.0f ? std::sqrt(du.x * du.x + du.y * du.y) / worldDistance : 1.0f;
    if (AdjVerts.has_value()) {
        // One cursor walks the list alongside the vertices, which is why the list must ascend:
        // with {5, 2}, vertex 5 is moved, but 2 has already gone by and is not.
        std::size_t j = 0;
        for (std::size_t v = 0; v < n; ++v) {
            if (j < AdjVerts->size() && static_cast<std::int32_t>(v) == (*AdjVerts)[j]) {
                verts[v].x += AdjX;
                uvs[v].x += density * AdjX;
                ++j;
            }
        }
    }
    TransformInPlace<true>(verts, OffsetV, XRotDeg, ZRotDeg, YRotDeg);
    M3eshVariblesCls result;
    result.SetVariables(verts,
                        std::span<const std::int32_t>(TTris).first(static_cast<std::size_t>(TrisCount)), uvs,
                        std::span<const Vec2>(TUV2).first(n));
    return result;
}

template <bool WithUV2>
MeshAccumulator<WithUV2> MeshAccumulator<WithUV2>::GetModifiedMeshVTU(Vec3 OffsetV, float XRotDeg,
                                                                      float ZRotDeg,
                                                                      float YRotDeg) const requires WithUV2 {
    // Turns -90 into 270, while -450 becomes -90 and stays negative.
    const auto wrap = [](float degrees) {
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    };
    const auto n = static_cast<std::size_t>(VertCount);
    std::vector<Vec3> verts(TVert.begin(), TVert.begin() + static_cast<std::ptrdiff_t>(n));
    TransformInPlace<true>(verts, OffsetV, wrap(XRotDeg), wrap(ZRotDeg), wrap(YRotDeg));
    // Needs at least one vertex here, since the constructor refuses a capacity of 0.
    MeshAccumulator result(VertCount);
    result.AddMesh(verts, std::span<const std::int32_t>(TTris).first(static_cast<std::size_t>(TrisCount)),
                   std::span<const Vec2>(TUV).first(n), std::span<const Vec2>(TUV2).first(n));
    return result;
}

template <bool WithUV2>
M3eshVariblesCls MeshAccumulator<WithUV2>::Mirrored(int negatedAxis) const requires WithUV2 {
    const auto n = static_cast<std::size_t>(VertCount);
    std::vector<Vec3> verts(TVert.begin(), TVert.begin() + static_cast<std::ptrdiff_t>(n));
    for (Vec3& v : verts) {
        v[negatedAxis] = -v[negatedAxis];
    }
    // Negating one coordinate turns the faces inside out, so the triangles go through
    // MirroredTriangles instead of being copied like the UVs.
    const auto tris =
        MirroredTriangles(std::span<const std::int32_t>(TTris).first(static_cast<std::size_t>(TrisCount)));
    M3eshVariblesCls result;
    result.SetVariables(verts, tris, std::span<const Vec2>(TUV).first(n),
                        std::span<const Vec2>(TUV2).first(n));
    return result;
}

template <bool WithUV2>
M3eshVariblesCls MeshAccumulator<WithUV2>::GetMirroredMeshXX() const requires WithUV2 {
    // Negates z; x and y stay.
    return Mirrored(2);
}

template <bool WithUV2>
M3eshVariblesCls MeshAccumulator<WithUV2>::GetMirroredMeshZZ() const requires WithUV2 {
    // Negates x; y and z stay.
    return Mirrored(0);
}

// The member definitions above are visible only in this source file, so other files can link to
// just these two variants. The members with a requires clause are instantiated only where it
// holds.
template class MeshAccumulator<false>;
template class MeshAccumulator<true>;

} // namespace tw

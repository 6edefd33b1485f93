/*
 * Fills mesh records from caller arrays or from an accumulator, and derives moved or mirrored
 * copies from them. Both ways of filling cut the UV channels to the vertex count through FirstOf.
 * The derived copies leave the source record untouched and share their vertex and index work with
 * TransformInPlace and MirroredTriangles.
 */
#include "geometry/mesh/MeshRecords.h"

#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshTransforms.h"

#include <stdexcept>

namespace tw {

namespace {
// The first count entries of a channel, which must hold at least that many: one per vertex.
template <class T> std::vector<T> FirstOf(std::span<const T> source, std::size_t count) {
    // Must come before the copy, because forming an iterator beyond the end of the span is
    // undefined.
    if (source.size() < count) {
        throw std::out_of_range("mesh record: a channel holds fewer entries than the vertices");
    }
    return std::vector<T>(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(count));
}
} // namespace

template <bool WithUV2>
void MeshRecord<WithUV2>::SetVariables(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                                       std::span<const Vec2> UVV) requires(!WithUV2) {
    Verts.assign(V3s.begin(), V3s.end());
    UVs = FirstOf(UVV, V3s.size());
    Tris.assign(Trs.begin(), Trs.end());
}

template <bool WithUV2>
void MeshRecord<WithUV2>::SetVariables(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                                       std::span<const Vec2> UVV,
                                       const std::optional<std::span<const Vec2>>& UV2V) requires WithUV2 {
    Verts.assign(V3s.begin(), V3s.end());
    UVs = FirstOf(UVV, V3s.size());
    if (UV2V.has_value()) {
        UV2s = FirstOf(*UV2V, V3s.size());
    }
    Tris.assign(Trs.begin(), Trs.end());
}

template <bool WithUV2>
void MeshRecord<WithUV2>::SetVariablesViaVTU(const MeshAccumulator<true>& VTU) requires WithUV2 {
    // The accumulator's arrays may be longer than their used part, so its counters decide how much
    // is copied. TrisCount counts single indices, not triangles.
    const auto n = static_cast<std::size_t>(VTU.VertCount);
    Verts = FirstOf(std::span<const Vec3>(VTU.TVert), n);
    UVs = FirstOf(std::span<const Vec2>(VTU.TUV), n);
    // With no second UVs in the accumulator UV2s stays as it was, so a fresh record keeps it
    // absent instead of getting an empty list.
    if (!VTU.TUV2.empty()) {
        UV2s = FirstOf(std::span<const Vec2>(VTU.TUV2), n);
    }
    Tris = FirstOf(std::span<const std::int32_t>(VTU.TTris), static_cast<std::size_t>(VTU.TrisCount));
}

template <bool WithUV2>
MeshRecord<WithUV2> MeshRecord<WithUV2>::GetModifiedMeshV(Vec3 OffsetV, float XRotDeg, float ZRotDeg,
                                                          float YRotDeg) const {
    std::vector<Vec3> verts = Verts;
    TransformInPlace<WithUV2>(verts, OffsetV, XRotDeg, ZRotDeg, YRotDeg);
    MeshRecord result;
    result.Verts = std::move(verts);
    result.UVs = UVs;
    result.UV2s = UV2s;
    result.Tris = Tris;
    return result;
}

template <bool WithUV2> MeshRecord<WithUV2> MeshRecord<WithUV2>::GetMirroredMeshXX() const {
    MeshRecord result = *this;
    for (Vec3& v : result.Verts) {
        v.z = -v.z;
    }
    result.Tris = MirroredTriangles(Tris);
    return result;
}

template <bool WithUV2> MeshRecord<WithUV2> MeshRecord<WithUV2>::GetMirroredMeshZZ() const {
    MeshRecord result = *this;
    for (Vec3& v : result.Verts) {
        v.x = -v.x;
    }
    // Negating one coordinate reverses the winding, which the index swap undoes. The triangle
    // (0,0,0), (1,0,0), (0,1,0) faces +z; with x negated its cross product points to -z, and
    // swapping the last two corners turns it back to +z.
    result.Tris = MirroredTriangles(Tris);
    return result;
}

// The member definitions live in this source file, so both variants are instantiated here; the
// requires clauses leave out the overloads that a variant does not have.
template class MeshRecord<false>;
template class MeshRecord<true>;

} // namespace tw

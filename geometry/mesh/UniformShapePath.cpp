/*
 * Turns a grid of rings into separate mesh parts, one strip per ring edge and then the optional
 * caps, last ring first, and combines them into one mesh. AppendEdgyParts does the work, and
 * ExtrudedPathUniformShapeEdgy only adds the combining step. Caps go through a borrowed
 * triangulator, and a cap that yields no mesh is left out.
 */
#include "geometry/mesh/UniformShapePath.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/Triangulator.h"
#include "geometry/mesh/MeshCombine.h"

#include <algorithm>
#include <optional>

namespace tw {

namespace {

template <class V> std::optional<Mesh> RingCap(const std::vector<Vec3>& ring, Vec3 normal) {
    // Sized from the ring's vertex count, like every polygon the triangulator meshes.
    const auto m = static_cast<std::int64_t>(ring.size());
    // Grows with the ring: 4 vertices stay at 100, while 40 vertices need 3 * 40 + 6 = 126.
    const std::int64_t capacity = std::max<std::int64_t>(100, 3 * m + 6);
    const LentTriangulator<V> lent(capacity, std::max<std::int64_t>(200, capacity));
    PseudoMeshTriangulator<V>& triangulator = *lent;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Vec3 a = ring[k];
        const Vec3 b = ring[(k + 1) % ring.size()];
        // Each edge goes into both stores, and the modulo adds the closing edge from the last
        // vertex to the first.
        triangulator.BorderEdges->InsertALine(a, b);
        triangulator.DCL.InsertALine(a, b);
    }
    triangulator.StandardNormalForTriangle = normal;
    for (const Vec3 p : ring) {
        triangulator.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
    }
    return triangulator.CreateMeshFromData(false, 1.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace

template <class V>
Mesh UniformShapePath<V>::ExtrudedPathUniformShapeEdgy(const RingGrid& MA, bool WithEndCaps,
                                                       bool NoStartEndCap) {
    std::vector<Mesh> parts;
    AppendEdgyParts(MA, WithEndCaps, NoStartEndCap, parts);
    return CombineParts(parts);
}

template <class V>
void UniformShapePath<V>::AppendEdgyParts(const RingGrid& MA, bool WithEndCaps, bool NoStartEndCap,
                                          std::vector<Mesh>& parts) {
    const std::size_t rings = MA.size();
    const std::size_t m = rings == 0 ? 0 : MA.front().size();
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t next = (k + 1) % m;
        std::vector<Vec3> verts;
        for (std::size_t i = 0; i < rings; ++i) {
            // Vertices 2i and 2i + 1 are the edge's two ends on ring i. A ring shorter than the
            // first makes at() throw.
            verts.push_back(MA[i].at(k));
            verts.push_back(MA[i].at(next));
        }
        std::vector<std::int32_t> tris;
        for (std::size_t i = 0; i + 1 < rings; ++i) {
            const auto b = static_cast<std::int32_t>(2 * i);
            // The quad between rings i and i + 1 is split along b to b + 3, and both triangles
            // wind the same way.
            tris.insert(tris.end(), {b, b + 3, b + 1, b, b + 2, b + 3});
        }
        parts.push_back(PartMesh(std::move(verts), tris));
    }
    if (WithEndCaps && rings > 0 && m >= 3) {
        const std::vector<Vec3>& last = MA.back();
        // The normal comes from the first three vertices, so these must not lie on one line. The
        // first ring's cap swaps the sign of one factor, which makes it face the opposite way.
        if (auto cap = RingCap<V>(last, Vec3::Cross(last[2] - last[0], last[1] - last[0]))) {
            parts.push_back(std::move(*cap));
        }
        if (!NoStartEndCap) {
            const std::vector<Vec3>& first = MA.front();
            if (auto cap = RingCap<V>(first, Vec3::Cross(first[2] - first[0], first[0] - first[1]))) {
                parts.push_back(std::move(*cap));
            }
        }
    }
}

template struct UniformShapePath<KernelVariant1>;
template struct UniformShapePath<KernelVariant2>;
template struct UniformShapePath<KernelVariant3>;

} // namespace tw

/*
 * Builds slabs as one triangle set out of a front face, a back face and a side strip. The builders
 * share one path: the polygon mesher yields the front, ProjectMeshAtBack derives the back, a Strip
 * collects the side vertices in pairs, and Assemble appends the three parts. This needs the front
 * mesh to hold the outline points as its first vertices, in outline order, and the back to keep
 * that numbering. The builders differ in placement, in how corners share vertices and in the side
 * UVs.
 */
#include "geometry/mesh/SlabExtrusions.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/FrontFace.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/PolygonWithHoles.h"
#include "geometry/mesh/SectionPlacement.h"
#include "geometry/mesh/Sweeps.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

const std::vector<Vec2> kZeroUV2{Vec2()};
const std::vector<std::int32_t> kOneLoop{0};

// Side vertices come in pairs: the front vertex at an even index, its back partner right after it.
// The vertex and UV arrays grow together, so one index fits them all.
struct Strip {
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uv2s;
    std::vector<std::int32_t> tris;

    std::int32_t AddPair(const Mesh& front, const Mesh& back, std::size_t v, Vec2 uvFront, Vec2 uvBack) {
        const auto first = static_cast<std::int32_t>(verts.size());
        verts.push_back(front.vertices()[v]);
        verts.push_back(back.vertices()[v]);
        uvs.insert(uvs.end(), {uvFront, uvBack});
        // A front without a second UV channel still adds an entry, which keeps uv2s as long as
        // verts.
        const Vec2 uv2 = front.uv2().empty() ? Vec2() : front.uv2()[v];
        uv2s.insert(uv2s.end(), {uv2, uv2});
        return first;
    }
};

void AppendMesh(V3ertTrisUVComb& acc, const Mesh& mesh) {
    const std::vector<std::int32_t> tris(mesh.triangles().begin(), mesh.triangles().end());
    std::optional<std::span<const Vec2>> uv2;
    if (!mesh.uv2().empty()) {
        uv2 = std::span<const Vec2>(mesh.uv2());
    }
    acc.AddMesh(mesh.vertices(), tris, mesh.uv(), uv2);
}

V3ertTrisUVComb Assemble(const Mesh& front, const Mesh& back, const Strip& sides) {
    // The lower bound keeps the argument at 1 when the front has no vertices.
    V3ertTrisUVComb acc(std::max<std::int32_t>(1, static_cast<std::int32_t>(16 * front.vertexCount())));
    AppendMesh(acc, front);
    AppendMesh(acc, back);
    acc.AddMesh(sides.verts, sides.tris, sides.uvs, std::span<const Vec2>(sides.uv2s));
    return acc;
}

} // namespace

// Vertex order is kept, so back vertex v is front vertex v moved by the full, unnormalized Dir;
// the side strips pair both meshes by that index. Exchanging the last two corners, (0, 1, 2) to
// (0, 2, 1), reverses the winding.
template <class V>
Mesh SlabExtrusions<V>::ProjectMeshAtBack(const Mesh& FrontMesh, Vec3 Dir) requires(V::Index == 3) {
    std::vector<Vec3> verts = FrontMesh.vertices();
    for (Vec3& v : verts) {
        v = v + Dir;
    }
    std::vector<std::uint32_t> tris = FrontMesh.triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::swap(tris[i + 1], tris[i + 2]);
    }
    Mesh back;
    back.SetVertices(std::move(verts));
    back.SetUV(FrontMesh.uv());
    back.SetUV2(FrontMesh.uv2());
    back.SetTriangles(std::move(tris));
    return back;
}

// Lays down one base pair for each outline vertex first, so vertex v owns side indices 2v and 2v +
// 1, and then adds one quad for each step along the loops.
template <class V>
V3ertTrisUVComb
SlabExtrusions<V>::ExtrudeEdgeSimple(std::span<const Vec3> V3s, Vec3 Dir, Vec2 UVPt, Vec2 EndCoverUVPt,
                                     std::optional<std::span<const std::int32_t>> SGS,
                                     std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                     float XOffset, float YOffset, bool /*WithFace*/,
                                     bool /*WithSides*/) requires(V::Index == 3) {
    const std::span<const std::int32_t> starts =
        SGS.has_value() ? *SGS : std::span<const std::int32_t>(kOneLoop);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const Mesh front = PolygonMesher<V>::CrMPolygonViaEdgeV2(
        V3s, Vec3::Normalize(Dir), starts, static_cast<std::int32_t>(starts.size()), EndCoverUVPt,
        UVUnitLength, uv2, XOffset, YOffset, 0);
    const Mesh back = ProjectMeshAtBack(front, -Dir);
    Strip sides;
    for (std::size_t v = 0; v < V3s.size(); ++v) {
        sides.AddPair(front, back, v, front.uv()[v], front.uv()[v]);
    }
    E3dgeVertsWithSS outline;
    outline.InsertEdgeWithSubGroups(V3s, static_cast<std::int32_t>(starts.size()), starts, UVPt);
    outline.ResetBeforeIter();
    for (std::size_t step = 0; step < V3s.size(); ++step) {
        const std::int32_t v = outline.GetCurrItemThenInc();
        const std::int32_t n = outline.ForwV3No(v);
        const double corner = outline.AngOnThisPt(n);
        // By default the quad ends on the base pair where the following quad starts, so the two
        // share it. The limits are 135 and 225 degrees in radians; the negated test sends NaN to
        // the hard case too. A square has four hard corners, hence 4 base pairs and 4 extra ones,
        // 16 side vertices.
        std::int32_t end = 2 * n;
        if (!(corner > 2.3561945 && corner < 3.926991)) {
            // A hard corner: the quad ends on a pair of its own.
            end = sides.AddPair(front, back, static_cast<std::size_t>(n),
                                front.uv()[static_cast<std::size_t>(n)],
                                front.uv()[static_cast<std::size_t>(n)]);
        }
        const std::int32_t f = 2 * v;
        const std::int32_t b = 2 * v + 1;
        sides.tris.insert(sides.tris.end(), {f, b, end + 1, f, end + 1, end});
    }
    return Assemble(front, back, sides);
}

// Here a corner shares one pair whatever its angle, so a square has only 8 side vertices.
template <class V>
V3ertTrisUVComb SlabExtrusions<V>::ExtrudePathForFloor(std::span<const Vec3> CrSect, const PosDirRot& PathPDR,
                                                       float Thickness, Vec2 /*UVPt*/, Vec2 EndCoverUVPt,
                                                       std::optional<std::span<const std::int32_t>> SGS,
                                                       std::optional<std::span<const Vec2>> UV2Pt,
                                                       float UVUnitLength, float XOffset, float YOffset,
                                                       bool /*WithFace*/,
                                                       bool /*WithSides*/) requires(V::Index == 3) {
    const std::span<const std::int32_t> starts =
        SGS.has_value() ? *SGS : std::span<const std::int32_t>(kOneLoop);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const Mesh front =
        PlacedFrontFace<V>(CrSect, PathPDR, starts, EndCoverUVPt, uv2, UVUnitLength, XOffset, YOffset);
    // Direction is normalized first, so its length does not affect the thickness.
    const Mesh back = ProjectMeshAtBack(front, Vec3::Normalize(PathPDR.Direction) * Thickness);
    const std::vector<std::int32_t> next = Sweeps<KernelVariant3>::LoopNext(CrSect.size(), starts);
    Strip sides;
    for (std::size_t h = 0; h < CrSect.size(); ++h) {
        sides.AddPair(front, back, h, front.uv()[h], front.uv()[h]);
    }
    // next leads a loop's last vertex back to its first, which yields the closing quad: for a
    // square, h = 3 gives a = 6, b = 0 and the triangles (6, 7, 1) and (6, 1, 0).
    for (std::size_t h = 0; h < CrSect.size(); ++h) {
        const auto a = static_cast<std::int32_t>(2 * h);
        const std::int32_t b = 2 * next[h];
        sides.tris.insert(sides.tris.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return Assemble(front, back, sides);
}

// The geometry is built as in ExtrudePathForFloor; only the side UVs differ. UVUnitLength acts on
// the two faces and does not scale the sides.
template <class V>
V3ertTrisUVComb SlabExtrusions<V>::ExtrudePathForColumn(
    std::span<const Vec3> CrSect, const PosDirRot& PathPDR, float Thickness, Vec2 /*UVPt*/, Vec2 EndCoverUVPt,
    std::optional<std::span<const std::int32_t>> SGS, std::optional<std::span<const Vec2>> UV2Pt,
    float UVUnitLength, float XOffset, float YOffset, bool /*WithFace*/,
    bool /*WithSides*/) requires(V::Index == 3) {
    const std::span<const std::int32_t> starts =
        SGS.has_value() ? *SGS : std::span<const std::int32_t>(kOneLoop);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const Mesh front =
        PlacedFrontFace<V>(CrSect, PathPDR, starts, EndCoverUVPt, uv2, UVUnitLength, XOffset, YOffset);
    const Mesh back = ProjectMeshAtBack(front, Vec3::Normalize(PathPDR.Direction) * Thickness);
    // Each loop closes on itself; u runs on along the whole array in world units.
    const std::vector<std::int32_t> next = Sweeps<KernelVariant3>::LoopNext(CrSect.size(), starts);
    Strip sides;
    float u = XOffset;
    for (std::size_t h = 0; h < CrSect.size(); ++h) {
        // A square with sides of 2 and XOffset 0 gets u = 0, 2, 4 and 6. With several loops, the
        // distance from one loop's last vertex to the next loop's first is added as well.
        if (h > 0) {
            u = u + Vec3::Distance(front.vertices()[h - 1], front.vertices()[h]);
        }
        sides.AddPair(front, back, h, Vec2(u, YOffset), Vec2(u, YOffset + Thickness));
    }
    for (std::size_t h = 0; h < CrSect.size(); ++h) {
        const auto a = static_cast<std::int32_t>(2 * h);
        const std::int32_t b = 2 * next[h];
        sides.tris.insert(sides.tris.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return Assemble(front, back, sides);
}

// The member definitions are in this source file, so the variant that callers link against is
// instantiated here.
template struct SlabExtrusions<KernelVariant3>;

} // namespace tw

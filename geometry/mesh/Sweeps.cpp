/*
 * Sweeps a section along a path of poses and closes both ends with caps. Rings places the section
 * on every pose, MakeCaps meshes the first and last ring, and the sides join neighbouring rings
 * with quads. Everything is gathered in a Layout and handed to the accumulator at once. The sweeps
 * differ in whether side quads share vertices, and in the third variant border strips are added.
 * LoopNext and ReversedStarts supply the loop bookkeeping that keeps holes separate from the
 * outline.
 */
#include "geometry/mesh/Sweeps.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/BorderStrips.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SectionPlacement.h"

#include <array>
#include <stdexcept>

namespace tw {

namespace {

// The section placed on every pose: rings[m][u] = P(m, u).
template <class V>
std::vector<std::vector<Vec3>> Rings(std::span<const Vec3> section, std::span<const PosDirRotRef> path) {
    // This check has to come first, because the code after it calls front() and back() on the
    // rings and on the path.
    if (path.empty()) {
        throw std::out_of_range("sweep: the path holds no pose");
    }
    std::vector<std::vector<Vec3>> rings;
    for (const PosDirRotRef& pose : path) {
        std::vector<Vec3> ring;
        for (const Vec3 v : section) {
            ring.push_back(SectionPlacement<V>::MoveRotateV3(v, *pose));
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Vertices, triangles and channels laid out part after part, each part's triangles offset by the
// vertices before it; handed to the accumulator in one append.
struct Layout {
    std::vector<Vec3> verts;
    std::vector<std::int32_t> tris;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uv2s;

    void Append(std::span<const Vec3> v, std::span<const std::int32_t> t, std::span<const Vec2> uv,
                std::span<const Vec2> uv2) {
        // The base is taken before the vertices go in, otherwise the part's triangles would point
        // past its own vertices. uv and uv2 must be as long as v, since one index addresses all
        // channels.
        const auto base = static_cast<std::int32_t>(verts.size());
        verts.insert(verts.end(), v.begin(), v.end());
        uvs.insert(uvs.end(), uv.begin(), uv.end());
        uv2s.insert(uv2s.end(), uv2.begin(), uv2.end());
        for (const std::int32_t index : t) {
            tris.push_back(index + base);
        }
    }
    void AppendMesh(const Mesh& mesh) {
        std::vector<std::int32_t> t(mesh.triangles().begin(), mesh.triangles().end());
        std::vector<Vec2> uv2 = mesh.uv2();
        // A mesh without a second UV channel is padded here, so the parts appended later stay
        // aligned with their vertices.
        uv2.resize(mesh.vertexCount());
        Append(mesh.vertices(), t, mesh.uv(), uv2);
    }
    void AppendStrips(const R3etClVertTris& strips) {
        Append(strips.TVert, strips.TTris, strips.UVs, strips.UV2s);
    }
};

template <class V>
Mesh Cap(std::span<const Vec3> points, Vec3 normal, std::span<const std::int32_t> starts, Vec2 coverUV,
         float uvUnitLength, std::span<const Vec2> uv2, float xOffset, float yOffset) {
    // The second variant meshes a single loop starting at 0 and ignores the loop, scale and offset
    // arguments; the third passes them all on.
    if constexpr (V::Index == 2) {
        (void)starts;
        (void)uvUnitLength;
        (void)uv2;
        (void)xOffset;
        (void)yOffset;
        const std::vector<std::int32_t> one{0};
        return PolygonMesher<V>::CrMPolygonViaEdgeV2(points, normal, one, 1, coverUV, 1.0f);
    } else {
        return PolygonMesher<V>::CrMPolygonViaEdgeV2(points, normal, starts,
                                                     static_cast<std::int32_t>(starts.size()), coverUV,
                                                     uvUnitLength, uv2, xOffset, yOffset, 0);
    }
}

const std::vector<Vec2> kZeroUV2{Vec2()};

// The sides of a sweep: for each section edge a strip of quads along the path, with two vertices
// per ring (each edge unwelded from its neighbours), all at one UV.
Layout SideStrips(const std::vector<std::vector<Vec3>>& rings, std::span<const std::int32_t> next, Vec2 uv) {
    const std::size_t m = rings.size();
    const std::size_t n = next.size();
    Layout layout;
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t k = 0; k < m; ++k) {
            layout.verts.push_back(rings[k][u]);
            layout.verts.push_back(rings[k][static_cast<std::size_t>(next[u])]);
        }
    }
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t k = 0; k + 1 < m; ++k) {
            // Vertex 2 * (u * m + k) is section point u on ring k, the one after it is the point's
            // successor on the same ring, and + 2 and + 3 are the same two on the next ring. With
            // m = 2, edge u = 1 starts at 4 and gives (4, 7, 5) and (4, 6, 7). A path of one pose
            // gives no side quads.
            const auto a = static_cast<std::int32_t>(2 * (u * m + k));
            layout.tris.insert(layout.tris.end(), {a, a + 3, a + 1, a, a + 2, a + 3});
        }
    }
    layout.uvs.assign(layout.verts.size(), uv);
    layout.uv2s.assign(layout.verts.size(), Vec2());
    return layout;
}

} // namespace

// Maps each point to its successor within its own loop. For count = 7 and starts {0, 4} the result
// is 1, 2, 3, 0, 5, 6, 4. starts must be ascending and begin at 0, since points before the first
// start are not linked.
template <class V>
std::vector<std::int32_t> Sweeps<V>::LoopNext(std::size_t count, std::span<const std::int32_t> starts) {
    std::vector<std::int32_t> next(count);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::int32_t first = starts[k];
        const std::int32_t last =
            (k + 1 < starts.size() ? starts[k + 1] : static_cast<std::int32_t>(count)) - 1;
        for (std::int32_t v = first; v <= last; ++v) {
            next[static_cast<std::size_t>(v)] = v == last ? first : v + 1;
        }
    }
    return next;
}

// Gives the loop starts that fit the same points read backwards, where the loops come in opposite
// order too. For count = 9 and starts {0, 4, 7}, the loops of 4, 3 and 2 points become loops of 2,
// 3 and 4, so the result is {0, 2, 5}. The first start is taken to be 0.
template <class V>
std::vector<std::int32_t> Sweeps<V>::ReversedStarts(std::size_t count, std::span<const std::int32_t> starts) {
    std::vector<std::int32_t> reversed{0};
    for (std::size_t k = 1; k < starts.size(); ++k) {
        reversed.push_back(static_cast<std::int32_t>(count) - starts[starts.size() - k]);
    }
    return reversed;
}

namespace {

// The part of the sweep that both forms share: caps on the first and last ring (the start cap in
// section order facing back along the first Direction, the end cap in reverse order facing along
// the last), as meshes of the polygon mesher.
template <class V> struct SweepCaps {
    // Points and loop starts are kept beside the meshes because the third variant draws the cap
    // borders from them.
    std::vector<Vec3> start;
    std::vector<Vec3> end;
    std::vector<std::int32_t> startLoops;
    std::vector<std::int32_t> endLoops;
    Mesh startMesh;
    Mesh endMesh;
};

// The end cap has offsets of its own so that a caller can texture it differently from the start
// cap. The rings must not be empty, which Rings ensures.
template <class V>
SweepCaps<V> MakeCaps(const std::vector<std::vector<Vec3>>& rings, std::span<const PosDirRotRef> path,
                      std::span<const std::int32_t> starts, Vec2 coverUV, float uvUnitLength,
                      std::span<const Vec2> uv2, float xOffset, float yOffset, float endXOffset,
                      float endYOffset) {
    SweepCaps<V> caps;
    const std::size_t n = rings.front().size();
    // The caps are taken from the rings themselves, so they close the solid for every first roll
    // and every last Direction, vertical ones included.
    caps.start = rings.front();
    // Reading the ring backwards turns the outline over to suit the opposite normal; the loop
    // starts have to be converted to match.
    caps.end.assign(rings.back().rbegin(), rings.back().rend());
    caps.startLoops.assign(starts.begin(), starts.end());
    caps.endLoops = Sweeps<V>::ReversedStarts(n, starts);
    caps.startMesh = Cap<V>(caps.start, -path.front()->Direction, caps.startLoops, coverUV, uvUnitLength, uv2,
                            xOffset, yOffset);
    caps.endMesh = Cap<V>(caps.end, path.back()->Direction, caps.endLoops, coverUV, uvUnitLength, uv2,
                          endXOffset, endYOffset);
    return caps;
}

} // namespace

// Treats the section as one loop without holes, adds no borders and passes on no second UV
// channel. The parts are appended as sides, start cap, end cap.
template <class V>
VertTrisUVComb Sweeps<V>::ExtrudePath(std::span<const Vec3> CrSect, std::span<const PosDirRotRef> PathPDR,
                                      Vec2 UVPt, Vec2 EndCoverUVPt) requires(V::Index == 2) {
    const std::size_t n = CrSect.size();
    const std::vector<std::int32_t> one{0};
    const std::vector<std::int32_t> next = LoopNext(n, one);
    const auto rings = Rings<V>(CrSect, PathPDR);
    const SweepCaps<V> caps = MakeCaps<V>(rings, PathPDR, one, EndCoverUVPt, 1.0f, kZeroUV2, 0, 0, 0, 0);
    Layout layout = SideStrips(rings, next, UVPt);
    layout.AppendMesh(caps.startMesh);
    layout.AppendMesh(caps.endMesh);
    VertTrisUVComb result(static_cast<std::int32_t>(layout.verts.size()) + 10);
    result.AddMesh(layout.verts, layout.tris, layout.uvs);
    return result;
}

template <class V>
V3ertTrisUVComb
Sweeps<V>::ExtrudePath(std::span<const Vec3> CrSect, std::span<const PosDirRotRef> PathPDR, Vec2 UVPt,
                       Vec2 EndCoverUVPt, std::optional<std::span<const std::int32_t>> SGS,
                       std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength, float XOffset,
                       float YOffset, bool /*WithFace*/, bool /*WithSides*/) requires(V::Index == 3) {
    const std::size_t n = CrSect.size();
    const std::size_t m = PathPDR.size();
    // The default lives in the function's scope because starts may be a span over it until the
    // end.
    const std::vector<std::int32_t> one{0};
    const std::span<const std::int32_t> starts = SGS.has_value() ? *SGS : std::span<const std::int32_t>(one);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const std::vector<std::int32_t> next = LoopNext(n, starts);
    const auto rings = Rings<V>(CrSect, PathPDR);
    const SweepCaps<V> caps = MakeCaps<V>(rings, PathPDR, starts, EndCoverUVPt, UVUnitLength, uv2, XOffset,
                                          YOffset, XOffset, YOffset);
    Layout layout = SideStrips(rings, next, UVPt);
    layout.AppendMesh(caps.startMesh);
    layout.AppendMesh(caps.endMesh);
    // Side borders run along the path only: the quad's edges across the path are excluded.
    static constexpr std::array<bool, 4> alongThePath{false, true, false, true};
    // Each side quad gets its own border call with its own normal, so a section of 4 points on 3
    // poses makes 8 calls. k + 1 < m, unlike k < m - 1, cannot wrap around for an unsigned m of 0.
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t k = 0; k + 1 < m; ++k) {
            const std::size_t w = static_cast<std::size_t>(next[u]);
            const std::vector<Vec3> quad{rings[k][u], rings[k + 1][u], rings[k + 1][w], rings[k][w]};
            layout.AppendStrips(BorderStrips<V>::BorderForEntireEdge(
                quad, V::Math::GetNormalOfPolygonV2(quad), std::span<const bool>(alongThePath), std::nullopt,
                UVPt.x, UVPt.y));
        }
    }
    layout.AppendStrips(BorderStrips<V>::BorderForEntireEdge(
        caps.start, V::Math::GetNormalOfPolygonV2(caps.start), std::nullopt,
        std::span<const std::int32_t>(caps.startLoops), UVPt.x, UVPt.y));
    layout.AppendStrips(
        BorderStrips<V>::BorderForEntireEdge(caps.end, V::Math::GetNormalOfPolygonV2(caps.end), std::nullopt,
                                             std::span<const std::int32_t>(caps.endLoops), UVPt.x, UVPt.y));
    V3ertTrisUVComb result(static_cast<std::int32_t>(layout.verts.size()) + 10);
    result.AddMesh(layout.verts, layout.tris, layout.uvs, std::span<const Vec2>(layout.uv2s));
    return result;
}

// Differs from ExtrudePath in its sides: one vertex per section point and ring, shared by all
// quads that meet there, so n * m vertices instead of 2 * n * m. Borders are drawn around the two
// caps only.
template <class V>
V3ertTrisUVComb
Sweeps<V>::ExtrudePathSmooth(std::span<const Vec3> CrSect, std::span<const PosDirRotRef> PathPDR, Vec2 UVPt,
                             Vec2 EndCoverUVPt, std::optional<std::span<const std::int32_t>> SGS,
                             std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength, float XOffset,
                             float YOffset) requires(V::Index == 3) {
    const std::size_t n = CrSect.size();
    const std::size_t m = PathPDR.size();
    const std::vector<std::int32_t> one{0};
    const std::span<const std::int32_t> starts = SGS.has_value() ? *SGS : std::span<const std::int32_t>(one);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const std::vector<std::int32_t> next = LoopNext(n, starts);
    const auto rings = Rings<V>(CrSect, PathPDR);
    // The smooth sweep's end cap gets the offsets 0; the house walls are textured to that.
    const SweepCaps<V> caps =
        MakeCaps<V>(rings, PathPDR, starts, EndCoverUVPt, UVUnitLength, uv2, XOffset, YOffset, 0.0f, 0.0f);
    Layout layout;
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t k = 0; k < m; ++k) {
            layout.verts.push_back(rings[k][u]);
        }
    }
    for (std::size_t u = 0; u < n; ++u) {
        const auto w = static_cast<std::size_t>(next[u]);
        for (std::size_t k = 0; k + 1 < m; ++k) {
            // Point u on ring k is vertex u * m + k, so + 1 steps along the path and b is the
            // neighbour in the loop. With m = 3, u = 1, next 2 and k = 0, a is 3, b is 6 and the
            // triangles are (3, 4, 7) and (3, 7, 6), wound as in SideStrips.
            const auto a = static_cast<std::int32_t>(u * m + k);
            const auto b = static_cast<std::int32_t>(w * m + k);
            layout.tris.insert(layout.tris.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    // assign replaces the whole channel, so both calls must come before the caps are appended; run
    // later, they would wipe the caps' UVs.
    layout.uvs.assign(layout.verts.size(), UVPt);
    layout.uv2s.assign(layout.verts.size(), Vec2());
    layout.AppendMesh(caps.startMesh);
    layout.AppendMesh(caps.endMesh);
    layout.AppendStrips(BorderStrips<V>::BorderForEntireEdge(
        caps.start, V::Math::GetNormalOfPolygonV2(caps.start), std::nullopt,
        std::span<const std::int32_t>(caps.startLoops), UVPt.x, UVPt.y));
    layout.AppendStrips(
        BorderStrips<V>::BorderForEntireEdge(caps.end, V::Math::GetNormalOfPolygonV2(caps.end), std::nullopt,
                                             std::span<const std::int32_t>(caps.endLoops), UVPt.x, UVPt.y));
    V3ertTrisUVComb result(static_cast<std::int32_t>(layout.verts.size()) + 10);
    result.AddMesh(layout.verts, layout.tris, layout.uvs, std::span<const Vec2>(layout.uv2s));
    return result;
}

// An explicit instantiation covers only members whose requires clause holds, so the second variant
// gets its own ExtrudePath and the third the overload with loops and offsets plus
// ExtrudePathSmooth. LoopNext and ReversedStarts exist in both.
template struct Sweeps<KernelVariant2>;
template struct Sweeps<KernelVariant3>;

} // namespace tw

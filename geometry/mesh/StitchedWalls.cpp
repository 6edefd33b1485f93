/*
 * Builds wall pieces whose open ends can be joined by vertex index. The straight slab and the
 * rounded corner lay out their vertices in fixed blocks, and triangles, UVs and the connection
 * lists in PVEP are computed from those block offsets, so a change of vertex order must be carried
 * through all of them. The strip works differently: two Row cursors advance along the rows, a
 * point collection hands out ids, and the ids become mesh indices at the end.
 */
#include "geometry/mesh/StitchedWalls.h"

#include "geometry/foundations/containers/SimpleUniqueV3Coll.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/FrontFace.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace tw {

namespace {
const std::vector<Vec2> kZeroUV2{Vec2()};
const std::vector<std::int32_t> kOneLoop{0};
constexpr Vec2 kWallUV2{409.0f, 0.0f};
} // namespace

// Vertices form three blocks: front from 0, back from count, top pairs from 2 * count. SConnF and
// EConnF must hold front indices on entry, since the back lists are derived from them entry by
// entry. Without a top strip, SConnT and EConnT keep what they held before.
template <class V>
V3ertTrisUVComb StitchedWalls<V>::ExtrudePathForStitchhWall(
    std::span<const Vec3> CrSect, const PosDirRot& PathPDR, Vec2 /*UVPt*/, Vec2 EndCoverUVPt,
    P3assVarForExtrudePathForStitchhWall& PVEP, std::optional<std::span<const std::int32_t>> SGS,
    std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength, float XOffset, float YOffset,
    std::optional<std::span<const std::int32_t>> TopCrSeV3s) requires(V::Index == 3) {
    const std::span<const std::int32_t> starts =
        SGS.has_value() ? *SGS : std::span<const std::int32_t>(kOneLoop);
    const std::span<const Vec2> uv2 = UV2Pt.has_value() ? *UV2Pt : std::span<const Vec2>(kZeroUV2);
    const Mesh front =
        PlacedFrontFace<V>(CrSect, PathPDR, starts, EndCoverUVPt, uv2, UVUnitLength, XOffset, YOffset);
    const auto count = static_cast<std::int32_t>(front.vertexCount());
    const Vec3 depth = PathPDR.Direction;
    std::vector<Vec3> verts = front.vertices();
    std::vector<Vec2> uvs = front.uv();
    std::vector<Vec2> uv2s = front.uv2();
    uv2s.resize(verts.size());
    std::vector<std::int32_t> tris(front.triangles().begin(), front.triangles().end());
    for (std::int32_t h = 0; h < count; ++h) {
        verts.push_back(front.vertices()[static_cast<std::size_t>(h)] + depth);
        uvs.push_back(uvs[static_cast<std::size_t>(h)]);
        uv2s.push_back(uv2s[static_cast<std::size_t>(h)]);
    }
    // The count is fixed beforehand because the loop appends to the array it reads. With count =
    // 8, the front triangle (0, 1, 2) gives the back triangle (8, 10, 9).
    const std::size_t frontIndices = tris.size();
    for (std::size_t i = 0; i + 2 < frontIndices; i += 3) {
        tris.insert(tris.end(), {count + tris[i], count + tris[i + 2], count + tris[i + 1]});
    }
    PVEP.SConnB.clear();
    PVEP.EConnB.clear();
    for (const std::int32_t v : PVEP.SConnF) {
        PVEP.SConnB.push_back(v + count);
    }
    for (const std::int32_t v : PVEP.EConnF) {
        PVEP.EConnB.push_back(v + count);
    }
    if (TopCrSeV3s.has_value() && !TopCrSeV3s->empty()) {
        const auto top = static_cast<std::int32_t>(TopCrSeV3s->size());
        const std::int32_t base = 2 * count;
        // The top gets its own copies and shares no vertex with the faces. at() throws on an index
        // outside the front before uvs and uv2s are read unchecked.
        for (const std::int32_t index : *TopCrSeV3s) {
            const auto at = static_cast<std::size_t>(index);
            verts.push_back(front.vertices().at(at));
            verts.push_back(front.vertices().at(at) + depth);
            uvs.insert(uvs.end(), {uvs[at], uvs[at]});
            uv2s.insert(uv2s.end(), {uv2s[at], uv2s[at]});
        }
        // With count = 8 and two listed vertices, base is 16, the triangles are (16, 17, 19) and
        // (16, 19, 18), and the end pairs are {16, 17} and {18, 19}. A single listed vertex gives
        // no quad, and both lists name the same pair.
        for (std::int32_t l = 0; l + 1 < top; ++l) {
            const std::int32_t a = base + 2 * l;
            tris.insert(tris.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
        PVEP.SConnT = std::vector<std::int32_t>{base, base + 1};
        PVEP.EConnT = std::vector<std::int32_t>{base + 2 * top - 2, base + 2 * top - 1};
    }
    V3ertTrisUVComb wall(static_cast<std::int32_t>(verts.size()) + 10);
    wall.AddMesh(verts, tris, uvs, std::span<const Vec2>(uv2s));
    return wall;
}

// Each position is a bottom vertex at an even index followed by its top vertex, H higher. With a
// arc segments, the front holds 0 to 2a + 5 (start pair, a + 1 arc pairs, end pair), the back arc
// 2a + 6 to 4a + 7, and the optional cover copies 4a + 8 to 6a + 11. For a = 2 the blocks are 0 to
// 9, 10 to 15 and 16 to 23.
template <class V>
V3ertTrisUVComb StitchedWalls<V>::CurvedCornerForStitchWall(
    P3assVarForExtrudePathForStitchhWall& PVEP, float WallHt, float WallThickness, float CornerRadius,
    float UnitLength, std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength, bool WithTopCover,
    float XOffset, float YOffset) requires(V::Index == 3) {
    const float H = WallHt;
    const float W = WallThickness;
    const float R = CornerRadius;
    const float step = V::Math::GetAngleToCreateArc(R, UnitLength);
    // The negated comparison rejects NaN as well as 0, by which the next line would divide.
    if (!(step > 0.0f)) {
        throw std::invalid_argument(
            "CurvedCornerForStitchWall: the radius and the unit length must be positive");
    }
    // Rounding up keeps each segment within the requested angle while the arc still ends on the
    // quarter turn: a step of 0.5 gives a = 4 segments of about 0.3927.
    const auto a = static_cast<std::int32_t>(std::ceil(1.5707964f / step));
    std::vector<Vec3> verts;
    const auto pair = [&verts, H](Vec3 p) {
        verts.push_back(p);
        verts.push_back(p + Vec3(0.0f, H, 0.0f));
    };
    pair({0, 0, 0});
    for (std::int32_t i = 0; i <= a; ++i) {
        const float t = static_cast<float>(i) * (1.5707964f / static_cast<float>(a));
        pair({W + R * std::sin(t), 0.0f, R * (1.0f - std::cos(t))});
    }
    pair({W + R, 0.0f, W + R});
    // The back arc has the same radius R as the front one and is that arc shifted by -W in x and
    // +W in z.
    for (std::int32_t i = 0; i <= a; ++i) {
        const float t = static_cast<float>(i) * (1.5707964f / static_cast<float>(a));
        pair({R * std::sin(t), 0.0f, W + R * (1.0f - std::cos(t))});
    }
    std::vector<std::int32_t> copied;
    // The copies go in as start corner, front and back alternating along the arc, end corner. The
    // cover triangles, the top lists and the UV copy below count on this order.
    if (WithTopCover) {
        copied.push_back(1);
        for (std::int32_t i = 0; i <= a; ++i) {
            copied.push_back(3 + 2 * i);
            copied.push_back(2 * a + 7 + 2 * i);
        }
        copied.push_back(2 * a + 5);
        for (const std::int32_t v : copied) {
            verts.push_back(verts[static_cast<std::size_t>(v)]);
        }
    }
    std::vector<std::int32_t> tris;
    for (std::int32_t i = 0; i <= a + 1; ++i) {
        tris.insert(tris.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    }
    for (std::int32_t i = 0; i < a; ++i) {
        const std::int32_t g = 2 * a + 6 + 2 * i;
        tris.insert(tris.end(), {g, g + 3, g + 1, g, g + 2, g + 3});
    }
    if (WithTopCover) {
        for (std::int32_t j = 0; j < a; ++j) {
            const std::int32_t q = 4 * a + 9 + 2 * j;
            tris.insert(tris.end(), {q, q + 1, q + 3, q, q + 3, q + 2});
        }
        // Two triangles fill what the quads leave open: in x and z, (0, 0), (0, W), (W, 0) at the
        // start and (W + R, R), (R, W + R), (W + R, W + R) at the end.
        tris.insert(tris.end(), {4 * a + 8, 4 * a + 10, 4 * a + 9, 6 * a + 9, 6 * a + 10, 6 * a + 11});
    }
    PVEP.SConnF = {0, 1};
    PVEP.EConnF = {2 * a + 4, 2 * a + 5};
    PVEP.SConnB = {2 * a + 6, 2 * a + 7};
    PVEP.EConnB = {4 * a + 6, 4 * a + 7};
    if (WithTopCover) {
        PVEP.SConnT = std::vector<std::int32_t>{4 * a + 8, 4 * a + 10};
        PVEP.EConnT = std::vector<std::int32_t>{6 * a + 11, 6 * a + 10};
    }
    std::vector<Vec2> uvs(verts.size());
    // The value -1 selects one constant UV for every vertex, taken from the first UV2Pt entry; a
    // given span must therefore not be empty.
    if (UVUnitLength == -1.0f) {
        const Vec2 constant = UV2Pt.has_value() ? UV2Pt->front() : Vec2();
        uvs.assign(verts.size(), constant);
    } else {
        const float h = H / UVUnitLength;
        float u = XOffset;
        const auto setPair = [&uvs, YOffset, h](std::int32_t bottom, float value) {
            uvs[static_cast<std::size_t>(bottom)] = Vec2(value, YOffset);
            uvs[static_cast<std::size_t>(bottom + 1)] = Vec2(value, YOffset + h);
        };
        setPair(0, u);
        std::vector<float> arcU;
        // Each step adds the bottom edge's length in UV units: W = 0.3 with a unit of 1.5 adds 0.2
        // on the first piece. arcU ends up with the a + 1 arc values and then the end pair's.
        for (std::int32_t bottom = 2; bottom <= 2 * a + 4; bottom += 2) {
            u = u + Vec3::Distance(verts[static_cast<std::size_t>(bottom)],
                                   verts[static_cast<std::size_t>(bottom - 2)]) /
                        UVUnitLength;
            setPair(bottom, u);
            arcU.push_back(u);
        }
        for (std::int32_t i = 0; i <= a; ++i) {
            // The back's last pair takes the u of the front's end pair.
            setPair(2 * a + 6 + 2 * i, i == a ? arcU.back() : arcU[static_cast<std::size_t>(i)]);
        }
        for (std::size_t c = 0; c < copied.size(); ++c) {
            uvs[static_cast<std::size_t>(4 * a + 8) + c] = uvs[static_cast<std::size_t>(copied[c])];
        }
    }
    // Every vertex of the corner carries the second UV of the walls it joins.
    const std::vector<Vec2> uv2s(verts.size(), kWallUV2);
    V3ertTrisUVComb corner(100);
    corner.AddMesh(verts, tris, uvs, std::span<const Vec2>(uv2s));
    return corner;
}

namespace {

// One row of StichVerts: the index of its current point and of its next point.
struct Row {
    // done means that next already stands on the row's final point: the last one of an open row,
    // the first one of a closed row. StichVerts joins that point after its loop.
    std::span<const Vec3> points;
    bool closed = false;
    std::size_t current = 0;
    std::size_t next = 1;
    bool done = false;

    Row(std::span<const Vec3> p, bool closeLoop) : points(p), closed(closeLoop) {
        if (points.size() < 2) {
            throw std::invalid_argument("StichVerts: a row needs two points");
        }
        // An open row of two points has its last point as next point already: it is done.
        done = !closed && points.size() == 2;
    }
    Vec3 Next() const { return points[next]; }
    // An open row of 4 points passes through next = 1, 2, 3 and is done at 3; a closed one goes on
    // to 0 and is done there.
    void MoveOn() {
        if (done) {
            return;
        }
        const std::size_t old = current;
        current = old + 1;
        if (closed && old + 2 >= points.size()) {
            next = 0;
            done = true;
        } else {
            next = old + 2;
            done = !closed && old + 3 >= points.size();
        }
    }
};

} // namespace

// Each pass takes the row whose next point comes first along the other row's current edge and
// joins it to its foot on that edge. For A at x = 0, 2, 4 and B at x = 0, 1, 4 on a parallel line,
// the first pass joins B's 1 to a foot on A, the second A's 2 to a foot on B, and the tail adds
// the ends at 4, giving 6 triangles.
template <class V>
M3eshVariblesCls StitchedWalls<V>::StichVerts(std::span<const Vec3> VA, std::span<const Vec3> VB, Vec2 UVPt,
                                              bool CloseLoop) requires(V::Index == 3) {
    SimpleUniqueV3Coll set(static_cast<std::int64_t>(2 * (VA.size() + VB.size()) + 4));
    const auto at = [&set](std::int64_t id) {
        return set.V3s.at(static_cast<std::size_t>(id));
    };
    // The Row constructors throw on fewer than two points, so they must run before VA[0] and VB[0]
    // are read.
    Row rowA(VA, CloseLoop);
    Row rowB(VB, CloseLoop);
    std::int64_t a = set.AddV3(VA[0]);
    std::int64_t b = set.AddV3(VB[0]);
    std::vector<std::int64_t> tris;
    for (int iteration = 0; iteration < 10000 && !(rowA.done && rowB.done); ++iteration) {
        const float tA = V::Math::PtLineProjDistFromSt(rowA.Next(), at(b), rowB.Next(), 1e-6);
        const float tB = V::Math::PtLineProjDistFromSt(rowB.Next(), at(a), rowA.Next(), 1e-6);
        if (rowA.done || (tB < tA && !rowB.done)) {
            const std::int64_t w =
                set.AddV3(V::Math::PtLineSegmentClosestPt(rowB.Next(), at(a), rowA.Next(), 1e-6));
            // A foot within 1e-6 of A's next point has reached it, so A moves on in the same pass.
            if (!rowA.done && Vec3::Distance(at(w), rowA.Next()) < 1e-6f) {
                rowA.MoveOn();
            }
            const std::int64_t k = set.AddV3(rowB.Next());
            rowB.MoveOn();
            tris.insert(tris.end(), {k, b, a});
            // An unchanged id means that the foot fell on a, which leaves no second triangle to
            // add.
            if (w != a) {
                tris.insert(tris.end(), {a, w, k});
                a = w;
            }
            b = k;
        } else {
            const std::int64_t e =
                set.AddV3(V::Math::PtLineSegmentClosestPt(rowA.Next(), at(b), rowB.Next(), 1e-6));
            if (!rowB.done && Vec3::Distance(at(e), rowB.Next()) < 1e-6f) {
                rowB.MoveOn();
            }
            const std::int64_t w = set.AddV3(rowA.Next());
            rowA.MoveOn();
            tris.insert(tris.end(), {a, w, e});
            if (e != b) {
                tris.insert(tris.end(), {e, b, a});
            }
            a = w;
            b = e;
        }
    }
    // The rows' current points may stop short of their end points (with CloseLoop, of their first
    // points): the strip is run on to both ends, so it covers both rows and closes a ring.
    const std::int64_t endA = set.AddV3(rowA.Next());
    const std::int64_t endB = set.AddV3(rowB.Next());
    if (endA != a) {
        tris.insert(tris.end(), {a, endA, b});
        a = endA;
    }
    if (endB != b) {
        tris.insert(tris.end(), {endB, b, a});
    }
    // Triangles that collapsed onto one point carry no surface.
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        if (tris[i] == tris[i + 1] || tris[i + 1] == tris[i + 2] || tris[i] == tris[i + 2]) {
            continue;
        }
        // The ids pass through ItemNoLoc because the indices must fit the list returned by GetV3s.
        for (std::size_t k = 0; k < 3; ++k) {
            indices.push_back(
                static_cast<std::int32_t>(set.ItemNoLoc.at(static_cast<std::size_t>(tris[i + k]))));
        }
    }
    const std::vector<Vec3> points = set.GetV3s();
    M3eshVariblesCls strip;
    strip.Verts = points;
    strip.UVs.assign(points.size(), UVPt);
    strip.Tris = std::move(indices);
    return strip;
}

template struct StitchedWalls<KernelVariant3>;

} // namespace tw

// The triangulator's output pinned bit for bit over a fixed table of outlines: every mesh vertex,
// triangle and UV, and the triangle, link and companion-link pools in their dense order, hashed per
// variant and outline kind. Work that only speeds the triangulator up must leave every hash as it is;
// a change of result shows as the kind and variant whose hash moved.

#include "geometry/graph/Triangulator.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tw {
namespace {

struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value = (value ^ ((word >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
};

using Outline2 = std::vector<std::array<float, 2>>;

// Random radii round the centre at jittered angles: concave, simple, counter-clockwise.
Outline2 Concave(int n, std::uint32_t seed) {
    Outline2 out;
    std::uint32_t state = seed * 2654435761u + 1u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < n; ++i) {
        const float jitter = next();
        const float a = 6.2831855f * (static_cast<float>(i) + 0.4f * jitter) / static_cast<float>(n);
        const float r = 0.4f + 0.6f * next();
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

Outline2 Regular(int n, float radius) {
    Outline2 out;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// An ellipse's points at increasing random angles: convex.
Outline2 Convex(int n, std::uint32_t seed) {
    Outline2 out;
    std::uint32_t state = seed * 40503u + 7u;
    float a = 0.0f;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        a += (0.3f + static_cast<float>(state >> 8) / 16777216.0f) * 6.2831855f /
             (0.8f * static_cast<float>(n));
        if (a >= 6.2f) {
            break;
        }
        out.push_back({1.3f * std::cos(a), 0.7f * std::sin(a)});
    }
    return out;
}

struct Kind {
    const char* name;
    std::vector<Outline2> outlines;
};

std::vector<Kind> Kinds() {
    Kind convex{"convex", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {3, 0}, {3, 0.5f}, {0, 0.5f}}}};
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        convex.outlines.push_back(Convex(5 + 7 * static_cast<int>(seed), seed));
    }
    const Kind bent{"L and U",
                    {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                     {{0, 0}, {0.3f, 0}, {0.3f, 1.7f}, {1.1f, 1.7f}, {1.1f, 2}, {0, 2}},
                     {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                     {{0, 0}, {0.5f, 0}, {0.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 0}, {3, 0}, {3, 2}, {0, 2}}}};
    Kind regular{"regular", {}};
    for (const int n : {3, 4, 5, 6, 8, 12, 17, 32, 51}) {
        regular.outlines.push_back(Regular(n, 0.5f + 0.05f * static_cast<float>(n)));
    }
    Kind concave{"concave", {}};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        concave.outlines.push_back(Concave(6 + static_cast<int>(seed * 37 % 45), seed));
    }
    concave.outlines.push_back(Concave(50, 7));
    return {convex, bent, regular, concave};
}

// A plane: where (u, v) lands and the normal the triangles face.
struct Frame {
    Vec3 origin;
    Vec3 u;
    Vec3 v;
    Vec3 normal;
};

std::vector<Frame> Frames() {
    const Vec3 tu = Vec3::Normalize(Vec3(1.0f, 0.3f, 0.2f));
    const Vec3 tv = Vec3::Normalize(Vec3::Cross(tu, Vec3(0.1f, 1.0f, -0.4f)));
    const Vec3 tn = Vec3::Cross(tv, tu);
    return {{Vec3::Zero(), {1, 0, 0}, {0, 0, 1}, Vec3::Up()},
            {{55.0f, 0.0f, 0.0f}, {1, 0, 0}, {0, 0, 1}, Vec3::Up()},
            {{0.3f, -1.2f, 0.7f}, tu, tv, tn},
            {{31.0f, 40.0f, 18.5f}, tu, tv, tn}};
}

// How each outline gets its triangulator: a new one, or the thread's own renewed for it.
enum class Source { New, Renewed };

template <class V>
void HashOne(Hash& h, const std::vector<Vec3>& outline, Vec3 normal, bool interior, Source source) {
    const auto n = static_cast<std::int64_t>(outline.size());
    const std::int64_t capacity = std::max<std::int64_t>(100, 3 * n + 6 + (interior ? 3 * 16 : 0));
    std::optional<PseudoMeshTriangulator<V>> made;
    std::optional<LentTriangulator<V>> lent;
    if (source == Source::New) {
        made.emplace(capacity);
        made->BorderEdges.emplace(capacity);
    } else {
        lent.emplace(capacity, capacity);
    }
    PseudoMeshTriangulator<V>& t = source == Source::New ? *made : **lent;
    t.Reset();
    t.StandardNormalForTriangle = normal;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        t.BorderEdges->InsertALine(outline[i], outline[(i + 1) % outline.size()]);
        t.DCL.InsertALine(outline[i], outline[(i + 1) % outline.size()]);
    }
    for (const Vec3 p : outline) {
        h.Add(static_cast<std::uint64_t>(
            t.InsertAPointInCOnnectionSystem(p, false, false, false, false, false)));
    }
    if (interior) {
        // Blends of three outline points: most lie inside, some outside or on a link.
        for (std::size_t k = 0; k < 16; ++k) {
            const Vec3 a = outline[(k * 5) % outline.size()];
            const Vec3 b = outline[(k * 7 + 1) % outline.size()];
            const Vec3 c = outline[(k * 3 + 2) % outline.size()];
            const Vec3 p = (a + b + c) * (1.0f / 3.0f);
            h.Add(static_cast<std::uint64_t>(
                t.InsertAPointInCOnnectionSystem(p, false, false, false, false, false)));
        }
    }
    for (std::int64_t k = 0; k < t.TriangleList.NoOfItems; ++k) {
        const std::int64_t id = t.TriangleList.ItemVal[static_cast<std::size_t>(k)];
        h.Add(static_cast<std::uint64_t>(id));
        for (const std::int64_t node : t.triangle(id).Nodes) {
            h.Add(static_cast<std::uint64_t>(node));
        }
    }
    const auto links = [&h](const auto& graph) {
        for (std::int64_t k = 0; k < graph.LinkList.NoOfItems; ++k) {
            const std::int64_t id = graph.LinkList.ItemVal[static_cast<std::size_t>(k)];
            const GraphLink& l = graph.link(id);
            h.Add(static_cast<std::uint64_t>(id));
            h.Add(static_cast<std::uint64_t>(l.SNode));
            h.Add(static_cast<std::uint64_t>(l.ENode));
            h.Add(static_cast<std::uint64_t>(l.NoOfTrianglesConnected));
        }
    };
    links(t);
    links(t.NLCompConn);
    h.Add(static_cast<std::uint64_t>(t.CenterNodeNo));
    h.Add(static_cast<std::uint64_t>(t.NLCompConn.NodeCheckCrawlAllowance));
    if (t.TriangleList.NoOfItems > 0) {
        const Mesh mesh = t.CreateMeshFromData(false, normal.x, normal.y, normal.z, 0.1f);
        for (const Vec3 p : mesh.vertices()) {
            h.Add(p);
        }
        for (const std::uint32_t i : mesh.triangles()) {
            h.Add(static_cast<std::uint64_t>(i));
        }
        for (const Vec2 uv : mesh.uv()) {
            h.Add(uv.x);
            h.Add(uv.y);
        }
    }
    if (source == Source::Renewed) {
        // Left as a careless user might leave it, for the next outline's renewal to undo.
        t.NLCompConn.NodeCheckCrawlAllowance = 1000;
        t.StandardNormalForTriangle = -normal;
        t.DCL.InsertALine(outline.front(), outline[outline.size() / 2]);
        t.BorderEdges->InsertALine(outline.front(), outline[outline.size() / 2]);
    }
}

// Every outline of the kind on every frame, at three scales, in both orders; with interior points
// on the flat frames at unit scale.
template <class V> std::uint64_t HashKind(const Kind& kind, Source source) {
    Hash h;
    const std::vector<Frame> frames = Frames();
    for (const Outline2& outline : kind.outlines) {
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const Frame& frame = frames[f];
            for (const float scale : {1.0f, 0.05f, 20.0f}) {
                std::vector<Vec3> points;
                for (const auto& [u, v] : outline) {
                    points.push_back(frame.origin + frame.u * (u * scale) + frame.v * (v * scale));
                }
                for (const bool reversed : {false, true}) {
                    std::vector<Vec3> ordered(points);
                    if (reversed) {
                        std::reverse(ordered.begin(), ordered.end());
                    }
                    HashOne<V>(h, ordered, frame.normal, false, source);
                    if (scale == 1.0f && f < 2) {
                        HashOne<V>(h, ordered, frame.normal, true, source);
                    }
                }
            }
        }
    }
    return h.value;
}

template <class V> void CheckVariant(const std::array<std::uint64_t, 4>& expected) {
    const std::vector<Kind> kinds = Kinds();
    // One triangulator renewed from outline to outline, whatever the last one left in it (a full
    // graph, a carried walk allowance, remembered refusals and crossings, another capacity), gives
    // what a new one gives.
    for (const Source source : {Source::New, Source::Renewed}) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const std::uint64_t actual = HashKind<V>(kinds[k], source);
            EXPECT_EQ(actual, expected[k])
                << "variant " << V::Index << ", " << kinds[k].name
                << (source == Source::New ? ", new" : ", renewed") << ": 0x" << std::hex << actual;
        }
    }
}

// Every record and pool entry of both graphs, as a word list, for comparing two triangulators.
template <class Graph> void AddState(std::vector<std::int64_t>& words, const Graph& g) {
    for (const GraphNode& n : g.Nodes) {
        words.insert(words.end(), {n.NoOfConnections, std::bit_cast<std::int32_t>(n.pt.x),
                                   std::bit_cast<std::int32_t>(n.pt.y), std::bit_cast<std::int32_t>(n.pt.z)});
        words.insert(words.end(), n.links().begin(), n.links().end());
    }
    for (const GraphLink& l : g.Links) {
        words.insert(words.end(), {l.SNode, l.ENode, l.NoOfTrianglesConnected, l.TriangleNosConnected[0],
                                   l.TriangleNosConnected[1]});
    }
    for (const GraphTriangle& t : g.Triangles) {
        words.insert(words.end(), t.Nodes.begin(), t.Nodes.end());
    }
    for (const ArrayLisst* pool : {&g.NodeList, &g.LinkList, &g.TriangleList}) {
        words.insert(words.end(), {pool->NoOfItems, pool->NoOfFreeItems});
        words.insert(words.end(), pool->ItemVal.begin(), pool->ItemVal.end());
        words.insert(words.end(), pool->FreeItemVal.begin(), pool->FreeItemVal.end());
        words.insert(words.end(), pool->ItemNoLoc.begin(), pool->ItemNoLoc.end());
        words.insert(words.end(), pool->IsExisting.begin(), pool->IsExisting.end());
    }
}

TEST(TriangulatorFixedOutput, ARenewedTriangulatorHoldsWhatANewOneHolds) {
    const std::vector<Outline2> outlines = Kinds()[3].outlines;
    const auto points = [](const Outline2& outline) {
        std::vector<Vec3> out;
        for (const auto& [u, v] : outline) {
            out.emplace_back(u, 0.0f, v);
        }
        return out;
    };
    const auto fill = [](PseudoMeshTriangulator<KernelVariant1>& t, const std::vector<Vec3>& outline) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            t.BorderEdges->InsertALine(outline[i], outline[(i + 1) % outline.size()]);
            t.DCL.InsertALine(outline[i], outline[(i + 1) % outline.size()]);
        }
        for (const Vec3 p : outline) {
            t.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
        }
    };
    for (const std::int64_t capacity : {100, 160}) {
        {
            // Used, emptied by Reset (records stay readable), used again on a smaller outline.
            const LentTriangulator<KernelVariant1> used(capacity, capacity);
            fill(*used, points(outlines[2]));
            used->Reset();
            fill(*used, points(outlines[4]));
        }
        const LentTriangulator<KernelVariant1> renewed(capacity, capacity);
        PseudoMeshTriangulator<KernelVariant1> made(capacity);
        made.BorderEdges.emplace(capacity);
        std::vector<std::int64_t> a;
        std::vector<std::int64_t> b;
        AddState(a, *renewed);
        AddState(a, renewed->NLCompConn);
        AddState(b, made);
        AddState(b, made.NLCompConn);
        EXPECT_EQ(a, b) << "capacity " << capacity;
        // And the two go on alike.
        fill(*renewed, points(outlines[3]));
        fill(made, points(outlines[3]));
        a.clear();
        b.clear();
        AddState(a, *renewed);
        AddState(a, renewed->NLCompConn);
        AddState(b, made);
        AddState(b, made.NLCompConn);
        EXPECT_EQ(a, b) << "capacity " << capacity;
    }
}

TEST(TriangulatorFixedOutput, EveryVariantAndOutlineKind) {
    // Convex, L and U, regular, concave. The first two variants agree on every one of these outlines.
    CheckVariant<KernelVariant1>(
        {0x1c884d4c88ba088eull, 0x1d04e673a381c99full, 0xb6fab40e93c24ac8ull, 0x9b120ba690505a8full});
    CheckVariant<KernelVariant2>(
        {0x1c884d4c88ba088eull, 0x1d04e673a381c99full, 0xb6fab40e93c24ac8ull, 0x9b120ba690505a8full});
    CheckVariant<KernelVariant3>(
        {0xccd39293759cfc8eull, 0x1d04e673a381c99full, 0x4630a2a5f12b0b6eull, 0x209a2fcddce76047ull});
}

} // namespace
} // namespace tw

#include "geometry/graph/Triangulator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace tw {
namespace {

// A triangulator over one closed outline, filled the way the polygon builders fill it.
template <class V>
PseudoMeshTriangulator<V> Triangulate(const std::vector<Vec3>& outline, Vec3 normal,
                                      std::int64_t capacity = 100) {
    PseudoMeshTriangulator<V> t(capacity);
    t.Reset();
    t.BorderEdges.emplace(capacity);
    t.StandardNormalForTriangle = normal;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        t.BorderEdges->InsertALine(outline[i], outline[(i + 1) % outline.size()]);
        t.DCL.InsertALine(outline[i], outline[(i + 1) % outline.size()]);
    }
    for (const Vec3 p : outline) {
        t.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
    }
    return t;
}

float SignedArea(const Mesh& mesh, Vec3 normal) {
    float sum = 0.0f;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        sum += Vec3::Dot(Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]), Vec3::Normalize(normal)) *
               0.5f;
    }
    return sum;
}

TEST(ConstraintSegments, CrossingAndWinding) {
    DontCrossLinesCollection square(10);
    EXPECT_TRUE(square.LineCanCross({0, 0, 0}, {5, 0, 5}, true));
    EXPECT_FALSE(square.PtIsInsideThisDCL({0, 0, 0}));
    const std::vector<Vec3> corners{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        square.InsertALine(corners[i], corners[(i + 1) % 4]);
    }
    EXPECT_TRUE(square.PtIsInsideThisDCL({0.5f, 0, 0.5f}));
    EXPECT_TRUE(square.PtIsInsideThisDCL({1, 0, 0.5f}));
    EXPECT_FALSE(square.PtIsInsideThisDCL({1.001f, 0, 0.5f}));
    EXPECT_TRUE(square.LineCanCross({0, 0, 0}, {1, 0, 1}, true));
    EXPECT_FALSE(square.LineCanCross({0.5f, 0, 0.5f}, {2, 0, 0.5f}, true));
    EXPECT_TRUE(square.LineCanCross({0.2f, 0, 0}, {0.8f, 0, 0}, true));
    EXPECT_FALSE(square.LineCanCross({-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, true));
    EXPECT_TRUE(square.LineCanCross({0.5f, 0, 0.5f}, {0.9995f, 0, 0.5f}, true));

    // A hole against the outline's orientation is outside; one along it winds twice (inside).
    DontCrossLinesCollection holed = square;
    const std::vector<Vec3> hole{{0.25f, 0, 0.25f}, {0.25f, 0, 0.75f}, {0.75f, 0, 0.75f}, {0.75f, 0, 0.25f}};
    for (std::size_t i = 0; i < 4; ++i) {
        holed.InsertALine(hole[i], hole[(i + 1) % 4]);
    }
    EXPECT_FALSE(holed.PtIsInsideThisDCL({0.5f, 0, 0.5f}));
    EXPECT_TRUE(holed.PtIsInsideThisDCL({0.1f, 0, 0.5f}));
}

TEST(ConstraintSegments, SmallWindingSumIsOutside) {
    // A point 20 units off a unit segment sees it under about 0.05 rad: more than the 0.03 floor,
    // but zero whole turns, which is outside.
    DontCrossLinesCollection lines(4);
    lines.InsertALine({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(lines.PtIsInsideThisDCL({0.5f, 0, 20.0f}));
}

// Two links of a regular hexagon in the plane y = 3: 88-92 runs a hair off the x axis (its z
// changes by 2.4e-6), 90-94 crosses it at about (-0.80, 3, 1.39).
const Vec3 Hex88{0x1.34553ep+1f, 3.0f, 0x1.640832p+0f};
const Vec3 Hex92{-0x1.345538p+1f, 3.0f, 0x1.640846p+0f};
const Vec3 Hex90{0x1.1ceb9p-25f, 3.0f, 0x1.64083ep+1f};
const Vec3 Hex94{-0x1.34553cp+1f, 3.0f, -0x1.640836p+0f};

TEST(ConstraintSegments, ALinkAHairOffAnAxisStillCrosses) {
    // The kernel's meeting point is solved in a projection where both lines lie along z.
    const Vec3 kernel = MiscFunction2s::GetIntPtAtSamePlane(Hex88, Hex92, Hex90, Hex94);
    ASSERT_FALSE(std::isfinite(kernel.x));
    const Vec3 meeting = LinesMeetingPoint<KernelVariant2>(Hex88, Hex92, Hex90, Hex94);
    EXPECT_NEAR(meeting.x, -0.80295f, 1e-4f);
    EXPECT_NEAR(meeting.z, 1.39075f, 1e-4f);
    Vec3 at;
    EXPECT_TRUE(SegmentsCrossSolved<KernelVariant2>(Hex88, Hex92, Hex90, Hex94, at));
    EXPECT_TRUE(CandidateSegment<KernelVariant1>(Hex88, Hex92, 0.001).Crosses(Hex90, Hex94, at));
    EXPECT_TRUE(CandidateSegment<KernelVariant3>(Hex90, Hex94, 0.00001).Crosses(Hex88, Hex92, at));
    DontCrossLinesCollection lines(4);
    lines.InsertALine(Hex90, Hex94);
    EXPECT_FALSE(lines.LineCanCross(Hex88, Hex92, true));
    // Parallel segments still do not cross, nor do segments that stop short of each other.
    EXPECT_FALSE(SegmentsCrossSolved<KernelVariant2>(Hex88, Hex92, Hex88 + Vec3(0, 0, 0.5f),
                                                     Hex92 + Vec3(0, 0, 0.5f), at));
    const Vec3 shortEnd = Hex90 + (Hex94 - Hex90) * 0.2f;
    EXPECT_FALSE(SegmentsCrossSolved<KernelVariant2>(Hex88, Hex92, Hex90, shortEnd, at));
}

TEST(Triangulator, SquareTwoTrianglesFacingTheNormal) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    auto t = Triangulate<KernelVariant1>(square, Vec3::Up());
    EXPECT_EQ(t.TriangleList.NoOfItems, 2);
    const Mesh mesh = t.CreateMeshFromData(false, 0, 1, 0, 1);
    ASSERT_EQ(mesh.vertexCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Vec3::Identical(mesh.vertices()[i], square[i]));
    }
    EXPECT_FLOAT_EQ(SignedArea(mesh, Vec3::Up()), 1.0f);
    EXPECT_EQ(mesh.uv().size(), 4u);
}

TEST(Triangulator, CentrePointSplitsTheDiagonal) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    auto t = Triangulate<KernelVariant1>(square, Vec3::Up());
    t.InsertAPointInCOnnectionSystem({0.5f, 0, 0.5f}, false, false, false, false, false);
    EXPECT_EQ(t.TriangleList.NoOfItems, 4);
    const Mesh mesh = t.CreateMeshFromData(false, 0, 1, 0, 1);
    EXPECT_FLOAT_EQ(SignedArea(mesh, Vec3::Up()), 1.0f);
}

// A point is merged with an existing node exactly when the nearest-node walk finds one within 1e-4,
// whether or not the walk runs: it is skipped only when no node is near. The offsets sit on both
// sides of the merge distance, along an axis and along the diagonal, so a skip whose bound were
// narrower than the merge distance along any direction would lose a merge here.
TEST(Triangulator, MergesAPointExactlyWhenTheWalkFindsANode) {
    const std::vector<Vec3> outline{{0, 0, 0},       {1, 0, 0},        {1, 0, 1},       {0.5f, 0, 0.4f},
                                    {0.3f, 0, 1.2f}, {-0.2f, 0, 0.9f}, {-0.4f, 0, 0.3f}};
    const auto base = Triangulate<KernelVariant1>(outline, Vec3::Up());
    const float diagonal = 0.99e-4f / std::sqrt(3.0f);
    const std::array<Vec3, 8> offsets{{{0.9e-4f, 0, 0},
                                       {0, 0, -0.99e-4f},
                                       {diagonal, 0, diagonal},
                                       {diagonal, diagonal, diagonal},
                                       {1.01e-4f, 0, 0},
                                       {0, 0, 1.5e-4f},
                                       {1.9e-4f, 0, 1.9e-4f},
                                       {0.01f, 0, 0.02f}}};
    int merged = 0;
    for (const Vec3 corner : outline) {
        for (const Vec3 offset : offsets) {
            const Vec3 p = corner + offset;
            auto walked = base;
            std::int64_t closest = -1;
            std::int64_t along = -1;
            const std::int64_t found = walked.CheckIfExistingThroughConnSys(p, closest, along);
            auto inserted = base;
            const std::int64_t node =
                inserted.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
            if (found != -1) {
                EXPECT_EQ(node, found);
                EXPECT_EQ(inserted.NodeList.NoOfItems, base.NodeList.NoOfItems);
                ++merged;
            } else {
                EXPECT_EQ(inserted.NodeList.NoOfItems, base.NodeList.NoOfItems + 1);
            }
        }
    }
    // The four offsets under the merge distance merge at every corner.
    EXPECT_EQ(merged, 4 * static_cast<int>(outline.size()));
}

TEST(Triangulator, LShapeStaysInsideAndWindingIsOrderIndependent) {
    const std::vector<Vec3> ell{{0, 0, 0}, {0, 0, 2}, {1, 0, 2}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}};
    for (const bool reversed : {false, true}) {
        std::vector<Vec3> outline = ell;
        if (reversed) {
            std::reverse(outline.begin(), outline.end());
        }
        auto t = Triangulate<KernelVariant2>(outline, Vec3::Up());
        const Mesh mesh = t.CreateMeshFromData(false, 0, 1, 0, 1);
        EXPECT_EQ(mesh.triangles().size(), 12u);
        EXPECT_FLOAT_EQ(SignedArea(mesh, Vec3::Up()), 3.0f);
    }
}

TEST(Triangulator, InteriorPointsInARegularStar) {
    // A six-point star of radius 7.5 in the plane y = 3, as the polygon builders compute it; its
    // inner hexagon has links a hair off the x and z axes. Interior points at centroids of three
    // outline points (the second lies outside) once left links crossing the outline and each
    // other, and the third point then offered a link its third triangle.
    const std::vector<Vec3> star{{0x1.ep+2f, 3.0f, 0.0f},
                                 {0x1.34553ap+1f, 3.0f, -0x1.64083ep+0f},
                                 {0x1.dffffep+1f, 3.0f, -0x1.9fb134p+2f},
                                 {-0x1.05191ep-23f, 3.0f, -0x1.64083ep+1f},
                                 {-0x1.e00004p+1f, 3.0f, -0x1.9fb134p+2f},
                                 {-0x1.34553cp+1f, 3.0f, -0x1.640836p+0f},
                                 {-0x1.ep+2f, 3.0f, 0x1.6002b6p-21f},
                                 {-0x1.345538p+1f, 3.0f, 0x1.640846p+0f},
                                 {-0x1.dffffap+1f, 3.0f, 0x1.9fb134p+2f},
                                 {0x1.1ceb9p-25f, 3.0f, 0x1.64083ep+1f},
                                 {0x1.e00016p+1f, 3.0f, 0x1.9fb12ep+2f},
                                 {0x1.34553ep+1f, 3.0f, 0x1.640832p+0f}};
    float area = 0.0f;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const Vec3 a = star[i];
        const Vec3 b = star[(i + 1) % star.size()];
        area += 0.5f * (a.z * b.x - a.x * b.z);
    }
    const auto check = [&](auto& t, std::int64_t triangles) {
        EXPECT_EQ(t.TriangleList.NoOfItems, triangles);
        for (std::int64_t k = 0; k < t.LinkList.NoOfItems; ++k) {
            EXPECT_GE(t.link(t.LinkList.ItemVal[static_cast<std::size_t>(k)]).NoOfTrianglesConnected, 1);
        }
        const Mesh mesh = t.CreateMeshFromData(false, 0, 1, 0, 1);
        EXPECT_NEAR(SignedArea(mesh, Vec3::Up()), std::fabs(area), 1e-3f);
    };
    const std::array<std::array<std::size_t, 3>, 3> centroids{{{7, 2, 5}, {4, 7, 2}, {1, 8, 11}}};
    const auto run = [&](auto t) {
        check(t, 10);
        std::int64_t inside = 0;
        for (const auto& [a, b, c] : centroids) {
            const Vec3 p = (star[a] + star[b] + star[c]) * (1.0f / 3.0f);
            const std::int64_t node = t.InsertAPointInCOnnectionSystem(p, false, false, false, false, false);
            inside += t.node(node).NoOfConnections > 0 ? 1 : 0;
        }
        EXPECT_EQ(inside, 2);
        check(t, 14);
    };
    run(Triangulate<KernelVariant1>(star, Vec3::Up(), 3 * 12 + 16));
    run(Triangulate<KernelVariant2>(star, Vec3::Up(), 3 * 12 + 16));
    run(Triangulate<KernelVariant3>(star, Vec3::Up(), 3 * 12 + 16));
}

TEST(Triangulator, ThreePointsWindToTheStandardNormal) {
    const std::vector<Vec3> pts{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    for (int start = 0; start < 3; ++start) {
        std::vector<Vec3> order{pts[static_cast<std::size_t>(start)],
                                pts[static_cast<std::size_t>((start + 1) % 3)],
                                pts[static_cast<std::size_t>((start + 2) % 3)]};
        std::swap(order[1], order[2]);
        auto t = Triangulate<KernelVariant3>(order, Vec3::Up());
        ASSERT_EQ(t.TriangleList.NoOfItems, 1);
        const auto& n = t.triangle(t.TriangleList.ItemVal[0]).Nodes;
        const Vec3 normal = Vec3::Cross(t.node(n[1]).pt - t.node(n[0]).pt, t.node(n[2]).pt - t.node(n[0]).pt);
        EXPECT_GT(normal.y, 0.0f);
    }
}

TEST(Triangulator, WindingFollowsTheSignForATiltedPlane) {
    // The plane is tilted 0.3 degree from the standard normal: the componentwise same-direction
    // test would call it a different direction and flip every triangle.
    const float tilt = 0.3f * 3.1415927f / 180.0f;
    const Vec3 normal{std::sin(tilt), std::cos(tilt), 0.0f};
    const Vec3 u = Vec3::Normalize(Vec3::Cross(normal, Vec3::Forward()));
    const Vec3 w = Vec3::Cross(u, normal);
    std::vector<Vec3> square;
    for (const auto& [a, b] : std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        square.push_back(u * a + w * b);
    }
    auto t = Triangulate<KernelVariant1>(square, Vec3::Up());
    const Mesh mesh = t.CreateMeshFromData(false, 0, 1, 0, 1);
    EXPECT_NEAR(SignedArea(mesh, Vec3::Up()), 1.0f, 1e-3f);
}

TEST(Triangulator, DeletingALinkTwiceIsHarmless) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    auto t = Triangulate<KernelVariant1>(square, Vec3::Up());
    const std::int64_t links = t.LinkList.NoOfItems;
    const std::int64_t first = t.LinkList.ItemVal[0];
    t.DeleLinkForObj3d(first);
    t.DeleLinkForObj3d(first);
    EXPECT_EQ(t.LinkList.NoOfItems, links - 1);
    EXPECT_EQ(t.TriangleList.NoOfItems, 1);
}

// An axis-aligned box as an exclusion solid.
struct BoxSolid : ExclusionSolid {
    Vec3 lo, hi;
    BoxSolid(Vec3 l, Vec3 h) : lo(l), hi(h) {}
    bool Inside(Vec3 p, float margin) const {
        return p.x > lo.x - margin && p.x < hi.x + margin && p.y > lo.y - margin && p.y < hi.y + margin &&
               p.z > lo.z - margin && p.z < hi.z + margin;
    }
    bool OnSurface(Vec3 p) const { return Inside(p, 1e-5f) && !Inside(p, -1e-5f); }
    bool PtIsInside3dObjExcludeSurface(Vec3 p, bool includeSurface) const override {
        return includeSurface ? Inside(p, 1e-5f) : Inside(p, -1e-5f);
    }
    bool PtIsInside3dObjVer2(Vec3 p, Vec3, bool& same, bool& along, bool alongIsInside) const override {
        same = false;
        along = OnSurface(p);
        return along ? alongIsInside : Inside(p, 0.0f);
    }
};

TEST(Triangulator, ExclusionSolids) {
    const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    const BoxSolid box({1.5f, -1, 1.5f}, {3, 1, 3});
    PseudoMeshTriangulator<KernelVariant1> t(100);
    t.ExcludeO3d2 = &box;
    EXPECT_EQ(t.InsertAPointInCOnnectionSystem({2, 0, 2}, false, false, false, false, false), -1);
    EXPECT_NE(t.InsertAPointInCOnnectionSystem({0, 0, 0}, false, false, false, false, false), -1);
    PseudoMeshTriangulator<KernelVariant1> sub(100);
    sub.ExcludeO3d = &box;
    EXPECT_EQ(sub.InsertAPointInCOnnectionSystem({0, 0, 0}, false, false, false, false, true), -1);
    EXPECT_NE(sub.InsertAPointInCOnnectionSystem({1.5f, 0, 2}, false, false, false, false, true), -1);
}

TEST(Triangulator, BoundaryReadsBackAsAnOutline) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    auto t = Triangulate<KernelVariant1>(square, Vec3::Up());
    t.DefineEdge();
    ASSERT_NE(t.Edge, nullptr);
    EXPECT_EQ(t.Edge->LinkList.NoOfItems, 4);
    EXPECT_EQ(t.Edge->OutlineLoop().size(), 4u);
    EXPECT_TRUE(t.TriangleIsExisting(
        t.TriangleList.ItemVal[0] >= 0 ? t.triangle(t.TriangleList.ItemVal[0]).Nodes[2] : 0,
        t.triangle(t.TriangleList.ItemVal[0]).Nodes[0], t.triangle(t.TriangleList.ItemVal[0]).Nodes[1]));
    EXPECT_EQ(t.CreateNewNodeO3d({0.000005f, 0, 0}, false), t.NodeList.ItemVal[0]);
    EXPECT_NE(t.CreateNewNodeO3d({0.00001f, 0, 0}, false), t.NodeList.ItemVal[0]);
}

TEST(Triangulator, AFixedCapacityOf100OverflowsOnConcaveOutlines) {
    // While it crawls, the companion graph holds up to 3n - 6 links: a concave 40-point outline
    // does not fit pools of 100, which is why the polygon builders size them from the point count.
    std::vector<Vec3> outline;
    for (int i = 0; i < 40; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / 40.0f;
        const float r = (i % 2 == 0 ? 1.0f : 0.55f) + 0.07f * static_cast<float>((i * 7) % 5);
        outline.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    EXPECT_THROW(Triangulate<KernelVariant1>(outline, Vec3::Up(), 100), std::out_of_range);
    const auto sized = Triangulate<KernelVariant1>(outline, Vec3::Up(), 3 * 40 + 6);
    EXPECT_EQ(sized.TriangleList.NoOfItems, 38);
}

TEST(Triangulator, ShortestTriangleAndCrossingLinks) {
    PseudoMeshTriangulator<KernelVariant2> t(20);
    const std::int64_t a = t.CreateNewNodeO3d({0, 0, 0}, false);
    const std::int64_t b = t.CreateNewNodeO3d({2, 0, 0}, false);
    const std::int64_t c = t.CreateNewNodeO3d({1, 0, 1}, false);
    const std::int64_t d = t.CreateNewNodeO3d({1, 0, 3}, false);
    const std::int64_t e = t.CreateNewNodeO3d({1, 0, -1}, false);
    EXPECT_EQ(t.NodeForShortestTriangle(a, b), c);
    // A link from a to e only touches a–d at a; the later link across a–d still counts.
    t.CreateNewLink(a, e);
    t.CreateNewLink(c, d);
    const std::int64_t f = t.CreateNewNodeO3d({0, 0, 2}, false);
    const std::int64_t g = t.CreateNewNodeO3d({2, 0, 2}, false);
    EXPECT_TRUE(t.IntersectionWithLinksCheck(f, g));
    EXPECT_FALSE(t.IntersectionWithLinksCheck(a, b));
    EXPECT_NEAR(t.MidPtOfV2Triangl2e(t.CreateTriangle(std::vector<std::int64_t>{a, b, c})).x, 1.0f, 1e-6f);
}

} // namespace
} // namespace tw

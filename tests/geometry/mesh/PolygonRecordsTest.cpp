/*
 * Checks polygon and UV code against hand-worked inputs. The loop record is filled with points and
 * loop starts, its cursor is reset, and then neighbours, normals, angles and edge hits are queried
 * across several loops. Seeded irregular outlines go through the triangulator to show that awkward
 * corners still finish, and small point sets pin down how flat UVs are centred, scaled, shifted
 * and turned.
 */
#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/PlanarUVs.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/PolygonWithHoles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tw {
namespace {

TEST(E3dgeVertsWithSS, CursorWalksEveryLoop) {
    E3dgeVertsWithSS polygon;
    std::vector<Vec3> points(12);
    const std::vector<std::int32_t> starts{0, 4, 8};
    polygon.InsertEdgeWithSubGroups(points, 3, starts, {});
    polygon.ResetBeforeIter();
    std::vector<std::int32_t> forward;
    for (int i = 0; i < 12; ++i) {
        // The successor wraps inside its own loop: 3 goes to 0, 7 to 4 and 11 to 8, not on to the
        // next loop.
        const std::int32_t v = polygon.GetCurrItemThenInc();
        forward.push_back(polygon.ForwV3No(v));
        if (v == 8) {
            EXPECT_EQ(polygon.BackV3No(8), 11);
        }
    }
    EXPECT_EQ(forward, (std::vector<std::int32_t>{1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8}));
    polygon.SetCurrSSViaLineNo(6);
    EXPECT_EQ(polygon.CurrSS, 1);
    EXPECT_EQ(polygon.NextSS, 2);

    E3dgeVertsWithSS nine;
    nine.InsertEdgeWithSubGroups(std::vector<Vec3>(9), 2, std::vector<std::int32_t>{0, 5}, {});
    nine.ReverseV3Order();
    // Reversing all nine points puts the four-point loop first, at 0 to 3, so the five-point loop
    // now starts at 9 - 5 = 4.
    EXPECT_EQ(nine.SubGroupStarts, (std::vector<std::int32_t>{0, 4}));
}

TEST(E3dgeVertsWithSS, AnglesNormalAndEdgesOfTheirOwnLoop) {
    E3dgeVertsWithSS square;
    square.InsertEdgeWithSubGroups(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 1,
                                   std::vector<std::int32_t>{0}, {});
    square.ResetBeforeIter();
    EXPECT_EQ(square.GetEdgeNormal(), Vec3(0, -1, 0));
    EXPECT_NEAR(square.AngOnThisPt(2), 1.5707964, 1e-5);
    EXPECT_EQ(square.LineOnThisPt({0, 0, 0.5f}), 3);
    EXPECT_EQ(square.LineOnThisPt({0.5f, 0, -2e-5f}), -1);
    square.Edges[0] = {9, 9, 9};
    EXPECT_EQ(square.GetEdgeNormal(), Vec3(0, -1, 0));

    // With a hole, each vertex is tested against its own loop's successor, whatever the cursor.
    E3dgeVertsWithSS holed;
    holed.InsertEdgeWithSubGroups(
        std::vector<Vec3>{
            {0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {1, 0, 1}, {1, 0, 3}, {3, 0, 3}, {3, 0, 1}},
        2, std::vector<std::int32_t>{0, 4}, {});
    holed.ResetBeforeIter();
    EXPECT_EQ(holed.LineOnThisPt({2, 0, 1}), 7);
    // This is the midpoint of vertex 3 (0, 0, 4) and vertex 4 (1, 0, 1), so it would be hit if the
    // outer loop's last vertex were joined to the hole's first.
    EXPECT_EQ(holed.LineOnThisPt({0.5f, 0, 2.5f}), -1);
    EXPECT_EQ(holed.LineOnThisPt({0, 0, 2}), 3);
}

// Irregular outlines, counter-clockwise about +y, from a fixed formula.
std::vector<Vec3> Outline(int n, std::uint32_t seed) {
    std::uint32_t state = seed * 2654435761u + 7u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so dividing by 2^24
        // stays below 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) {
        // The jitter is under 0.45 of a step, so the angles keep their order and the outline
        // cannot cross itself.
        const float a = -6.2831855f * (static_cast<float>(i) + 0.45f * next()) / static_cast<float>(n);
        const float r = 0.3f + 0.7f * next();
        out.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    return out;
}

TEST(CrMPolygonViaEdgeV2, CornersWithAnEmptyGapStopSplitting) {
    // A corner whose gap holds no candidate (an earlier corner's diagonal already splits it) must
    // not add the same diagonal again and again (until a buffer overflows): every outline meshes.
    const std::vector<std::int32_t> one{0};
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const std::vector<Vec3> outline = Outline(20, seed);
        std::vector<std::int32_t> tris;
        ASSERT_NO_THROW(tris = PolygonMesher<KernelVariant2>::Triangulate(outline, Vec3::Up(), one, 1))
            << seed;
        // A simple polygon of n points needs n - 2 triangles, here 18, or 54 indices.
        EXPECT_GE(tris.size(), 3u * 18) << seed;
    }
}

TEST(PlanarUVs, ProjectionAxesAndAnchors) {
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(PlanarUVs<KernelVariant1>::CalculateUVs(square, Vec3::Up(), 1),
              (std::vector<Vec2>{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}));
    EXPECT_EQ(PlanarUVs<KernelVariant2>::CalculateUVs(square, Vec3::Up(), 0.5f)[0], Vec2(-1, -1));
    // A lone point is its own centre, so only the offset is left.
    EXPECT_EQ(
        PlanarUVs<KernelVariant3>::CalculateUVs(std::vector<Vec3>{{3, 4, 5}}, Vec3::Up(), 1, 0.25f, 0.5f)[0],
        Vec2(0.25f, 0.5f));
    const std::vector<Vec3> wall{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, -1, 0}};
    const auto wallUVs = PlanarUVs<KernelVariant1>::CalculateUVs(wall, {0, 0, 1}, 1);
    EXPECT_LT(wallUVs[1].x, wallUVs[0].x);
    EXPECT_GT(wallUVs[2].y, wallUVs[0].y);
    const auto turned = PlanarUVs<KernelVariant2>::ProjectionAxes(Vec3::Up());
    EXPECT_EQ(turned.UAxis, Vec3(1, 0, 0));
    // The centre lies at z = -0.5, so the second point starts at (0, -0.5) and the 90 degree turn
    // takes it to (0.5, 0).
    const Vec2 rotated = PlanarUVs<KernelVariant2>::CalculateUVs00Rotated(
        std::vector<Vec3>{{0, 0, 0}, {0, 0, -1}}, Vec3::Up(), 1, 90, 0, 0)[1];
    EXPECT_NEAR(rotated.x, 0.5f, 1e-6f);
    EXPECT_NEAR(rotated.y, 0.0f, 1e-6f);
    EXPECT_EQ(PlanarUVs<KernelVariant3>::CalculateUVs00Anchored(std::vector<Vec3>{{2, 5, 7}}, Vec3::Up(), 1,
                                                                0, 0, 0)[0],
              Vec2(0, 2));
    // Straight down: the world x and z axes, so every UV stays finite and distinct.
    const auto down = PlanarUVs<KernelVariant1>::CalculateUVs(square, Vec3::Down(), 1);
    EXPECT_EQ(down[2], Vec2(0.5f, 0.5f));
    EXPECT_TRUE(PlanarUVs<KernelVariant1>::CalculateUVs(std::vector<Vec3>{}, Vec3::Up(), 1).empty());
}

} // namespace
} // namespace tw

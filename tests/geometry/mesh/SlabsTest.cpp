/*
 * Checks solids made by pushing an outline through a thickness, with and without a hole. Vertex
 * counts show whether side faces share corners, and closed surfaces with volumes worked out by
 * hand show that caps, sides and hole walls meet.
 */
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/SlabExtrusions.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

using Slabs = SlabExtrusions<KernelVariant3>;

TEST(SlabExtrusions, EdgeSlabsShareOnlyNearlyStraightCorners) {
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    const V3ertTrisUVComb slab = Slabs::ExtrudeEdgeSimple(square, {0, 0.2f, 0}, {}, {0.5f, 0.5f},
                                                          std::nullopt, std::nullopt, -1, 0, 0, true, true);
    // Two caps of 4 and four sides of 4 make 24, so square corners share nothing; the 36 below
    // counts indices, or 12 triangles.
    EXPECT_EQ(slab.VertCount, 24);
    EXPECT_EQ(slab.TrisCount, 36);
    const Mesh mesh = slab.CrMesh();
    EXPECT_TRUE(testing::IsClosed(mesh));
    EXPECT_NEAR(testing::Volume(mesh), 0.2, 1e-5);
    // The slab grows down from the outline, although the vector given points up.
    EXPECT_NEAR(mesh.bounds().Min().y, -0.2f, 1e-6f);

    std::vector<Vec3> gon;
    for (int i = 0; i < 16; ++i) {
        const float a = -6.2831855f * static_cast<float>(i) / 16.0f;
        gon.emplace_back(std::cos(a), 0.0f, std::sin(a));
    }
    const V3ertTrisUVComb round =
        Slabs::ExtrudeEdgeSimple(gon, {0, 0.1f, 0}, {}, {}, std::nullopt, std::nullopt, -1, 0, 0, true, true);
    // Corners turn by only 22.5 degrees, so sides share vertices: 32 for both caps and 32 for the
    // sides, where unshared sides would need 64.
    EXPECT_EQ(round.VertCount, 16 * 2 + 32);
    EXPECT_TRUE(testing::IsClosed(round.CrMesh()));
}

TEST(SlabExtrusions, FloorWithAHoleAndColumnUVs) {
    // The hole runs the opposite way round to the outer loop, and its 2 by 2 opening leaves 16 - 4
    // = 12 of area.
    const std::vector<Vec3> holed{{2, 2, 0},  {2, -2, 0},  {-2, -2, 0}, {-2, 2, 0},
                                  {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0},  {1, 1, 0}};
    const std::vector<std::int32_t> starts{0, 4};
    PosDirRot pose;
    pose.Direction = {0, 0, 1};
    const V3ertTrisUVComb floor = Slabs::ExtrudePathForFloor(
        holed, pose, 0.3f, {}, {}, std::span<const std::int32_t>(starts), std::nullopt, -1, 0, 0, true, true);
    EXPECT_EQ(floor.VertCount, 32);
    const Mesh mesh = floor.CrMesh();
    EXPECT_TRUE(testing::IsClosed(mesh));
    EXPECT_NEAR(testing::Volume(mesh), 12 * 0.3, 1e-4);

    const std::vector<Vec3> unit{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    const V3ertTrisUVComb column = Slabs::ExtrudePathForColumn(unit, pose, 0.5f, {}, {}, std::nullopt,
                                                               std::nullopt, -1, 0, 0, false, false);
    // The first 8 UVs belong to the two caps. On the sides, u is the length walked round the
    // outline and v is 0 or the depth 0.5.
    const std::vector<Vec2> sides(column.TUV.begin() + 8, column.TUV.begin() + 16);
    EXPECT_EQ(sides, (std::vector<Vec2>{
                         {0, 0}, {0, 0.5f}, {1, 0}, {1, 0.5f}, {2, 0}, {2, 0.5f}, {3, 0}, {3, 0.5f}}));
    EXPECT_TRUE(testing::IsClosed(column.CrMesh()));

    // A column with a hole: each loop's side strip closes on itself, so the solid is closed.
    const V3ertTrisUVComb holedColumn = Slabs::ExtrudePathForColumn(
        holed, pose, 0.3f, {}, {}, std::span<const std::int32_t>(starts), std::nullopt, -1, 0, 0, true, true);
    EXPECT_TRUE(testing::IsClosed(holedColumn.CrMesh()));
    EXPECT_NEAR(testing::Volume(holedColumn.CrMesh()), 12 * 0.3, 1e-4);
}

} // namespace
} // namespace tw

#include "geometry/mesh/StitchedWalls.h"
#include "geometry/graph/KernelVariants.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

using Walls = StitchedWalls<KernelVariant3>;

float StripArea(const M3eshVariblesCls& strip) {
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < strip.Tris.size(); i += 3) {
        const Vec3 a = strip.Verts[static_cast<std::size_t>(strip.Tris[i])];
        const Vec3 b = strip.Verts[static_cast<std::size_t>(strip.Tris[i + 1])];
        const Vec3 c = strip.Verts[static_cast<std::size_t>(strip.Tris[i + 2])];
        sum += -Vec3::Cross(b - a, c - a).y * 0.5;
    }
    return static_cast<float>(sum);
}

TEST(CurvedCornerForStitchWall, CountsConnectionsAndUVs) {
    P3assVarForExtrudePathForStitchhWall pvep;
    const V3ertTrisUVComb corner =
        Walls::CurvedCornerForStitchWall(pvep, 1, 0.2f, 0.1f, 0.06f, std::nullopt, 1, false, 0, 0);
    EXPECT_EQ(corner.VertCount, 20);
    EXPECT_EQ(corner.TrisCount, 48);
    EXPECT_EQ(pvep.EConnF, (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(pvep.EConnB, (std::vector<std::int32_t>{18, 19}));
    const float chord = 2 * 0.1f * std::sin(3.1415927f / 12);
    EXPECT_NEAR(corner.TUV[4].x, 0.2f + chord, 1e-5f);
    EXPECT_NEAR(corner.TUV[10].x, 0.4f + 3 * chord, 1e-5f);
    EXPECT_NEAR(corner.TUV[18].x, 0.4f + 3 * chord, 1e-5f);
    EXPECT_FLOAT_EQ(corner.TUV[11].y, 1.0f);
    EXPECT_EQ(corner.TUV2[13], Vec2(409, 0));
    const V3ertTrisUVComb covered =
        Walls::CurvedCornerForStitchWall(pvep, 1, 0.2f, 0.1f, 0.06f, std::nullopt, -1, true, 0, 0);
    EXPECT_EQ(covered.VertCount, 30);
    EXPECT_EQ(covered.TrisCount, 72);
    EXPECT_EQ(covered.TUV[7], Vec2(0, 0));
    EXPECT_EQ(*pvep.EConnT, (std::vector<std::int32_t>{29, 28}));
}

TEST(ExtrudePathForStitchhWall, SlabWithATopStrip) {
    const std::vector<Vec3> holed{{2, 2, 0},  {2, -2, 0},  {-2, -2, 0}, {-2, 2, 0},
                                  {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0},  {1, 1, 0}};
    const std::vector<std::int32_t> starts{0, 4};
    const std::vector<std::int32_t> top{0, 3};
    const std::vector<Vec2> wallUV2{{409, 0}};
    PosDirRot pose;
    pose.Direction = {0, 0, 0.2f};
    P3assVarForExtrudePathForStitchhWall pvep;
    pvep.SConnF = {0, 1};
    pvep.EConnF = {2, 3};
    const V3ertTrisUVComb wall = Walls::ExtrudePathForStitchhWall(
        holed, pose, {}, {0.6f, 0.2f}, pvep, std::span<const std::int32_t>(starts),
        std::span<const Vec2>(wallUV2), -1, 0, 0, std::span<const std::int32_t>(top));
    EXPECT_EQ(wall.VertCount, 20);
    EXPECT_EQ(wall.TrisCount, 2 * 24 + 6);
    EXPECT_EQ(*pvep.SConnT, (std::vector<std::int32_t>{16, 17}));
    EXPECT_EQ(*pvep.EConnT, (std::vector<std::int32_t>{18, 19}));
    EXPECT_EQ(pvep.SConnB, (std::vector<std::int32_t>{8, 9}));
    EXPECT_EQ(wall.TUV2[12], Vec2(409, 0));
}

TEST(StichVerts, StationsOnBothRowsAndTwoPointRows) {
    const std::vector<Vec3> a{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<Vec3> b{{0, 0, 1}, {1.5f, 0, 1}, {3, 0, 1}};
    const M3eshVariblesCls strip = Walls::StichVerts(a, b, {0.1f, 0.1f}, false);
    const auto has = [&strip](Vec3 p) {
        for (const Vec3 v : strip.Verts) {
            if (Vec3::Distance(v, p) < 1e-5f) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has({1, 0, 1}));
    EXPECT_TRUE(has({1.5f, 0, 0}));
    // The strip covers the whole band between the rows and faces -y.
    EXPECT_NEAR(StripArea(strip), 3.0f, 1e-4f);

    // A row of two points is done from the start and never reads past its end.
    const std::vector<Vec3> shortRow{{0, 0, 1}, {3, 0, 1}};
    EXPECT_NEAR(StripArea(Walls::StichVerts(a, shortRow, {}, false)), 3.0f, 1e-4f);
    EXPECT_NEAR(StripArea(Walls::StichVerts(shortRow, std::vector<Vec3>{{0, 0, 2}, {3, 0, 2}}, {}, false)),
                3.0f, 1e-4f);

    // A station of B's whose foot on A falls within the point merge distance of A's next point (but
    // not onto it) leaves A's step with no new point on A; the stretch it covers along B still gets
    // its triangle. The band between the rows is 1 + 0.75.
    const std::vector<Vec3> converging{{0, 0, 1}, {1 - 5e-6f, 0, 1}, {2, 0, 0.5f}};
    EXPECT_NEAR(StripArea(Walls::StichVerts(std::span(a).first(3), converging, {}, false)), 1.75f, 1e-4f);

    // Closed rows: two concentric squares give a closed ring.
    const std::vector<Vec3> outer{{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
    const std::vector<Vec3> inner{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const M3eshVariblesCls ring = Walls::StichVerts(inner, outer, {}, true);
    EXPECT_NEAR(std::fabs(StripArea(ring)), 12.0f, 1e-4f);
}

} // namespace
} // namespace tw

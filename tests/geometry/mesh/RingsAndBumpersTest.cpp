/*
 * Pins down the triangles that join stacked rings of points, for open strips, a closed tube and a
 * fan, both as a plain mesh and through a builder that also keeps a table of edges. The second
 * half builds bumper parts and checks vertex and index counts, closed surfaces and positive
 * volume. The wall builder also fills the caller's floor mesh, centre and frame, which are checked
 * along with the wall it returns.
 */
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/BumperPieces.h"
#include "geometry/mesh/LayeredRings.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

std::vector<std::uint32_t> U(std::vector<std::uint32_t> v) {
    return v;
}

TEST(LayeredRings, OpenAndClosedStrips) {
    // Rectangle: equal diagonals advance the upper ring first.
    const RingGrid rect{{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}};
    const std::vector<std::int32_t> two{2, 2};
    EXPECT_EQ(LayeredRings<KernelVariant1>::CrMLayeredPolygonOpen(rect, 2, two).triangles(),
              U({3, 0, 2, 1, 0, 3}));
    EXPECT_EQ(LayeredRings<KernelVariant3>::CrMLayeredPolygonOpen(rect, 2, two).triangles(),
              U({3, 0, 2, 1, 0, 3}));

    const RingGrid squares{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}},
                           {{1, 1, 0}, {0, 1, 1}, {-1, 1, 0}, {0, 1, -1}}};
    const std::vector<std::int32_t> four{4, 4};
    const Mesh tube = LayeredRings<KernelVariant1>::CrMLayeredPolygonClose(squares, 2, four);
    // Lower vertices are 0 to 3 and upper ones 4 to 7. The last two triangles, 4 3 7 and 0 3 4,
    // lead back to the first column and close the tube.
    EXPECT_EQ(tube.triangles(), U({5, 0, 4, 1, 0, 5, 6, 1, 5, 2, 1, 6, 7, 2, 6, 3, 2, 7, 4, 3, 7, 0, 3, 4}));
    // The faces point away from the axis.
    const auto& v = tube.vertices();
    const auto& t = tube.triangles();
    const Vec3 n = Vec3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    // Taking away the y part of the vertex sum leaves the direction out from the axis. The first
    // triangle, 5 0 4, has normal (1, 0, 1) and outward sum (2, 0, 1), so the product is 3.
    EXPECT_GT(Vec3::Dot(n, (v[t[0]] + v[t[1]] + v[t[2]]) -
                               Vec3(0, Vec3::Dot(v[t[0]] + v[t[1]] + v[t[2]], Vec3::Up()), 0)),
              0.0f);

    const RingGrid fan{{{0, 0, 0}}, {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}}};
    const std::vector<std::int32_t> apex{1, 5};
    // One point against five gives four triangles, all meeting at the apex, or 12 indices.
    EXPECT_EQ(LayeredRings<KernelVariant2>::CrMLayeredPolygonOpen(fan, 2, apex).triangles().size(), 12u);

    MeshPreCreationCls pre;
    pre.CrMLayeredPolygonClose(squares, 2, four);
    const Mesh graphTube = pre.ReturnMesh();
    // This builder winds the other way: 5 4 0 here against 5 0 4 above.
    EXPECT_EQ((std::vector<std::uint32_t>(graphTube.triangles().begin(), graphTube.triangles().begin() + 3)),
              U({5, 4, 0}));
    // The tube has eight triangles, so 24 is a count of indices.
    EXPECT_EQ(pre.NoOfTriangles, 24);
    // Stitching never puts a third triangle on a link.
    pre.StichType1();
    for (std::int64_t k = 0; k < pre.PreMeshData.LinkList.NoOfItems; ++k) {
        EXPECT_LE(pre.PreMeshData.link(pre.PreMeshData.LinkList.ItemVal[static_cast<std::size_t>(k)])
                      .NoOfTrianglesConnected,
                  2);
    }
}

TEST(EndJumperWall, CallerValuesGiveTheBumperEnd) {
    PosDirRot entry;
    entry.Direction = {0, 0, 1};
    Mesh floor;
    Vec3 centre;
    AxisCls frame;
    const Mesh wall = BumperPieces<KernelVariant1>::EndJumperWall(entry, 0, floor, centre, frame, 0, 0.15f,
                                                                  0.08f, 0.02f, 0.02f);
    EXPECT_EQ(wall.vertexCount(), 152u);
    EXPECT_EQ(wall.triangles().size(), 3u * 140);
    EXPECT_EQ(floor.vertexCount(), 140u);
    EXPECT_EQ(floor.triangles().size(), 3u * 136);
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.z, 0.135f, 1e-6f);
    EXPECT_EQ(frame.XX, Vec3(0, 0, 1));
    EXPECT_EQ(frame.YY, Vec3(0, 1, 0));
    // The floor plate is a closed solid of thickness 0.02.
    EXPECT_TRUE(testing::IsClosed(floor));
    EXPECT_GT(testing::Volume(floor), 0.0);
    EXPECT_TRUE(testing::IsClosed(wall));
    EXPECT_GT(testing::Volume(wall), 0.0);

    const Mesh tilted = BumperPieces<KernelVariant1>::EndJumperWall(entry, -10, floor, centre, frame, 2,
                                                                    0.15f, 0.08f, 0.02f, 0.02f);
    // The tilt lowers the centre but keeps its distance from the origin: (0.016, 0.134) is still
    // about 0.135 long.
    EXPECT_NEAR(centre.y, -0.016f, 5e-4f);
    EXPECT_NEAR(centre.z, 0.134f, 5e-4f);
    EXPECT_TRUE(testing::IsClosed(tilted));
    // The argument that was 0 and then 2 in the calls above must be refused when it is 1.
    EXPECT_THROW(BumperPieces<KernelVariant1>::EndJumperWall(entry, 0, floor, centre, frame, 1, 0.15f, 0.08f,
                                                             0.02f, 0.02f),
                 std::invalid_argument);
}

TEST(ShapedStationaryBumper, CallersPad) {
    MiscFunctions MF;
    std::vector<Vec3> rim;
    for (int i = 1; i <= 16; ++i) {
        // The angles run 11, 33 and so on up to 341 degrees, so the gap that closes the rim is 30
        // degrees and the others are 22.
        rim.push_back(MF.RotateV3AroundPointV3({0.075f, 0, 0}, Vec3::Zero(), Vec3::Up(),
                                               22.0f * static_cast<float>(i) - 11.0f));
    }
    // The rim must turn positively about +y: the caller lists it so, from +x towards -z.
    const Mesh pad = BumperPieces<KernelVariant1>::ShapedStationaryBumper(rim, 0.02f, 0.01f, 0.01f);
    EXPECT_EQ(pad.vertexCount(), 81u);
    // Both sizes fit 3 * (6n - 2) indices: 16 rim points give 282, and the three used below give
    // 48.
    EXPECT_EQ(pad.triangles().size(), 282u);
    EXPECT_TRUE(testing::IsClosed(pad));
    EXPECT_GT(testing::Volume(pad), 0.0);
    EXPECT_EQ(
        BumperPieces<KernelVariant3>::ShapedStationaryBumper(std::span(rim).first(3), 0.02f, 0.01f, 0.01f)
            .triangles()
            .size(),
        48u);
}

} // namespace
} // namespace tw

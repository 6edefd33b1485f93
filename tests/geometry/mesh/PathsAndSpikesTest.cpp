/*
 * Checks pyramids, rows of spikes, strips between rings and tubes swept along a path. Where faces
 * have hard edges, the meshes repeat vertices per face, so the expected counts are sums over
 * separate faces, and closedness is judged after the support header has welded equal positions.
 * Several tests run the same shape through different kernel variants, whose vertex order, caps or
 * parameters differ.
 */
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/Pyramids.h"
#include "geometry/mesh/TubeAlongPath.h"
#include "geometry/mesh/UniformShapePath.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// Lets a braced index list stand inside EXPECT_EQ: the call's parentheses shield its commas from
// the macro and give the list a vector type.
std::vector<std::uint32_t> U(std::vector<std::uint32_t> v) {
    return v;
}

TEST(Pyramids, FacesAndBases) {
    const Mesh upright = Pyramids<KernelVariant1>::PyramidMesh({}, 4, 1, 1);
    EXPECT_EQ(upright.vertexCount(), 16u);
    EXPECT_EQ(upright.triangles(), U({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 12, 15, 14}));
    EXPECT_TRUE(testing::IsClosed(upright));
    // The base is a square inscribed in a circle of radius 1, area 2, so with height 1 the volume
    // is 2/3. A positive sign also proves that the faces point outward; the hanging pyramid needs
    // its base wound the other way for that.
    EXPECT_NEAR(testing::Volume(upright), 2.0 / 3.0, 1e-5);
    const Mesh hanging = Pyramids<KernelVariant2>::CrInvertedMPyramidEdgy({}, 4, 1, 1, {0.6f, 0.6f}, 0);
    EXPECT_EQ((std::vector<std::uint32_t>(hanging.triangles().end() - 6, hanging.triangles().end())),
              U({12, 13, 14, 12, 14, 15}));
    EXPECT_TRUE(testing::IsClosed(hanging));
    EXPECT_NEAR(testing::Volume(hanging), 2.0 / 3.0, 1e-5);
    EXPECT_EQ(hanging.uv()[3], Vec2(0.6f, 0.6f));
    // With two sides there is no base to fill: six indices are the two side triangles alone.
    EXPECT_EQ(Pyramids<KernelVariant1>::PyramidMesh({}, 2, 1, 1).triangles().size(), 6u);
}

TEST(Pyramids, SpikeRowsRoundHalfToEvenAndPointUp) {
    const V3ertTrisUVComb row =
        Pyramids<KernelVariant3>::CrArrOfPyramidEdgy({0, 0, 1}, {0, 0, 0}, 0.3f, {}, {}, 8, 0.05f, 0.1f);
    // Ten rows of two spikes. An eight-sided spike has 8 side triangles of 3 vertices plus 8 base
    // corners, 32 in all, and 8 + 6 = 14 triangles.
    EXPECT_EQ(row.VertCount, 20 * 32);
    EXPECT_EQ(row.TrisCount, 20 * 3 * 14);
    // The base corners of the first two spikes: centres at x = 0.1 and x = 0 on z = 0.95.
    const auto centre = [&row](int spike) {
        Vec3 sum;
        for (int k = 0; k < 8; ++k) {
            // The base corners follow the 24 side vertices; averaging the whole ring cancels the
            // radius and leaves the centre.
            sum = sum + row.TVert[static_cast<std::size_t>(spike * 32 + 24 + k)];
        }
        return sum / 8.0f;
    };
    EXPECT_NEAR(centre(0).x, 0.1f, 1e-5f);
    EXPECT_NEAR(centre(1).x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre(0).z, 0.95f, 1e-5f);
    EXPECT_NEAR(centre(19).z, 0.05f, 1e-5f);
    // Opposite and slanted headings guard against a row whose turn also tips its spikes over.
    for (const Vec3 end : {Vec3(0.6f, 0, -0.8f), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        const V3ertTrisUVComb other =
            Pyramids<KernelVariant3>::CrArrOfPyramidEdgy({}, end, 0.1f, {}, {}, 4, 0.05f, 0.1f);
        // Vertex 2 is an apex: it stands above its base.
        EXPECT_NEAR(other.TVert[2].y, 0.1f, 1e-5f);
    }
}

TEST(UniformShapePath, StripsAndCaps) {
    const RingGrid rings{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                         {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}};
    const Mesh open = UniformShapePath<KernelVariant1>::ExtrudedPathUniformShapeEdgy(rings, false, true);
    EXPECT_EQ(open.vertexCount(), 16u);
    EXPECT_EQ(open.triangles().size(), 24u);
    const Mesh capped = UniformShapePath<KernelVariant1>::ExtrudedPathUniformShapeEdgy(rings, true, false);
    // Four sides of four vertices make 16, and two caps add 4 each. The second variant below has
    // 20 with both flags set, so one cap's worth.
    EXPECT_EQ(capped.vertexCount(), 24u);
    EXPECT_EQ(capped.triangles().size(), 36u);
    EXPECT_TRUE(testing::IsClosed(capped));
    EXPECT_EQ(UniformShapePath<KernelVariant2>::ExtrudedPathUniformShapeEdgy(rings, true, true).vertexCount(),
              20u);
}

// Points run counter-clockwise in the xy plane, and the first is not repeated at the end.
std::vector<Vec3> Circle(int n, float r) {
    std::vector<Vec3> c;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(n);
        c.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
    return c;
}

TEST(TubeAlongPath, QuarterTurnPipe) {
    PosDirRotRef in = MakePosDirRot();
    in->Direction = {0, 0, 3};
    PosDirRot out;
    out.Position = {2, 0, 2};
    out.Direction = {1, 0, 0};
    ReturnInfoESAP info;
    const Mesh tube = TubeAlongPath<KernelVariant1>::ExtrudedShapeAlongPath(in, out, Circle(16, 0.075f), info,
                                                                            false, 0.425f, "Glass", 0.075f);
    EXPECT_EQ(tube.vertexCount(), 16u * 2 * 84);
    ASSERT_EQ(info.C1SV3.size(), 4u);
    ASSERT_EQ(info.C2SV3.size(), 4u);
    // The entry direction was given with length 3. The call normalises it through the shared
    // handle, so the caller's own pose changes.
    EXPECT_EQ(in->Direction, Vec3(0, 0, 1));
    EXPECT_TRUE(tube.IsFinite());
    // The last ring lies around the exit position, in the plane across the exit direction.
    const auto& v = tube.vertices();
    Vec3 lastRing;
    for (int k = 0; k < 16; ++k) {
        // Each of the 16 sides owns a strip of 84 rings with two vertices per ring, so ring 83 of
        // side k starts at k * 168 + 166.
        lastRing = lastRing + v[static_cast<std::size_t>(k * 2 * 84 + 2 * 83)];
    }
    lastRing = lastRing / 16.0f;
    EXPECT_NEAR(lastRing.x, 2.0f, 1e-4f);
    EXPECT_NEAR(lastRing.z, 2.0f, 1e-4f);
    EXPECT_NEAR(v[2 * 83].x, 2.0f, 1e-4f);
}

TEST(TubeAlongPath, CollinearPosesStillGiveAFiniteTube) {
    PosDirRotRef in = MakePosDirRot();
    in->Direction = {0, 0, 1};
    PosDirRot out;
    out.Position = {0, 0, 2};
    out.Direction = {0, 0, 1};
    ReturnInfoESAP info;
    // Entry and exit lie on one line with equal directions, so there is no bend and their cross
    // product is zero; a turning axis taken from it without care would put NaNs into the mesh.
    const Mesh tube = TubeAlongPath<KernelVariant1>::ExtrudedShapeAlongPath(in, out, Circle(8, 0.075f), info,
                                                                            true, 0.4f, "", 0.075f);
    EXPECT_TRUE(tube.IsFinite());
    EXPECT_TRUE(testing::IsClosed(tube));
    EXPECT_EQ(info.C1SV3.size(), 1u);
    EXPECT_EQ(info.C2EV3.size(), 1u);
    const Mesh second = TubeAlongPath<KernelVariant2>::ExtrudedShapeAlongPath(in, out, Circle(8, 0.075f),
                                                                              false, 0.4f, "", 0.075f);
    EXPECT_TRUE(second.IsFinite());
}

} // namespace
} // namespace tw

/*
 * Places a flat section along a path of poses, sweeps it into a solid and checks the result by
 * counts, closure and volume. The placement test fixes how a pose turns the section's axes, and
 * the sweep tests then check that side rings and end caps agree on that placement. A swept mesh
 * can hold border strips after the solid in the same index buffer, so the tests cut out the
 * leading indices where they measure such a mesh.
 */
#include "geometry/mesh/Sweeps.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/BorderStrips.h"
#include "geometry/mesh/SectionPlacement.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

PosDirRotRef Pose(Vec3 position, Vec3 direction, float roll = 0.0f) {
    PosDirRotRef pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    pose->RotationAngle = roll;
    return pose;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(SectionPlacement, FramesOfTheListAndSinglePointForms) {
    using P = SectionPlacement<KernelVariant3>;
    const std::vector<Vec3> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Case {
        Vec3 direction;
        float roll;
        std::vector<Vec3> list;
        Vec3 singleX, singleY;
    };
    // The direction (5, 0, 0) must still give unit axes, so its length has no effect. A roll of
    // 1.5707964 is a quarter turn about the direction: x lands on (0, 1, 0), where y was without
    // roll, and y on (0, 0, 1), opposite to where x was.
    const std::vector<Case> cases{
        {{0, 0, 1}, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, 0, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {-1, 0, 0}, {0, 1, 0}},
        {{5, 0, 0}, 0, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {0, 0, -1}, {0, 1, 0}},
        {{1, 0, 0}, 1.5707964f, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 0}, {0, 0, 1}},
        // Vertical: the list form adds a half turn that the single-point form does not.
        {{0, 1, 0}, 0, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, 0, {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto pose = Pose({}, c.direction, c.roll);
        const std::vector<Vec3> placed = P::MoveRotateV3s(axes, *pose);
        for (std::size_t i = 0; i < 3; ++i) {
            ExpectNear(placed[i], c.list[i]);
        }
        ExpectNear(P::MoveRotateV3(axes[0], *pose), c.singleX);
        ExpectNear(P::MoveRotateV3(axes[1], *pose), c.singleY);
    }
}

TEST(BorderStrips, MitredSquare) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Each edge gives one quad of 4 vertices and 6 indices, hence 16 and 24. The strips lie 1e-4
    // off the square along the given normal, and their inner corners sit 0.02 in from both
    // adjoining edges: corner (1, 0) gives (0.98, 0.02).
    const R3etClVertTris strips = BorderStrips<KernelVariant3>::BorderForEntireEdge(
        square, {0, 0, 1}, std::nullopt, std::nullopt, 0.9f, 0.9f);
    ASSERT_EQ(strips.TVert.size(), 16u);
    EXPECT_EQ(strips.TTris.size(), 24u);
    ExpectNear(strips.TVert[0], {0, 0, 1e-4f});
    ExpectNear(strips.TVert[2], {0.98f, 0.02f, 1e-4f});
    ExpectNear(strips.TVert[3], {0.02f, 0.02f, 1e-4f});
    EXPECT_EQ(strips.UV2s[5], Vec2(123, 123));
    // One flag per edge: two of the four are set, which leaves 2 * 4 = 8 vertices.
    const std::array<bool, 4> flags{false, true, false, true};
    EXPECT_EQ(BorderStrips<KernelVariant3>::BorderForEntireEdge(
                  square, {0, 0, 1}, std::span<const bool>(flags), std::nullopt, 0, 0)
                  .TVert.size(),
              8u);
}

// The corners run clockwise seen from +z and enclose 2 * 2 = 4, so a straight sweep of length 1
// has volume 4.
const std::vector<Vec3> kSquareSection{{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};

TEST(Sweeps, SquareCountsAndClosedSolids) {
    const std::vector<PosDirRotRef> path{Pose({0, 0, 0}, {0, 0, 1}), Pose({0, 0, 1}, {0, 0, 1})};
    const VertTrisUVComb second =
        Sweeps<KernelVariant2>::ExtrudePath(kSquareSection, path, {0.1f, 0.1f}, {0.4f, 0.4f});
    // TrisCount counts indices: 4 sides and 2 caps of two triangles each give 12 * 3 = 36. Faces
    // share no vertices, hence 6 * 4 = 24.
    EXPECT_EQ(second.VertCount, 24);
    EXPECT_EQ(second.TrisCount, 36);
    const Mesh secondMesh = second.CrMesh();
    EXPECT_TRUE(testing::IsClosed(secondMesh));
    EXPECT_NEAR(testing::Volume(secondMesh), 4.0, 1e-5);
    // The strip of edge 0 (x = 1) faces +x.
    const auto& v = secondMesh.vertices();
    const auto& t = secondMesh.triangles();
    EXPECT_GT(Vec3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]).x, 0.0f);

    const V3ertTrisUVComb third = Sweeps<KernelVariant3>::ExtrudePath(
        kSquareSection, path, {}, {}, std::nullopt, std::nullopt, -1, 0, 0, true, true);
    EXPECT_EQ(third.VertCount, 88);
    EXPECT_EQ(third.TrisCount, 132);
    const V3ertTrisUVComb smooth = Sweeps<KernelVariant3>::ExtrudePathSmooth(
        kSquareSection, path, {}, {}, std::nullopt, std::nullopt, -1, 0, 0);
    EXPECT_EQ(smooth.VertCount, 48);
    EXPECT_EQ(smooth.TrisCount, 84);
    // Without the border strips (the part after the caps) the smooth sweep is a closed box.
    const Mesh smoothMesh = smooth.CrMesh();
    // One path segment has 4 side quads of 6 indices and the two caps add 12, so 84 - 36 = 48
    // strip indices stay out. The span points into smoothMesh, which must outlive it.
    const std::span<const std::uint32_t> solid(smoothMesh.triangles().data(), 6 * 4 + 12);
    EXPECT_TRUE(testing::IsClosed(smoothMesh.vertices(), solid));
    EXPECT_NEAR(testing::Volume(smoothMesh.vertices(), solid), 4.0, 1e-5);
}

TEST(Sweeps, CapsMeetTheirRingsForRolledAndVerticalEnds) {
    // The paths end vertically, start vertically and run straight down. For vertical directions
    // the two placement forms differ by a half turn, so a cap placed by one form would not meet a
    // ring placed by the other.
    const std::vector<std::vector<PosDirRotRef>> paths{
        {Pose({0, 0, 0}, {0, 0, 1}, 0.7f), Pose({0, 0, 1}, {0, 0.5f, 1}, 0.7f),
         Pose({0, 1, 2}, {0, 1, 0}, 0.2f)},
        {Pose({0, 0, 0}, {0, 1, 0}), Pose({0, 1, 0}, {0, 1, 1}), Pose({0, 2, 2}, {0, 0, 1}, 2.0f)},
        {Pose({0, 0, 0}, {0, -1, 0}, 1.0f), Pose({0, -1, 0}, {0, -1, 0}, 1.0f)},
    };
    // No symmetry, so a cap turned against its ring cannot close the solid by chance.
    const std::vector<Vec3> section{{1, 1, 0}, {1.5f, -1, 0}, {-1, -1, 0}, {-1, 2, 0}};
    for (const auto& path : paths) {
        const Mesh second = Sweeps<KernelVariant2>::ExtrudePath(section, path, {}, {}).CrMesh();
        EXPECT_TRUE(testing::IsClosed(second));
        EXPECT_GT(testing::Volume(second), 0.0);
        const V3ertTrisUVComb smooth = Sweeps<KernelVariant3>::ExtrudePathSmooth(
            section, path, {}, {}, std::nullopt, std::nullopt, -1, 0, 0);
        const Mesh smoothMesh = smooth.CrMesh();
        // Side indices grow by 24 with each path segment: three poses give 48 + 12 = 60, two poses
        // 24 + 12 = 36.
        const std::span<const std::uint32_t> solid(smoothMesh.triangles().data(),
                                                   6 * 4 * (path.size() - 1) + 12);
        EXPECT_TRUE(testing::IsClosed(smoothMesh.vertices(), solid));
    }
}

TEST(Sweeps, HoledSectionClosesEachLoopOnItself) {
    // Points 0 to 3 are the outer loop and points 4 to 7 the hole, which runs the other way round.
    // A side quad that joined point 3 to point 4 instead of point 0 would leave the solid open.
    const std::vector<Vec3> holed{{2, 2, 0},  {2, -2, 0},  {-2, -2, 0}, {-2, 2, 0},
                                  {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0},  {1, 1, 0}};
    const std::vector<std::int32_t> starts{0, 4};
    const std::vector<PosDirRotRef> path{Pose({0, 0, 0}, {1, 0, 0}), Pose({1, 0, 0}, {1, 0, 0})};
    const V3ertTrisUVComb sweep = Sweeps<KernelVariant3>::ExtrudePath(
        holed, path, {}, {}, std::span<const std::int32_t>(starts), std::nullopt, 1, 0, 0, true, true);
    const Mesh mesh = sweep.CrMesh();
    // The sides take 6 indices for each of the 8 points. A cap of n points with h holes splits
    // into n + 2h - 2 triangles, here 8, so both caps take 48 and the solid 96. Its volume is (16
    // - 4) * 1 = 12.
    const std::size_t solidIndices = 6 * 8 + 2 * 3 * (8 + 2 * 1 - 2);
    // Ends the test before the span can reach past the index buffer.
    ASSERT_GE(mesh.triangles().size(), solidIndices);
    const std::span<const std::uint32_t> solid(mesh.triangles().data(), solidIndices);
    EXPECT_TRUE(testing::IsClosed(mesh.vertices(), solid));
    EXPECT_NEAR(testing::Volume(mesh.vertices(), solid), 12.0, 1e-4);
    // Both loops have four points, so reversing the point order leaves the starts at 0 and 4.
    EXPECT_EQ(Sweeps<KernelVariant3>::ReversedStarts(8, starts), (std::vector<std::int32_t>{0, 4}));
}

} // namespace
} // namespace tw

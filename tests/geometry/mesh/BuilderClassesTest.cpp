/*
 * Checks small mesh-building helpers against hand-computed numbers: a per-face vertex list,
 * functions that append points to a path, and a builder object that returns whole meshes. The path
 * functions share one convention: the caller sizes the vector beforehand and passes a running
 * count, which is the next free slot on entry and the number of points held on return. Setting the
 * count back to 0 therefore starts the path over without clearing the vector.
 */
#include "geometry/mesh/MeshCreationScripts.h"
#include "tests/geometry/mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

TEST(MeshSectionFaces, FacesFillInOrder) {
    MeshSectionFaces faces(2, 3);
    faces.AddV(1, {1, 0, 0});
    faces.AddV(1, {2, 0, 0});
    EXPECT_EQ(faces.FaceNoOfVert, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(faces.FaceVertices[1][1], Vec3(2, 0, 0));
    EXPECT_THROW(faces.AddV(2, {}), std::out_of_range);
}

TEST(PathPoints, BendsAndBlends) {
    std::vector<PosDir> path(10);
    std::int32_t count = 0;
    // The pivot is 0.13 from the start, so 45 degrees is an arc of about 0.102, or 3.4 steps of
    // 0.03, and gives four points. The 10 degree bend below is shorter than one step, about 0.023,
    // and still gives one point.
    MeshCreationScript2s::AddPointsToBasePathCurveRot({1, 0, 0}, 45, {0, 0.13f, 0}, {0, 0, 0}, {0, 0, 1},
                                                      0.13, 0.03, path, count);
    ASSERT_EQ(count, 4);
    // The fourth point lies at 45 degrees round the bend.
    EXPECT_NEAR(path[3].Position.y, 0.13f - 0.13f * std::cos(0.7853982f), 1e-5f);
    count = 0;
    MeshCreationScript2s::AddPointsToBasePathCurveRot({1, 0, 0}, 10, {0, 0.13f, 0}, {0, 0, 0}, {0, 0, 1},
                                                      0.13, 0.03, path, count);
    EXPECT_EQ(count, 1);
    count = 0;
    // Steps grow as 1, 2, 3 out of a total of 6, so the points lie at 1/6, 3/6 and 6/6 of the way
    // and the start itself is not written. The direction follows the same fractions: halfway
    // between 1 and 3 is 2.
    M3eshCreationScripts::AddPointsToBasePathWeightedInterpolation(
        PosDir({0, 0, 0}, {1, 1, 1}), PosDir({6, 6, 6}, {3, 3, 3}), 3, path, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(path[0].Position, Vec3(1, 1, 1));
    EXPECT_EQ(path[1].Position, Vec3(3, 3, 3));
    EXPECT_EQ(path[2].Position, Vec3(6, 6, 6));
    EXPECT_EQ(path[1].Direction, Vec3(2, 2, 2));
    M3eshCreationScripts::AddPointsToBasePathWeightedInterpolation(path[0], path[1], 0, path, count);
    EXPECT_EQ(count, 3);
    std::vector<PosDir> small(1);
    count = 1;
    // The one slot is already counted as used, so the next write would land at index 1, past the
    // end; the vector is not grown.
    EXPECT_THROW(
        MeshCreationScript2s::AddPointsToBasePathWeightedInterpolation(path[0], path[1], 2, small, count),
        std::out_of_range);
}

TEST(MeshCreationScripts, TheBuilderObjectAndItsChannelPath) {
    MeshCreationScripts builder;
    EXPECT_EQ(builder.MaxCurveDimension, 0.0f);
    EXPECT_FALSE(builder.SimplePathSection.has_value());
    builder.CrMCircle(1, 0.1f, 0.5f, nullptr);
    EXPECT_EQ(builder.MaxCurveDimension, 0.1f);
    builder.Start();
    EXPECT_EQ(builder.OpenEndedSinglePathMesh(2, {}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}).vertexCount(), 0u);
    const Mesh level = builder.OpenEndedSinglePathMesh(1, {}, {0, 0, 1}, {0, 0, 2}, {0, 0, 1});
    EXPECT_EQ(level.vertexCount(), 8u * 2 * 11);
    EXPECT_TRUE(level.IsFinite());
    // Face 2, the channel floor, comes third: it faces up, into the channel.
    const auto& v = level.vertices();
    const auto& t = level.triangles();
    // Index of the third face's first triangle: two faces before it, two triangles per segment,
    // ten segments between the eleven path points, three indices each, which makes 120.
    const std::size_t floorTriangle = 2 * 2 * 10 * 3;
    EXPECT_GT(Vec3::Cross(v[t[floorTriangle + 1]] - v[t[floorTriangle]],
                          v[t[floorTriangle + 2]] - v[t[floorTriangle]])
                  .y,
              0.0f);
    const Mesh rising = builder.OpenEndedSinglePathMesh(1, {}, {0, 0, 1}, {0, 0.5f, 2}, {0, 0, 1});
    EXPECT_EQ(rising.vertexCount(), 8u * 2 * 19);
    // The channel ends at the end point, its floor on the end point's level.
    EXPECT_NEAR(rising.bounds().Max().z, 2.0f, 1e-3f);
    EXPECT_NEAR(rising.bounds().Max().y, 0.62f, 1e-3f);
    const std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_TRUE(testing::IsClosed(builder.ExtrudedMeshV2(square, PosDir({}, {0, 0, 1}), 0.1f)));
}

} // namespace
} // namespace tw

/*
 * Builds blocks, extrusions, rounded outlines, quarter columns and a cylinder and compares them
 * with geometry worked out by hand. Face loops are read straight from Edges to check order,
 * position and facing. The faces are also joined into one mesh, whose signed volume shows whether
 * the solid has the right size and its triangles face outward.
 */
#include "geometry/polysolids/PrimitiveSolids.h"

#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tw {
namespace {

using Maze = PrimitiveSolids<PolySecondVariant>;
using House = PrimitiveSolids<PolyThirdVariant>;

Vec3 UnitNormal(const std::vector<Vec3>& face) {
    return Vec3::Normalize(Edge3d2O::GetNormalOfPolygonV2(face));
}

TEST(PrimitiveSolids, BlockFacesPointOutInTheirOrder) {
    // A block of height 1 centred at y = 0.5 has its lowest point at 0.
    Edge3d2O block = Maze::CreateBlock(1, 1, 1, {0, 0.5f, 0}, 0, 0);
    ASSERT_EQ(block.NoOfEdges, 6);
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(Vec3::Distance(UnitNormal(block.Edges[static_cast<std::size_t>(i)]), normals[i]), 0.0f,
                    1e-6f);
    }
    EXPECT_FLOAT_EQ(block.GetLowestPoint(), 0.0f);
    EXPECT_NEAR(test::SignedVolume(block.CreateSingleMeshV2(1, 0.1f, 0.4f)), 1.0, 1e-5);
}

TEST(PrimitiveSolids, ExtrusionFollowsThePoseDirection) {
    const std::vector<Vec3> outline{{-1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}}; // clockwise
    // The length of the pose's direction is the depth: an outline of area 1 drawn out by 2 has
    // volume 2. Four sides and two caps make the six faces.
    Edge3d2O deep = Maze::ExtrudedShape(outline, PosDir({0, 0, 0}, {0, 0, 2}), {0, 0});
    EXPECT_EQ(deep.NoOfEdges, 6);
    EXPECT_NEAR(test::SignedVolume(deep.CreateSingleMesh(1)), 2.0, 1e-5);

    // The first outline point (-1, 1, 0) becomes the offset (0, 1, 1), which puts it at (5, 1, 1).
    E3dge3dO sideways = House::ExtrudedShape(outline, PosDir({5, 0, 0}, {1, 0, 0}), {0, 0});
    // A point (x, y, 0) lands at Position + (0, y, -x).
    EXPECT_NEAR(Vec3::Distance(sideways.Edges[0][0], {5, 1, 1}), 0.0f, 1e-6f);
    EXPECT_NEAR(test::SignedVolume(sideways.CreateSingleMesh(1), {5, 0, 0}), 1.0, 1e-5);
}

TEST(PrimitiveSolids, RoundedRectanglePointCounts) {
    struct Case {
        float h;
        float v;
        std::size_t points;
    };
    // A side of length zero saves two points: 36 with both sides, 34 without the vertical one, 32
    // without either.
    for (const Case& c : {Case{1, 2, 36}, Case{1, 0, 34}, Case{0, 0, 32}}) {
        const std::vector<Vec3> outline = Maze::OblongXYV3s(c.h, c.v, 1, 0.2f, 0.0001f);
        EXPECT_EQ(outline.size(), c.points) << c.h << " by " << c.v;
        EXPECT_NEAR(Vec3::Distance(outline[0], {c.h / 2, c.v / 2 + 1, 0}), 0.0f, 1e-6f);
        // Clockwise: the shoelace sum is negative.
        double area = 0.0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec3 p = outline[i];
            const Vec3 q = outline[(i + 1) % outline.size()];
            area += double(p.x) * q.y - double(q.x) * p.y;
        }
        EXPECT_LT(area, 0.0);
    }
    EXPECT_EQ(House::HalfOblongXYV3s(1, 2, 1, 0.2f, 0.5f, 0.0001f, false).size(), 4u * 8 + 4 + 4);
    EXPECT_EQ(House::HalfOblongXYV3s(0, 0, 1, 0.2f, -12345, 0.0001f, false).size(), 4u * 8 + 4 - 2);
}

TEST(PrimitiveSolids, QuarterColumnsSpanTheirSectorAndPointOut) {
    // Whole-degree steps: 4 sides step 22 degrees, so the first form spans 88.
    Edge3d2O first = Maze::EccentricPolyQ1CW(4, 0.4f, 0.2f, 1.3f, {0.1f, 0.4f});
    const Vec3 lastTop = first.Edges[0][5];
    // A quarter turn over 4 sides would take 22.5 degrees a step; cut to 22 it ends at 88. With x
    // as the first argument the angle counts from the z axis.
    EXPECT_NEAR(std::atan2(lastTop.x, lastTop.z) * 180.0 / std::numbers::pi, 88.0, 1e-3);

    Edge3d2O column = Maze::EccentricPolyQ1CWV2(4, 0.4f, 0.2f, 1.3f, {0.1f, 0.4f});
    ASSERT_EQ(column.NoOfEdges, 8);
    // This form reaches the x axis itself, so z is 0 here.
    EXPECT_NEAR(Vec3::Distance(column.Edges[0][5], {0.4f, 1.3f, 0}), 0.0f, 1e-6f);
    const Vec3 inner = column.Edges[0][2];
    EXPECT_NEAR(std::hypot(inner.x, inner.z), 0.4 / std::cos(22.0 * std::numbers::pi / 180.0), 1e-5);
    const Mesh mesh = column.CreateSingleMeshV2(1, 0.1f, 0.4f);
    EXPECT_EQ(mesh.vertexCount(), 36u);
    EXPECT_GT(test::SignedVolume(mesh), 0.0);
    for (int f = 0; f < column.NoOfEdges; ++f) {
        // Every face points away from the column's centre line.
        const std::vector<Vec3>& face = column.Edges[static_cast<std::size_t>(f)];
        Vec3 centre;
        for (const Vec3& v : face) {
            centre += v / static_cast<float>(face.size());
        }
        // The reference point lies at half the height of 1.3, so a positive product means that the
        // face looks outward.
        EXPECT_GT(Vec3::Dot(UnitNormal(face), centre - Vec3(0.1f, 0.65f, 0.1f)), 0.0f) << "face " << f;
    }
}

TEST(PrimitiveSolids, CylinderIsClosed) {
    E3dge3dO cylinder = House::Cylinder(PosDir({0, 0, 0}, {0, 1, 0}), {0, 0}, 24, 1);
    EXPECT_EQ(cylinder.NoOfEdges, 26);
    // A regular 24-gon in a circle of radius 1 has area 12 * sin(15 degrees), about 3.106. The
    // height is 1, so this is the volume too.
    const double polygonArea = 0.5 * 24 * std::sin(2 * std::numbers::pi / 24);
    EXPECT_NEAR(test::SignedVolume(cylinder.CreateSingleMesh(1)), polygonArea, 1e-4);
}

} // namespace
} // namespace tw

/*
 * Checks mesh data by geometry rather than by stored vertex lists. Closed primitives are judged by
 * their signed volume and bounds, open ones by the direction of a normal. Small hand-made meshes
 * then test normals, tangents, index checks and the way Combine joins its parts.
 */
#include "engine/core/Mesh.h"
#include "engine/core/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// The signed volume enclosed by a closed mesh: positive when every face points outwards.
float EnclosedVolume(const Mesh& mesh) {
    double volume = 0.0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // Each triangle spans a tetrahedron with the origin, and the parts outside the mesh cancel
        // out. The corners (1,0,0), (0,1,0), (0,0,1) give 1/6; the reverse winding gives -1/6.
        volume += Vec3::Dot(v[t[i]], Vec3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    }
    return static_cast<float>(volume);
}

TEST(PrimitivesTest, ClosedShapesFaceOutwardsWithTheirStandardSizes) {
    const float pi = 3.14159265f;
    const struct {
        PrimitiveType type;
        float volume;
        float tolerance;
        Vec3 size;
    } cases[] = {
        {PrimitiveType::Cube, 1.0f, 1e-5f, {1, 1, 1}},
        {PrimitiveType::Sphere, pi / 6.0f, 0.03f, {1, 1, 1}},
        {PrimitiveType::Cylinder, pi * 0.25f * 2.0f, 0.05f, {1, 2, 1}},
        {PrimitiveType::Capsule, pi * 0.25f * 1.0f + pi / 6.0f, 0.05f, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        const Mesh mesh = MakePrimitiveMesh(c.type);
        // The tolerance is a fraction of the volume, wider for curved shapes because flat facets
        // only approximate them. The capsule expects a cylinder of height 1 plus a sphere of
        // diameter 1, about 0.785 + 0.524 = 1.309.
        EXPECT_NEAR(EnclosedVolume(mesh), c.volume, c.volume * c.tolerance) << mesh.name;
        const Vec3 size = mesh.bounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f) << mesh.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-4f) << mesh.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-4f) << mesh.name;
    }
    // Open shapes: the plane faces up, the quad faces -z.
    EXPECT_GT(MakePrimitiveMesh(PrimitiveType::Plane).normals()[0].y, 0.99f);
    EXPECT_LT(MakePrimitiveMesh(PrimitiveType::Quad).normals()[0].z, -0.99f);
}

TEST(MeshTest, NormalsAverageBySharedIndexAndStayFiniteForDegenerateInput) {
    Mesh mesh;
    // Two triangles folded along x, sharing indices 0 and 1; a third, zero-area triangle on its
    // own vertices at the same positions.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The first triangle faces +y and the second +z, so the normal at their shared index 0 is (0,
    // 1, 1) scaled to length 1, with y and z at the square root of 0.5.
    mesh.SetTriangles({0, 2, 1, 0, 1, 3, 4, 5, 6});
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    const Vec3 shared = mesh.normals()[0];
    EXPECT_NEAR(shared.y, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(shared.z, std::sqrt(0.5f), 1e-6f);
    // The third triangle has a zero cross product. Normalising that without a fallback would
    // divide by zero, yet its vertices must get finite normals of unit length too.
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        EXPECT_TRUE(mesh.normals()[i].IsFinite());
        EXPECT_NEAR(Vec3::Magnitude(mesh.normals()[i]), 1.0f, 1e-5f);
        EXPECT_TRUE(std::isfinite(mesh.tangents()[i].x));
    }
    Mesh empty;
    empty.RecalculateNormals();
    empty.RecalculateTangents();
    EXPECT_TRUE(empty.normals().empty());
    // Seven vertices allow indices 0 to 6, so 7 is the first one refused.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 7}), std::out_of_range);
}

TEST(MeshTest, CombineKeepsOrderWeldsNothingAndZeroFillsMissingChannels) {
    Mesh withUV = MakePrimitiveMesh(PrimitiveType::Quad);
    Mesh withoutUV;
    withoutUV.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    withoutUV.SetTriangles({0, 1, 2});
    const Mesh::CombinePart parts[] = {{&withUV, Mat4::Identity()},
                                       {&withoutUV, Mat4::TRS({10, 0, 0}, Quat::Identity(), Vec3::One())}};
    const Mesh combined = Mesh::Combine(parts);
    ASSERT_EQ(combined.vertexCount(), 7u);
    EXPECT_EQ(combined.triangles().size(), 9u);
    // The quad brings 4 vertices and 6 indices, so the second part's index 0 lands at position 6
    // and becomes 0 + 4 = 4.
    EXPECT_EQ(combined.triangles()[6], 4u);
    EXPECT_TRUE(combined.vertices()[4] == Vec3(10, 0, 0));
    ASSERT_EQ(combined.uv().size(), 7u);
    // Vertex 5 comes from the part without uv and gets zeros, which keeps the channel as long as
    // the vertex list. A channel that no part has stays empty.
    EXPECT_EQ(combined.uv()[5], Vec2(0, 0));
    EXPECT_TRUE(combined.uv2().empty());
}

} // namespace
} // namespace tw

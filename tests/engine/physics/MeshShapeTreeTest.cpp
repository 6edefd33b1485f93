// A triangle mesh's shape gets its bounds and its tree from us, where Bullet would work them out
// itself: both are the ones Bullet's own build makes, bit for bit, node for node and subtree for
// subtree, for small and large meshes, flat and stacked triangles and coordinates of -0.

#include "engine/core/Mesh.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace tw::test {
namespace {

// Bullet's own shape of the same triangles, bounds found by itself.
struct BulletsOwn {
    std::unique_ptr<btTriangleIndexVertexArray> data;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    explicit BulletsOwn(detail::BuiltShape& built) {
        data = detail::IndexedTriangles(built.vertices, built.indices);
        shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true, true);
    }
};

void ExpectSameBits(const btVector3& a, const btVector3& b, const char* what) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a[axis]), std::bit_cast<std::uint32_t>(b[axis]))
            << what << " axis " << axis << ": " << a[axis] << " against " << b[axis];
    }
}

// Adds n copies of one triangle, whose leaves share their centre.
void AddStack(Mesh& mesh, int n) {
    std::vector<Vec3> vertices = mesh.vertices();
    std::vector<std::uint32_t> triangles = mesh.triangles();
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{36.0f, 0.5f, 11.0f}, {36.2f, 0.5f, 11.0f}, {36.0f, 0.7f, 11.1f}});
    for (int i = 0; i < n; ++i) {
        triangles.insert(triangles.end(), {base, base + 1, base + 2});
    }
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
}

// A wavy sheet far from the origin, with coordinates of -0 and +0 on its edges, a vertex that no
// triangle uses far outside it, and a tilted strip that sets the bounds on the other axes.
Mesh Sheet(int cells) {
    Mesh mesh;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float x = i == 0 ? (j % 2 == 0 ? -0.0f : 0.0f) : 37.0f + 0.05f * static_cast<float>(i);
            vertices.push_back({x, 0.01f * std::sin(static_cast<float>(i * j)),
                                j == 0 ? -0.0f : 12.5f - 0.05f * static_cast<float>(j)});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const auto a = static_cast<std::uint32_t>(j * (cells + 1) + i);
            const auto b = a + static_cast<std::uint32_t>(cells + 1);
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    vertices.push_back({500.0f, -500.0f, 500.0f});
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    return mesh;
}

TEST(MeshShapeTree, BoundsAndTreeAreBulletsOwn) {
    for (const auto& [cells, stacked] : {std::pair{1, 0}, {7, 0}, {40, 0}, {3, 60}, {60, 500}}) {
        SCOPED_TRACE(testing::Message() << cells << " cells, " << stacked << " stacked");
        Mesh mesh = Sheet(cells);
        AddStack(mesh, stacked);
        btVector3 centre;
        detail::BuiltShape built = detail::BuildShape(detail::MeshShape{.mesh = std::make_shared<Mesh>(mesh)},
                                                      Vec3(1.5f, -2.0f, 1.0f), centre);
        ASSERT_EQ(built.kind, detail::BuiltShape::Kind::Mesh);
        ASSERT_TRUE(built.meshInterface->hasPremadeAabb());
        auto& ours = static_cast<btBvhTriangleMeshShape&>(*built.shape);
        BulletsOwn own(built);
        ExpectSameBits(ours.getLocalAabbMin(), own.shape->getLocalAabbMin(), "least");
        ExpectSameBits(ours.getLocalAabbMax(), own.shape->getLocalAabbMax(), "greatest");

        const auto& ourNodes = ours.getOptimizedBvh()->getQuantizedNodeArray();
        const auto& ownNodes = own.shape->getOptimizedBvh()->getQuantizedNodeArray();
        ASSERT_EQ(ourNodes.size(), ownNodes.size());
        ASSERT_GT(ourNodes.size(), 0);
        EXPECT_EQ(std::memcmp(&ourNodes[0], &ownNodes[0],
                              sizeof(btQuantizedBvhNode) * static_cast<std::size_t>(ourNodes.size())),
                  0);

        const auto& ourSubtrees = ours.getOptimizedBvh()->getSubtreeInfoArray();
        const auto& ownSubtrees = own.shape->getOptimizedBvh()->getSubtreeInfoArray();
        ASSERT_EQ(ourSubtrees.size(), ownSubtrees.size());
        for (int i = 0; i < ourSubtrees.size(); ++i) {
            const btBvhSubtreeInfo& a = ourSubtrees[i];
            const btBvhSubtreeInfo& b = ownSubtrees[i];
            EXPECT_EQ(a.m_rootNodeIndex, b.m_rootNodeIndex) << i;
            EXPECT_EQ(a.m_subtreeSize, b.m_subtreeSize) << i;
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(a.m_quantizedAabbMin[k], b.m_quantizedAabbMin[k]) << i;
                EXPECT_EQ(a.m_quantizedAabbMax[k], b.m_quantizedAabbMax[k]) << i;
            }
        }
        if (cells >= 40) {
            EXPECT_GT(ourSubtrees.size(), 1);
        }
    }
}

} // namespace
} // namespace tw::test

// Boxes and hulls against a triangle mesh: the narrowphase that skips far triangles finds the very
// contacts of Bullet's own, bit for bit, for shapes touching, sunk into, just short of and far from
// the mesh.

#include "engine/core/Mesh.h"
#include "engine/physics/detail/ConvexMeshAlgorithm.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace tw::test {
namespace {

// A rippled strip with a raised rail along one side, in the size of a track piece, far from the
// origin as the tracks are.
struct RippledStrip {
    static constexpr int Cells = 24;
    static constexpr float Cell = 0.05f;
    static constexpr float OriginX = 40.0f;
    static constexpr float OriginZ = 20.0f;

    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> data;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    static float Height(int i, int j) {
        return (j >= Cells - 2 ? 0.06f : 0.0f) + 0.01f * std::sin(0.9f * static_cast<float>(i)) +
               0.004f * static_cast<float>(j);
    }

    RippledStrip() {
        for (int j = 0; j <= Cells; ++j) {
            for (int i = 0; i <= Cells; ++i) {
                vertices.insert(vertices.end(), {OriginX + Cell * static_cast<float>(i), Height(i, j),
                                                 OriginZ + Cell * static_cast<float>(j)});
            }
        }
        for (int j = 0; j < Cells; ++j) {
            for (int i = 0; i < Cells; ++i) {
                const int a = j * (Cells + 1) + i;
                indices.insert(indices.end(), {a, a + Cells + 1, a + 1, a + 1, a + Cells + 1, a + Cells + 2});
            }
        }
        data = detail::IndexedTriangles(vertices, indices);
        shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true, true);
        shape->setMargin(0.0f);
    }
};

// A collision world of one mesh and one moving shape, on stock algorithms or on the culling one.
struct Pair {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCollisionObject mesh, mover;

    Pair(bool culling, btCollisionShape& meshShape, btCollisionShape& moverShape) {
        if (culling) {
            detail::UseConvexMeshAlgorithm(dispatcher, configuration);
        }
        mesh.setCollisionShape(&meshShape);
        mesh.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        mover.setCollisionShape(&moverShape);
        world.addCollisionObject(&mesh);
        world.addCollisionObject(&mover);
    }
    ~Pair() {
        world.removeCollisionObject(&mover);
        world.removeCollisionObject(&mesh);
    }
};

bool SameBits(const btVector3& a, const btVector3& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) {
            return false;
        }
    }
    return true;
}

// Every manifold's points, in order: where they lie on each shape, the normal and the distance.
std::vector<btVector3> Contacts(btCollisionDispatcher& dispatcher) {
    std::vector<btVector3> out;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        out.emplace_back(static_cast<float>(m.getNumContacts()), 0.0f, 0.0f);
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            out.insert(out.end(), {p.m_localPointA, p.m_localPointB, p.m_normalWorldOnB,
                                   btVector3(p.m_distance1, static_cast<float>(p.m_index0),
                                             static_cast<float>(p.m_index1))});
        }
    }
    return out;
}

int ContactCount(btCollisionDispatcher& dispatcher) {
    int count = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        count += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
    }
    return count;
}

// A thin bumper panel with a bevelled edge, as the drums' parts are: a hull collider's record, as
// the physics world makes it, so that the cull finds its faces.
std::unique_ptr<detail::ColliderRecord> Panel() {
    std::vector<Vec3> points;
    for (const float x : {-0.18f, 0.18f}) {
        for (const float z : {-0.005f, 0.005f}) {
            points.push_back({x, 0.0f, z});
            points.push_back({x, 0.11f, z});
        }
        points.push_back({x, 0.125f, 0.0f});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(points));
    auto record = std::make_unique<detail::ColliderRecord>();
    btVector3 centre;
    record->shape = detail::BuildShape(detail::MeshShape{mesh, true}, Vec3::One(), centre);
    record->shape.shape->setUserPointer(record.get());
    return record;
}

TEST(ConvexMeshCull, FindsBulletsOwnContactsBitForBit) {
    RippledStrip strip;
    const auto record = Panel();
    ASSERT_EQ(record->shape.kind, detail::BuiltShape::Kind::Hull);
    ASSERT_FALSE(record->shape.hull.empty());
    btCollisionShape* panel = record->shape.shape.get();
    btBoxShape box(btVector3(0.15f, 0.01f, 0.15f));
    box.setMargin(0.001f);
    // A body of two parts, as a drum of panels or a platform with its hinge block.
    btCompoundShape compound(false);
    compound.addChildShape(btTransform(btQuaternion(btVector3(1, 0, 0), 0.4f), btVector3(0, 0.05f, 0)),
                           panel);
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.06f, 0.1f)), &box);

    struct Case {
        const char* name;
        btCollisionShape* shape;
    };
    for (const Case& c : {Case{"hull", panel}, Case{"box", &box}, Case{"compound", &compound}}) {
        SCOPED_TRACE(c.name);
        Pair stock(false, *strip.shape, *c.shape);
        Pair culled(true, *strip.shape, *c.shape);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(0.1f, 1.1f);
        std::uniform_real_distribution<float> lift(-0.02f, 0.3f);
        std::uniform_real_distribution<float> angle(-3.2f, 3.2f);
        int touching = 0;
        // A pose held for a few steps, then a turn of a few degrees a step, so that manifolds both
        // keep and refresh their points.
        for (int pose = 0; pose < 300; ++pose) {
            const float x = across(random);
            const float z = across(random);
            const float y = lift(random);
            const btVector3 axis = btVector3(angle(random), angle(random), angle(random)).normalized();
            const float start = angle(random);
            for (int step = 0; step < 4; ++step) {
                const btTransform t(btQuaternion(axis, start + 0.05f * static_cast<float>(step)),
                                    btVector3(RippledStrip::OriginX + x, y, RippledStrip::OriginZ + z));
                stock.mover.setWorldTransform(t);
                culled.mover.setWorldTransform(t);
                stock.world.performDiscreteCollisionDetection();
                culled.world.performDiscreteCollisionDetection();
                const std::vector<btVector3> expected = Contacts(stock.dispatcher);
                const std::vector<btVector3> found = Contacts(culled.dispatcher);
                ASSERT_EQ(found.size(), expected.size()) << "pose " << pose << ", step " << step;
                for (std::size_t i = 0; i < found.size(); ++i) {
                    ASSERT_TRUE(SameBits(found[i], expected[i])) << "pose " << pose << ", step " << step;
                }
                touching += ContactCount(culled.dispatcher) > 0 ? 1 : 0;
            }
        }
        // Both near and far poses were met.
        EXPECT_GT(touching, 300);
        EXPECT_LT(touching, 1100);
    }
}

} // namespace
} // namespace tw::test

// Every collider shape, scaled by its object, holds the ball where its surface is.

#include "PhysicsFixture.h"

#include "engine/core/Primitives.h"
#include "engine/physics/PrimitiveColliders.h"

#include <functional>

namespace tw::test {
namespace {

using Shapes = PhysicsFixture;

// The cases share one world and take turns at the origin. In each, a shape is built, a ball is
// released 0.3 above its expected resting height, and 500 steps later the ball's centre must lie
// one radius above `top`.
TEST_F(Shapes, EachShapeHoldsTheBallOnItsTop) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> make;
        float top; // where the ball should rest, below its radius
    };
    const std::vector<Case> cases{
        {"box",
         [](SceneObject& o) {
             o.AddComponent<BoxCollider>()->SetSize({0.4f, 0.2f, 0.4f});
         },
         0.1f},
        {"scaled box",
         [](SceneObject& o) {
             // The scale multiplies the size: a height of 0.1 becomes 0.2, half of which lies
             // above the origin, so the top is at 0.1 as for the unscaled box.
             o.SetLocalScale({2, 2, 2});
             o.AddComponent<BoxCollider>()->SetSize({0.2f, 0.1f, 0.2f});
         },
         0.1f},
        {"box off centre",
         [](SceneObject& o) {
             auto box = o.AddComponent<BoxCollider>();
             box->SetSize({0.4f, 0.2f, 0.4f});
             // Half the height, 0.1, plus the raised centre, 0.05, puts the top at 0.15.
             box->SetCenter({0, 0.05f, 0});
         },
         0.15f},
        {"sphere, largest scale",
         [](SceneObject& o) {
             // Only x is doubled, yet the top is expected at 0.1 * 2 = 0.2: a sphere stays round
             // and takes its largest axis scale.
             o.SetLocalScale({2, 1, 1});
             o.AddComponent<SphereCollider>()->SetRadius(0.1f);
         },
         0.2f},
        {"lying capsule",
         [](SceneObject& o) {
             auto capsule = o.AddComponent<CapsuleCollider>();
             // Lying along x, the capsule reaches up by its radius, 0.1, and not by half its
             // height, 0.3.
             capsule->SetDirection(0);
             capsule->SetRadius(0.1f);
             capsule->SetHeight(0.6f);
         },
         0.1f},
        {"short capsule is a sphere",
         [](SceneObject& o) {
             auto capsule = o.AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.1f);
             // The height is less than two radii, so the radius decides: the top is at 0.1, not at
             // half the height, 0.05.
             capsule->SetHeight(0.1f);
         },
         0.1f},
        {"standard cube",
         [](SceneObject& o) {
             o.SetLocalScale({0.4f, 0.4f, 0.4f});
             AddPrimitiveCollider(o, PrimitiveType::Cube);
         },
         0.2f},
        {"hull of the cube mesh",
         [](SceneObject& o) {
             o.SetLocalScale({0.4f, 0.4f, 0.4f});
             auto mesh = o.AddComponent<MeshCollider>();
             mesh->SetSharedMesh(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
             mesh->SetConvex(true);
         },
         0.2f},
        {"standard plane",
         [](SceneObject& o) {
             o.SetLocalScale({0.1f, 1, 0.1f});
             AddPrimitiveCollider(o, PrimitiveType::Plane);
         },
         0.0f},
        {"mesh scaled after it was set",
         [](SceneObject& o) {
             o.AddComponent<MeshCollider>()->SetSharedMesh(
                 OrientedBox(Vec3::Zero(), {0.2f, 0, 0}, {0, 0.05f, 0}, {0, 0, 0.2f}));
             // The scale changes after the collider has its mesh and must still count: the half
             // height 0.05 doubles to 0.1.
             o.SetLocalScale({1, 2, 1});
         },
         0.1f},
        {"mesh edited before the first step",
         [](SceneObject& o) {
             auto mesh = OrientedBox(Vec3::Zero(), {0.2f, 0, 0}, {0, 0.05f, 0}, {0, 0, 0.2f});
             o.AddComponent<MeshCollider>()->SetSharedMesh(mesh);
             std::vector<Vec3> raised = mesh->vertices();
             for (Vec3& v : raised) {
                 v.y += 0.1f;
             }
             // The collider shares this mesh, so the edit must reach it although SetSharedMesh
             // came earlier: 0.05 + 0.1 gives a top of 0.15.
             mesh->SetVertices(std::move(raised));
         },
         0.15f},
        {"empty mesh: through to the floor", [](SceneObject& o) { o.AddComponent<MeshCollider>(); }, -1.0f},
        {"empty hull: through to the floor",
         [](SceneObject& o) {
             auto mesh = o.AddComponent<MeshCollider>();
             mesh->SetSharedMesh(std::make_shared<Mesh>());
             mesh->SetConvex(true);
         },
         -1.0f},
    };
    // Catches the ball in the cases whose collider has no surface; they expect it to rest on -1.
    Floor(-1.0f);
    for (const Case& c : cases) {
        auto shape = SceneObject::Create(c.name);
        c.make(*shape);
        auto ball = Ball({0, c.top + BallRadius + 0.3f, 0});
        Steps(500);
        EXPECT_NEAR(ball->position().y, c.top + BallRadius, 0.002f) << c.name;
        SceneObject::Destroy(shape);
        SceneObject::Destroy(ball);
        // Runs a frame of no length between the destroys and the next case, whose shape stands in
        // the same place; an old shape or ball left there would disturb its result.
        world.RunFrame(0.0);
    }
}

// The plate has a collider but no body of its own, so it belongs to its parent's. The holder never
// moves; only the plate's local position does, and the ball must still be lifted.
TEST_F(Shapes, AChildColliderMovedWithinItsBodyCarriesTheBall) {
    physics.SetGravity({0, -9.81f, 0});
    auto holder = SceneObject::Create("Holder");
    auto body = holder->AddComponent<Rigidbody>();
    // Kinematic, so that gravity does not pull the holder and its plate down.
    body->SetIsKinematic(true);
    auto plate = SceneObject::Create("Plate");
    plate->SetParent(holder.get());
    plate->AddComponent<BoxCollider>()->SetSize({0.4f, 0.02f, 0.4f});
    auto ball = Ball({0, 0.01f + BallRadius, 0});
    Steps(100);
    // The plate strokes up within its holder, as a bumper's plate does.
    for (int step = 0; step < 20; ++step) {
        // Each small move is followed by a physics step, so that contact can push the ball up. In
        // all the plate rises 20 * 0.002 = 0.04, twice its own thickness.
        plate->SetLocalPosition(plate->localPosition() + Vec3{0, 0.002f, 0});
        physics.Step(CourseStep);
    }
    Steps(10);
    EXPECT_NEAR(ball->position().y, 0.04f + 0.01f + BallRadius, 0.003f);
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

TEST(PhysicsWorldSetUp, APhysicsWorldMadeAfterTheSceneTakesItsBodies) {
    World world;
    auto floor = SceneObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->SetSize({2, 0.1f, 2});
    auto ball = SceneObject::Create("Ball");
    ball->SetPosition({0, 0.5f, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(BallRadius);
    ball->AddComponent<Rigidbody>();
    // Made after the floor and the ball on purpose: it has to find colliders and bodies that
    // already exist. Made before them, it would test nothing new.
    PhysicsWorld physics(world);
    for (int step = 0; step < 500; ++step) {
        physics.Step(CourseStep);
    }
    // The floor is 0.1 thick and centred on the origin, so its top is at 0.05.
    EXPECT_NEAR(ball->position().y, 0.05f + BallRadius, 0.002f);
}

} // namespace
} // namespace tw::test

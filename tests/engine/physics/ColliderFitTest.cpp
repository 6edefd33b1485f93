/*
 * Checks that colliders added to an object with a mesh take their shape from it, that a clone
 * keeps sizes set by hand, and that objects without a mesh get defaults.
 */
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ColliderFitTest, CollidersAddedToAMeshHolderTakeItsMeshOrBounds) {
    World world;
    auto mesh = std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cylinder));
    auto object = SceneObject::Create("holder");
    object->AddComponent<MeshFilter>(mesh);

    const auto box = object->AddComponent<BoxCollider>();
    // The cylinder mesh is 2 high and 1 wide, which also gives the capsule below its height of 2
    // and radius of 0.5.
    EXPECT_TRUE(box->size() == Vec3(1, 2, 1));
    const auto capsule = object->AddComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    const auto meshCollider = object->AddComponent<MeshCollider>();
    // Comparing pointers shows that the mesh is shared, not copied.
    EXPECT_EQ(meshCollider->sharedMesh().get(), mesh.get());

    // A clone keeps what its original was given, not its holder's bounds.
    box->SetSize({3, 3, 3});
    // The size set above differs from the mesh bounds of 1, 2, 1, so a clone fitted anew would be
    // noticed.
    auto copy = SceneObject::Instantiate(*object);
    EXPECT_TRUE(copy->GetComponent<BoxCollider>()->size() == Vec3(3, 3, 3));

    // Without a mesh holder the defaults stay.
    auto bare = SceneObject::Create("bare");
    EXPECT_TRUE(bare->AddComponent<BoxCollider>()->size() == Vec3::One());
    EXPECT_FALSE(bare->AddComponent<MeshCollider>()->sharedMesh());
}

} // namespace
} // namespace tw

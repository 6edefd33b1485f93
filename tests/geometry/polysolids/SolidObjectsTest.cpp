/*
 * Turns finished geometry into scene objects and checks what they carry: one object per face for a
 * swept strip, one for its combined mesh, and one for a square cut by a plane. The objects are
 * made without being handed a world, so each test sets up its own World first.
 */
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/polysolids/PlaneCutter.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

TEST(FaceSolidObjects, ASweptStripShowsOneObjectPerFace) {
    World world;
    world.log().SetEcho(false);
    // Five unit squares at z = 0 to 4 form the path. The sweep makes one mesh for each of the four
    // sides and one for each end, six in all.
    Obj3dCreationCls::PathGrid grid;
    for (int j = 0; j < 5; ++j) {
        const float z = static_cast<float>(j);
        grid.push_back({{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}});
    }
    Obj3dCls strip = Obj3dCreationCls().O3dEtrudedPathUniformShapeEdgy(grid);
    strip.CreateGOToEachMesh("Violet");
    ASSERT_EQ(strip.GOForMeshes.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const Ref<SceneObject>& go = strip.GOForMeshes[i];
        ASSERT_TRUE(go);
        EXPECT_EQ(go->name(), "M" + std::to_string(i));
        EXPECT_EQ(go->GetComponent<MeshFilter>()->mesh(), strip.MeshArr[i]);
        EXPECT_EQ(go->GetComponent<MeshCollider>()->sharedMesh(), strip.MeshArr[i]);
        EXPECT_TRUE(go->GetComponent<MeshRenderer>());
        EXPECT_NEAR(go->position().magnitude(), 0.0f, 1e-9f);
    }
    // Held before the second call, because that call writes new objects into the same list.
    const Ref<SceneObject> first = strip.GOForMeshes[0];
    strip.CreateGOToEachMesh("Violet");
    EXPECT_TRUE(first); // the earlier objects stay
    EXPECT_NE(strip.GOForMeshes[0], first);

    strip.CombMeshCrGo();
    ASSERT_TRUE(strip.GoForCombinedMesh);
    EXPECT_EQ(strip.GoForCombinedMesh->name(), "MeshPO");
    // Each side has two vertices at each of the five squares, 10 in all, and each end has four: 40
    // + 8 = 48.
    EXPECT_EQ(strip.CombinedMesh->vertexCount(), 4u * 10 + 2 * 4);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST(SolidObjects, ACutPolygonBecomesOneSceneObject) {
    World world;
    world.log().SetEcho(false);
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    MEdgeCollInPlane cutter(100, {0, 0, 1});
    cutter.AddEdgelinesViaV3Arr(square);
    cutter.CutAndDeleteByPlane(PosDir({0.5f, 0, 0}, {1, 0, 0}), true);
    const Ref<SceneObject> kept = cutter.GetGOAfterCut("Wood1", "VerySmooth", false);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name(), "CutMesh");
    ASSERT_TRUE(kept->GetComponent<MeshCollider>());
    EXPECT_EQ(kept->GetComponent<MeshFilter>()->mesh()->vertexCount(), 4u);
    // With the flags all set the whole square is kept.
    EXPECT_EQ(
        cutter.GetGOAfterCut("Wood1", "VerySmooth", true)->GetComponent<MeshFilter>()->mesh()->vertexCount(),
        8u);

    MEdgeCollInPlane gone(100, {0, 0, 1});
    gone.AddEdgelinesViaV3Arr(square);
    // The whole square lies on the side this plane's direction points to, and that side is
    // deleted. With nothing left the result is an empty reference, not an object with an empty
    // mesh.
    gone.CutAndDeleteByPlane(PosDir({-1, 0, 0}, {1, 0, 0}), true);
    EXPECT_FALSE(gone.GetGOAfterCut("Wood1", "VerySmooth", false));
}

} // namespace
} // namespace tw

/*
 * Checks the step from meshes to scene objects and back. Grouped meshes are merged into one object
 * per bucket, a parent and its descendants are baked into a single vertex list, and the builders'
 * object forms are checked for name, material, collider and mesh. Each test makes its World first,
 * and created objects turn up among its roots although CreateGO is not handed the world.
 */
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/mesh/MeshGrouping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// A strip of n quads has 2(n + 1) vertices in pairs along x and 6n indices, wound to face +y. The
// last quad ends on index 2n, one below the highest, 2n + 1.
std::shared_ptr<const Mesh> Strip(int quads, float z) {
    std::vector<Vec3> v;
    std::vector<std::uint32_t> t;
    for (int q = 0; q <= quads; ++q) {
        v.emplace_back(static_cast<float>(q), 0.0f, z);
        v.emplace_back(static_cast<float>(q), 0.0f, z + 1.0f);
    }
    for (int q = 0; q < quads; ++q) {
        const auto a = static_cast<std::uint32_t>(2 * q);
        t.insert(t.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// Looks only at root objects and keeps their order, so a child of that name is not found. An empty
// result means no match.
std::vector<SceneObject*> Named(const World& world, std::string_view name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : world.rootObjects()) {
        if (root->name() == name) {
            found.push_back(root);
        }
    }
    return found;
}

TEST(MeshGroupingForGoCreation, LargeBucketsKeepEveryTriangle) {
    World world;
    MeshGroupingForGoCreation grouping;
    grouping.MatV[0] = std::make_shared<Material>("Level 1");
    grouping.MatV[3] = std::make_shared<Material>("Level 4");
    for (int i = 0; i < 150; ++i) {
        grouping.AddMesh(0, Strip(300, static_cast<float>(2 * i)));
    }
    grouping.AddMesh(3, Strip(2, -5));
    // Indices 10 and -1 must add no object: only buckets 0 and 3 show up in the count of two.
    grouping.AddMesh(10, Strip(1, 0));
    grouping.AddMesh(-1, Strip(1, 0));
    grouping.CreateGO();
    const std::vector<SceneObject*> objects = Named(world, "PFGO");
    ASSERT_EQ(objects.size(), 2u);
    const auto& big = *objects[0]->GetComponent<MeshFilter>()->mesh();
    EXPECT_EQ(big.vertexCount(), 150u * 602);
    EXPECT_GT(big.vertexCount(), 65535u);
    EXPECT_EQ(big.triangles().size(), 150u * 300 * 6);
    // The last strip is shifted by 149 * 602 = 89698 and ends on its own index 600, giving 90298.
    EXPECT_EQ(big.triangles().back(), static_cast<std::uint32_t>(150 * 602 - 1 - 1));
    EXPECT_EQ(objects[0]->GetComponent<MeshRenderer>()->sharedMaterial()->name(), "Level 1");
    EXPECT_EQ(objects[1]->GetComponent<MeshRenderer>()->sharedMaterial()->name(), "Level 4");
    // Even a bucket with a single mesh gets a new merged mesh, not the stored pointer.
    EXPECT_NE(objects[1]->GetComponent<MeshFilter>()->mesh().get(), grouping.combine[3][0].get());
}

TEST(GetMeshOfGO, WorldVerticesParentsFirstInactiveIncluded) {
    World world;
    const auto triangle = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    };
    Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->AddComponent<MeshFilter>(triangle());
    parent->SetLocalScale({2, 2, 2});
    parent->SetLocalPosition({1, 2, 3});
    // This object has no mesh, and the search must go on through it to reach the child.
    Ref<SceneObject> bare = SceneObject::Create("bare");
    bare->SetParent(parent.get(), false);
    Ref<SceneObject> child = SceneObject::Create("child");
    child->AddComponent<MeshFilter>(triangle());
    child->SetParent(bare.get(), false);
    child->SetLocalEulerAngles({0, 90, 0});
    child->SetActive(false);
    const V3ertTrisUVComb baked = M3eshCreationScripts::GetMeshOfGO(*parent);
    ASSERT_EQ(baked.VertCount, 6);
    // (1, 0, 0) is scaled to (2, 0, 0) before (1, 2, 3) is added.
    EXPECT_EQ(baked.TVert[0], Vec3(3, 2, 3));
    // The child turns a quarter about up (x to -z) inside the parent's scale and position.
    EXPECT_EQ(baked.TVert[3], Vec3(1, 2, 1));
    // The child's indices move up by the parent's three vertices.
    EXPECT_EQ(baked.TTris[3], 3);
    // Neither mesh sets UVs, so the bake fills in zeros.
    EXPECT_EQ(baked.TUV[4], Vec2(0, 0));
}

TEST(SceneObjectForms, NamedObjectsWithCollidersAndMaterials) {
    World world;
    // Registered before the builder runs, because the path is given only the short name "Beige".
    world.resources().Register<Material>("Materials/Beige",
                                         [] { return std::make_shared<Material>("Beige"); });
    MeshCreationScripts builder;
    const RingGrid rings{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                         {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}};
    const Ref<SceneObject> path = builder.ExtrudedPathUniformShapeEdgyGO(rings, true, "Beige", true);
    EXPECT_EQ(path->name(), "MeshExtrudedPath");
    EXPECT_EQ(path->GetComponent<MeshRenderer>()->sharedMaterial()->name(), "Beige");
    // Collider and filter must point to the very same mesh, not to equal copies.
    EXPECT_EQ(path->GetComponent<MeshCollider>()->sharedMesh(), path->GetComponent<MeshFilter>()->mesh());
    const Mesh pyramid = builder.CrMPyramidEdgy({}, 4, 1, 1);
    // Four sides of 3 vertices plus a base of 4 make 16, so the faces share none.
    EXPECT_EQ(pyramid.vertexCount(), 16u);
    // The builder calls also leave an object in the world that they do not return.
    EXPECT_EQ(Named(world, "Mesh3").size(), 1u);
    PosDirRotRef in = MakePosDirRot();
    in->Direction = {0, 0, 1};
    PosDirRot out;
    out.Position = {2, 0, 2};
    out.Direction = {1, 0, 0};
    std::vector<Vec3> circle;
    for (int i = 0; i < 8; ++i) {
        const float a = 0.7853982f * static_cast<float>(i);
        circle.emplace_back(0.075f * std::cos(a), 0.075f * std::sin(a), 0.0f);
    }
    const Ref<SceneObject> tube = M3eshCreationScripts::ExtrudedShapeAlongPathGO(
        in, out, circle, false, 0.425f, "Glass", 0.075f, "VerySmooth");
    EXPECT_EQ(tube->name(), "ExtrudedAlongPath");
    EXPECT_GT(tube->GetComponent<MeshFilter>()->mesh()->vertexCount(), 0u);
}

} // namespace
} // namespace tw

/*
 * Builds a scene that shows each registered material on a simple shape, ten to a row, over a sand
 * floor. BuildMaterialShowcase walks MaterialPaths in its fixed order and hands each path to
 * Place, which loads the material from the world's resources and gives the object a mesh of its
 * own. The row count sets the floor's centre and the camera's aim, so the view follows the number
 * of materials.
 */
#include "content/materials/MaterialLibrary.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <memory>

namespace tw {

namespace {
void Place(World& world, PrimitiveType type, const std::string& material, Vec3 position, Vec3 scale,
           float turn) {
    // Create is not told the world, so the object goes into the current one; world has to be that
    // one, since the material comes from its resources.
    auto o = SceneObject::Create(material);
    o->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(type)));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(world.resources().Load<Material>(material));
    o->SetPosition(position);
    o->SetLocalScale(scale);
    o->SetEulerAngles({0.0f, turn, 0.0f});
}
} // namespace

void BuildMaterialShowcase(World& world) {
    const auto& paths = MaterialPaths();
    constexpr int PerRow = 10;
    constexpr float Spacing = 1.5f;
    // Rounds up, so that a part-filled last row counts: 41 paths give (41 + 9) / 10 = 5.
    const int rows = static_cast<int>((paths.size() + PerRow - 1) / PerRow);
    Place(world, PrimitiveType::Plane, "Materials/Sand", {0.0f, 0.0f, (rows - 1) * Spacing * 0.5f},
          {8.0f, 1.0f, 8.0f}, 0.0f); // out to the haze, so that no edge shows in either orientation
    const PrimitiveType shapes[3] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int row = static_cast<int>(i) / PerRow;
        const int column = static_cast<int>(i) % PerRow;
        // Centres the ten columns on x = 0: column 0 stands at -4.5 * 1.5 = -6.75, column 9 at
        // 6.75.
        const float x = (static_cast<float>(column) - (PerRow - 1) * 0.5f) * Spacing;
        const float z = static_cast<float>(row) * Spacing;
        const PrimitiveType type = shapes[(row + column) % 3];
        const float half = 0.45f; // every shape stands on the floor at its scale
        const Vec3 scale = type == PrimitiveType::Cylinder ? Vec3{0.8f, 0.45f, 0.8f} : Vec3{0.9f, 0.9f, 0.9f};
        Place(world, type, paths[i], {x, half, z}, scale, 20.0f + 13.0f * static_cast<float>(i));
    }
    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetShadowDistance(24.0f);
    camera->SetHazeHalfDistance(80.0f);
    eye->SetPosition({0.0f, 7.5f, -9.0f});
    eye->LookAt({0.0f, 0.0f, (rows - 1) * Spacing * 0.45f});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw

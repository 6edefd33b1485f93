/*
 * Builds scene objects from a primitive's mesh and the collider of the same type, either unseen or
 * shown with a loaded material, and turns the game clock into text.
 */
#include "ballcourse/pieces/StandardShapes.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <charconv>
#include <memory>

namespace tw {

Ref<SceneObject> HiddenStandardShape(const std::string& name, PrimitiveType type, bool trigger) {
    Ref<SceneObject> shape = SceneObject::Create(name);
    shape->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(type)));
    shape->AddComponent<MeshRenderer>()->SetEnabled(false);
    AddPrimitiveCollider(*shape, type).SetIsTrigger(trigger);
    return shape;
}

Ref<SceneObject> ShownCube(const std::string& name, Vec3 scale, Vec3 XDirection, Vec3 position,
                           const std::string& MaterialName) {
    Ref<SceneObject> cube = SceneObject::Create(name);
    cube->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>("Materials/" + MaterialName));
    AddPrimitiveCollider(*cube, PrimitiveType::Cube);
    // The scale acts along the cube's own axes, so scale.x is its extent along XDirection: {2, 1,
    // 1} with XDirection pointing up stands 2 high.
    cube->SetLocalScale(scale);
    cube->SetRotation(Quat::FromToRotation(Vec3::Right(), XDirection));
    cube->SetPosition(position);
    return cube;
}

std::string GameTimeText() {
    char text[32];
    // to_chars writes no terminator, so the string is cut at the returned end; 32 characters hold
    // the shortest form of a float or a double.
    const auto end = std::to_chars(text, text + sizeof(text), World::Current().time().time).ptr;
    return std::string(text, end);
}

} // namespace tw

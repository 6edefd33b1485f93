#include "ballcourse/pieces/StandardShapes.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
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

std::string GameTimeText() {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), World::Current().time().time).ptr;
    return std::string(text, end);
}

} // namespace tw

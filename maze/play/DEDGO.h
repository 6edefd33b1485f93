#pragma once

// A two-part model (head and bottom) built from two meshes and one material, kept inactive under
// one root object. No caller in the game. The objects belong to the scene.

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

#include <memory>
#include <span>

namespace tw {

class DEDGO {
public:
    // mesh[0] becomes the head, mesh[1] the bottom; both objects are named "DEDHead".
    void Initialize(std::span<const Mesh> mesh, const std::shared_ptr<Material>& MatV);

    Ref<SceneObject> MainDEDGO;
    Ref<SceneObject> HeadGO;
    Ref<SceneObject> BotGO;
};

} // namespace tw

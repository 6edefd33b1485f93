#pragma once

// The one way the house generator and the benches show a mesh: a new root scene object with a mesh
// holder and a renderer, local scale 1, its normals, tangents and bounds recalculated. The mesh's
// vertices are world positions; the object belongs to the scene.

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "geometry/mesh/MeshRecords.h"

#include <memory>
#include <string_view>

namespace tw {

Ref<SceneObject> ShowMeshObject(std::string_view name, Mesh mesh, std::shared_ptr<Material> material);
// A record's vertices, triangles, UVs and (when present) second UVs as a mesh.
Mesh MeshOfRecord(const M3eshVariblesCls& record);

} // namespace tw

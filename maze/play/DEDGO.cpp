/*
 * Builds a two-part model by copying two source meshes into new scene objects and hanging both
 * under a root that starts inactive.
 */
#include "maze/play/DEDGO.h"

#include "engine/core/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

namespace tw {

namespace {

// A new object named "DEDHead" showing a copy of the mesh's vertices, triangles and UVs.
Ref<SceneObject> Part(const Mesh& source, const std::shared_ptr<Material>& MatV) {
    // Each part gets a mesh of its own, so later changes to the source do not reach it, while the
    // material is shared by both parts.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(source.vertices());
    mesh->SetTriangles(source.triangles());
    mesh->SetUV(source.uv());
    Ref<SceneObject> part = SceneObject::Create("DEDHead");
    part->SetLocalScale(Vec3::One());
    part->AddComponent<MeshFilter>(std::move(mesh));
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(MatV);
    return part;
}

} // namespace

void DEDGO::Initialize(std::span<const Mesh> mesh, const std::shared_ptr<Material>& MatV) {
    // Checked before any object is created, so a failed call leaves the members as they were.
    if (mesh.size() < 2) {
        throw std::out_of_range("DEDGO needs a head mesh and a bottom mesh");
    }
    HeadGO = Part(mesh[0], MatV);
    BotGO = Part(mesh[1], MatV);
    MainDEDGO = SceneObject::Create();
    HeadGO->SetParent(MainDEDGO.get());
    BotGO->SetParent(MainDEDGO.get());
    MainDEDGO->SetActive(false);
}

} // namespace tw

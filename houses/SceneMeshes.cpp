/*
 * Wraps finished geometry in a scene object and turns mesh records into the mesh type that object
 * takes.
 */
#include "houses/SceneMeshes.h"

#include "engine/core/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace tw {

Ref<SceneObject> ShowMeshObject(std::string_view name, Mesh mesh, std::shared_ptr<Material> material) {
    // Normals come before tangents, which are derived from them, and all three steps before the
    // mesh is moved away.
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    auto object = SceneObject::Create(std::string(name));
    object->SetLocalScale(Vec3::One());
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

Mesh MeshOfRecord(const M3eshVariblesCls& record) {
    Mesh mesh;
    mesh.SetVertices(record.Verts);
    mesh.SetTriangles(std::vector<std::uint32_t>(record.Tris.begin(), record.Tris.end()));
    mesh.SetUV(record.UVs);
    // A record without second UVs leaves that channel unset.
    if (record.UV2s) {
        mesh.SetUV2(*record.UV2s);
    }
    return mesh;
}

} // namespace tw

/*
 * Puts the meshes of a FaceMeshSolid into the scene, either as one object per mesh or as a single
 * object for the combined mesh. Both ways go through MeshObject, which gives the filter and the
 * collider the same mesh, and then set the materials. The resulting handles are kept in the
 * solid's own members.
 */
#include "geometry/facesolids/FaceMeshSolid.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace tw {

namespace {

constexpr const char* FaceObjectName = "MeshPO";
constexpr const char* FacePhysicsMaterial = "PhysicsMaterials/VerySmooth";
constexpr const char* CombinedMaterial = "Materials/Test_material";

// A new scene object at the origin, unrotated, unit scale, showing the mesh with a collider.
Ref<SceneObject> MeshObject(const MeshRef& mesh) {
    Ref<SceneObject> go = SceneObject::Create(FaceObjectName);
    go->SetLocalScale(Vec3::One());
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    return go;
}

} // namespace

template <class V> void FaceMeshSolid<V>::CreateGOToEachMesh(const std::string& MaterialVar) {
    Resources& resources = World::Current().resources();
    const std::shared_ptr<Material> material = resources.Load<Material>("Materials/" + MaterialVar);
    // An earlier array is dropped; its objects stay in the scene.
    GOForMeshes.assign(static_cast<std::size_t>(NoOfMeshAdded), Ref<SceneObject>());
    // NoOfMeshAdded sets both the size of GOForMeshes and the range read from MeshArr, so MeshArr
    // needs at least that many entries; with 0 no object is made.
    for (std::int64_t i = 0; i < NoOfMeshAdded; ++i) {
        Ref<SceneObject> go = MeshObject(MeshArr[static_cast<std::size_t>(i)]);
        go->SetName("M" + std::to_string(i));
        go->GetComponent<MeshCollider>()->SetSharedMaterial(
            resources.Load<PhysicsMaterial>(FacePhysicsMaterial));
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        GOForMeshes[static_cast<std::size_t>(i)] = go;
    }
}

template <class V> void FaceMeshSolid<V>::CombMeshCrGo() {
    // Runs before MeshObject because that takes CombinedMesh as it stands at the call. The handle
    // of an earlier combined object is then overwritten.
    CombReturnMesh();
    GoForCombinedMesh = MeshObject(CombinedMesh);
    GoForCombinedMesh->GetComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>(CombinedMaterial));
}

// These two member bodies are in this file, so they are instantiated here for each of the three
// variants.
template void FaceMeshSolid<FaceFirstVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceSecondVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceThirdVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceFirstVariant>::CombMeshCrGo();
template void FaceMeshSolid<FaceSecondVariant>::CombMeshCrGo();
template void FaceMeshSolid<FaceThirdVariant>::CombMeshCrGo();

} // namespace tw

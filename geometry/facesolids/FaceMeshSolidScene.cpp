/*
 * Puts a solid into the scene, as one object per face or as a single object for the merged mesh,
 * keeping references to the new objects and dropping earlier references without destroying the
 * objects behind them.
 */
#include "geometry/facesolids/FaceMeshSolid.h"

#include "geometry/mesh/SceneObjectForms.h"

#include <string>

namespace tw {

namespace {

constexpr const char* FaceObjectName = "MeshPO";
constexpr const char* FacePhysicsMaterial = "VerySmooth";
constexpr const char* CombinedMaterial = "Test_material";

} // namespace

template <class V> void FaceMeshSolid<V>::CreateGOToEachMesh(const std::string& MaterialVar) {
    // An earlier array is dropped; its objects stay in the scene.
    GOForMeshes.assign(static_cast<std::size_t>(NoOfMeshAdded), Ref<SceneObject>());
    // Entry i belongs to face i, and the array is sized by the faces present now, not by the
    // capacity.
    for (std::int64_t i = 0; i < NoOfMeshAdded; ++i) {
        Ref<SceneObject> go = MakeBuilderObject(FaceObjectName, MeshArr[static_cast<std::size_t>(i)],
                                                MaterialVar, FacePhysicsMaterial);
        go->SetName("M" + std::to_string(i));
        GOForMeshes[static_cast<std::size_t>(i)] = go;
    }
}

template <class V> void FaceMeshSolid<V>::CombMeshCrGo() {
    // Has to come first: its return value is ignored, and the next line shows the mesh it leaves
    // in CombinedMesh.
    CombReturnMesh();
    GoForCombinedMesh = MakeBuilderObject(FaceObjectName, CombinedMesh, CombinedMaterial, std::nullopt);
}

template void FaceMeshSolid<FaceFirstVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceSecondVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceThirdVariant>::CreateGOToEachMesh(const std::string&);
template void FaceMeshSolid<FaceFirstVariant>::CombMeshCrGo();
template void FaceMeshSolid<FaceSecondVariant>::CombMeshCrGo();
template void FaceMeshSolid<FaceThirdVariant>::CombMeshCrGo();

} // namespace tw

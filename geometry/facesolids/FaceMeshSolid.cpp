/*
 * Holds a solid as a list of faces, each with its mesh, its outline and possibly a scene object
 * that shows it, all found by the same index. NoOfMeshAdded counts the faces in use, and slots
 * beyond it are spare room. Faces can be added, removed, merged into one mesh, shown or hidden,
 * and the tests for a point inside the solid are passed to the math of the variant V.
 */
#include "geometry/facesolids/FaceMeshSolid.h"

#include "geometry/mesh/MeshCombine.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

template <class V> FaceMeshSolid<V>::FaceMeshSolid() {
    SetNoOfMeshes(InitialFaces);
}

template <class V> void FaceMeshSolid<V>::SetNoOfMeshes(std::int64_t NoOfMeshes) {
    const auto slots = static_cast<std::size_t>(NoOfMeshes);
    MeshArr.assign(slots, nullptr);
    // Cleared first because resize alone would keep the old outlines in the slots that remain.
    MeshArrEdge.clear();
    MeshArrEdge.resize(slots);
    MeshIsCurved.assign(slots, false);
}

// Never shrinks: a request below the present capacity is raised to it, so no face is cut off.
template <class V> void FaceMeshSolid<V>::RedimNoOfMeshConserve(std::int64_t NoOfMeshes) {
    // Growth keeps the outlines with their faces: DefineEdges need not run again.
    const auto slots = static_cast<std::size_t>(std::max(NoOfMeshes, capacity()));
    MeshArr.resize(slots);
    MeshArrEdge.resize(slots);
    MeshIsCurved.resize(slots, false);
}

// Returns the new count, not an index: the first face gives 1 but sits in slot 0, and
// DeleteMeshByNo would take 0 for it.
template <class V> std::int64_t FaceMeshSolid<V>::InsertMesh(MeshRef MeshVar) {
    ++NoOfMeshAdded;
    if (NoOfMeshAdded > capacity()) {
        RedimNoOfMeshConserve(capacity() + GrowthFaces);
    }
    MeshArr[static_cast<std::size_t>(NoOfMeshAdded - 1)] = std::move(MeshVar);
    return NoOfMeshAdded;
}

// Empty slots are skipped. Each call builds a new Mesh, so a result handed out earlier is not
// altered by later changes to the faces.
template <class V> MeshRef FaceMeshSolid<V>::CombReturnMesh() {
    std::vector<const Mesh*> parts;
    for (std::int64_t i = 0; i < NoOfMeshAdded; ++i) {
        if (const MeshRef& face = MeshArr[static_cast<std::size_t>(i)]) {
            parts.push_back(face.get());
        }
    }
    CombinedMesh = std::make_shared<Mesh>(CombineParts(std::span<const Mesh* const>(parts)));
    return CombinedMesh;
}

// GOForMeshes may be shorter than the list of faces: with 5 faces and 3 objects this gives 3,
// which keeps the loops below within both.
template <class V> std::int64_t FaceMeshSolid<V>::ShownFaces() const {
    return std::min(NoOfMeshAdded, static_cast<std::int64_t>(GOForMeshes.size()));
}

// Takes an index from 0 and closes the gap, so every later face moves down by one: removing 1 from
// A, B, C, D leaves A, C, D, and C is now face 1. Indexes kept by a caller must be adjusted.
template <class V> void FaceMeshSolid<V>::DeleteMeshByNo(int MeshNoVar) {
    if (MeshNoVar < 0 || MeshNoVar >= NoOfMeshAdded) {
        throw std::out_of_range("DeleteMeshByNo: no such face");
    }
    const auto face = static_cast<std::size_t>(MeshNoVar);
    // Destroyed before the shift, which would overwrite this reference with the next face's
    // object.
    if (face < GOForMeshes.size() && GOForMeshes[face]) {
        DestructObj.DestroyThis(GOForMeshes[face]);
    }
    const auto last = static_cast<std::size_t>(NoOfMeshAdded - 1);
    for (std::size_t i = face; i < last; ++i) {
        MeshArr[i] = std::move(MeshArr[i + 1]);
        MeshArrEdge[i] = std::move(MeshArrEdge[i + 1]);
        if (i + 1 < GOForMeshes.size()) {
            GOForMeshes[i] = GOForMeshes[i + 1];
        }
    }
    // The vacated slot keeps nothing: a stale reference there could destroy another face's
    // object at a later deletion.
    MeshArr[last] = nullptr;
    MeshArrEdge[last] = nullptr;
    if (last < GOForMeshes.size()) {
        GOForMeshes[last] = Ref<SceneObject>();
    }
    --NoOfMeshAdded;
}

// Destroys the scene objects but keeps the meshes, the outlines and the count. To hide the faces
// for a while, use InactivateAllMesh, which ActivateAllMesh undoes.
template <class V> void FaceMeshSolid<V>::TurnOffAllMEsh() {
    for (std::int64_t i = 0; i < ShownFaces(); ++i) {
        if (const Ref<SceneObject>& go = GOForMeshes[static_cast<std::size_t>(i)]) {
            DestructObj.DestroyThis(go);
        }
    }
}

template <class V> void FaceMeshSolid<V>::InactivateAllMesh() {
    for (std::int64_t i = 0; i < ShownFaces(); ++i) {
        if (const Ref<SceneObject>& go = GOForMeshes[static_cast<std::size_t>(i)]) {
            DestructObj.SetThisActiveFalse(go);
        }
    }
}

template <class V> void FaceMeshSolid<V>::ActivateAllMesh() {
    for (std::int64_t i = 0; i < ShownFaces(); ++i) {
        if (const Ref<SceneObject>& go = GOForMeshes[static_cast<std::size_t>(i)]) {
            DestructObj.SetThisActiveTrue(go);
        }
    }
}

// The short form of PtIsInside3dObjVer2: it passes a zero normal, asks for points along the
// surface to count as inside and drops both surface flags.
template <class V> bool FaceMeshSolid<V>::PtIsInsideThisO3d(Vec3 PtV) const {
    bool sameNormal = false;
    bool alongSurface = false;
    return PtIsInside3dObjVer2(PtV, Vec3::Zero(), sameNormal, alongSurface, true);
}

template <class V> bool FaceMeshSolid<V>::PtIsInside3dObjExcludeSurface(Vec3 Pt, bool IncludeSurface) const {
    return V::Math::PtIsInside3dObjExcludeSurface(FaceMeshSolidView::Of(*this), Pt, IncludeSurface);
}

template <class V>
bool FaceMeshSolid<V>::PtIsInside3dObjVer2(Vec3 Pt, Vec3 NormalOfPoint, bool& AlongSurfaceAndSameNormal,
                                           bool& IsAlongSurface, bool AlongSurfaceIsInside) const {
    return V::Math::PtIsInside3dObjVer2(FaceMeshSolidView::Of(*this), Pt, NormalOfPoint,
                                        AlongSurfaceAndSameNormal, IsAlongSurface, AlongSurfaceIsInside);
}

// The member bodies are in this source file, so a further variant used elsewhere needs its own
// line here, or its members will be undefined when linking.
template class FaceMeshSolid<FaceFirstVariant>;
template class FaceMeshSolid<FaceSecondVariant>;
template class FaceMeshSolid<FaceThirdVariant>;

} // namespace tw

#pragma once

// A face-mesh solid: a list of face meshes (shared engine meshes in world coordinates), with
// per-face scene objects once shown, an outline per face once DefineEdges ran, and a welded edge
// graph. Faces are kept in insertion order, closed up by deletions; slot i of GOForMeshes holds
// face i's scene object. The solid owns its arrays; the scene objects belong to the scene.
//
// The ball-course platforms derive from the first variant (Obj3dCls).

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/facesolids/FaceOutline.h"
#include "geometry/facesolids/FaceSolidVariants.h"
#include "geometry/foundations/scene/ClassForDestroyMonoB.h"
#include "geometry/graph/ExclusionSolid.h"
#include "geometry/graph/NodeLinkGraph.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

using MeshRef = std::shared_ptr<Mesh>;

template <class V> class FaceMeshSolid : public MathsObject<typename V::Kernel>, public ExclusionSolid {
public:
    using Outline = FaceOutline<V>;

    static constexpr std::int64_t InitialFaces = 6;
    static constexpr std::int64_t GrowthFaces = 10;

    FaceMeshSolid();
    ~FaceMeshSolid() override = default;
    FaceMeshSolid(FaceMeshSolid&&) noexcept = default;
    FaceMeshSolid& operator=(FaceMeshSolid&&) noexcept = default;

    // Faces occupy slots 0 .. NoOfMeshAdded - 1; an unset slot holds no mesh.
    std::int64_t NoOfMeshAdded = 0;
    std::vector<MeshRef> MeshArr;
    // Per-face scene objects, as many as there were faces when CreateGOToEachMesh ran.
    std::vector<Ref<SceneObject>> GOForMeshes;
    MeshRef CombinedMesh;
    Ref<SceneObject> GoForCombinedMesh;
    // The placement through which the point-in-solid tests read the faces; never changed.
    Vec3 ModifiedLoc;
    Vec3 ModifiedRotation;
    ClassForDestroyMonoB DestructObj;
    // One outline per slot, unset until DefineEdges.
    std::vector<std::unique_ptr<Outline>> MeshArrEdge;
    std::vector<bool> MeshIsCurved;
    bool EdgeDefined = false;
    NodeLinkTriangleGraph<V::Index> Edges{1};

    // Reallocates every per-face array with NoOfMeshes empty slots (for a new, empty solid).
    void SetNoOfMeshes(std::int64_t NoOfMeshes);
    // Grows the capacity, carrying the face meshes and their outlines over.
    void RedimNoOfMeshConserve(std::int64_t NoOfMeshes);
    // Appends a face; returns the face count after the insertion.
    std::int64_t InsertMesh(MeshRef MeshVar);
    // One scene object per face, "M0", "M1", ..., at the origin with unit scale, each with a
    // renderer of the material "Materials/" + MaterialVar and a mesh collider of the physics
    // material "PhysicsMaterials/VerySmooth". An earlier set of objects stays in the scene.
    void CreateGOToEachMesh(const std::string& MaterialVar);
    // The combined mesh shown by a new scene object "MeshPO" with "Materials/Test_material".
    void CombMeshCrGo();
    // All faces merged, unchanged and in order, into one mesh.
    MeshRef CombReturnMesh();
    // Removes a face, destroying its scene object and closing up every per-face array.
    void DeleteMeshByNo(int MeshNoVar);
    void TurnOffAllMEsh();
    void InactivateAllMesh();
    void ActivateAllMesh();

    // Welds the vertices of all faces into Edges (one link per distinct boundary edge) and gives
    // every face its outline, each segment running in the winding of the triangle it bounds.
    void DefineEdges();

    // Replaces groups of faces that lie in one plane with the same facing by the faces of their
    // union. A group whose union has a hole or falls apart stays as it is.
    void CleanAllMeshAllMeshFlat();
    // Inside the solid or within 1e-5 of its surface (a closed solid facing out).
    bool PtIsInsideThisO3d(Vec3 PtV) const;
    // The point tests of the geometry library on this solid, for the triangulator's exclusions.
    bool PtIsInside3dObjExcludeSurface(Vec3 Pt, bool IncludeSurface) const override;
    bool PtIsInside3dObjVer2(Vec3 Pt, Vec3 NormalOfPoint, bool& AlongSurfaceAndSameNormal,
                             bool& IsAlongSurface, bool AlongSurfaceIsInside) const override;

    std::int64_t capacity() const { return static_cast<std::int64_t>(MeshArr.size()); }

private:
    // The faces that have a scene object.
    std::int64_t ShownFaces() const;
};

using Obj3dCls = FaceMeshSolid<FaceFirstVariant>;
using Obj3dCl2s = FaceMeshSolid<FaceSecondVariant>;
using O3bj3dCls = FaceMeshSolid<FaceThirdVariant>;

} // namespace tw

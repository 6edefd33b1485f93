/*
 * Turns the result of a plane cut into a scene object with a renderer and a collider.
 * GetMeshAfterCut supplies the geometry, and the object is created only once a mesh exists.
 */
#include "geometry/polysolids/PlaneCutter.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace tw {

template <class V>
Ref<SceneObject> PlaneCutter<V>::GetGOAfterCut(const std::string& MaterialStr,
                                               const std::string& PhysicsMaterialStr, bool NoCUts) {
    // With NoCUts every edge group is flagged for meshing, replacing earlier flags; otherwise the
    // flags are used as they stand. This has to come before the mesh is requested.
    if (NoCUts) {
        EdgeGroupCreateMesh.assign(EdgeV3Groups.size(), true);
    }
    std::optional<Mesh> mesh = GetMeshAfterCut(false, 1.0f);
    // No mesh means no scene object: the caller gets an empty Ref and has to check for it.
    if (!mesh) {
        return Ref<SceneObject>();
    }
    // Moved out of the optional into shared ownership, as the filter and the collider both use
    // this mesh.
    auto shared = std::make_shared<Mesh>(std::move(*mesh));
    Resources& resources = World::Current().resources();
    Ref<SceneObject> go = SceneObject::Create("CutMesh");
    go->SetLocalScale(Vec3::One());
    go->AddComponent<MeshFilter>()->SetMesh(shared);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(resources.Load<Material>("Materials/" + MaterialStr));
    auto collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(shared);
    collider->SetSharedMaterial(resources.Load<PhysicsMaterial>("PhysicsMaterials/" + PhysicsMaterialStr));
    return go;
}

template Ref<SceneObject> PlaneCutter<PolyFirstVariant>::GetGOAfterCut(const std::string&, const std::string&,
                                                                       bool);
template Ref<SceneObject> PlaneCutter<PolySecondVariant>::GetGOAfterCut(const std::string&,
                                                                        const std::string&, bool);
template Ref<SceneObject> PlaneCutter<PolyThirdVariant>::GetGOAfterCut(const std::string&, const std::string&,
                                                                       bool);

} // namespace tw

/*
 * Turns the output of the pyramid, uniform-shape and tube builders into objects in the scene. Each
 * form has its template builder make a mesh, wraps it in a shared pointer and hands it to
 * MakeBuilderObject, which does the scene work for all of them. Two forms return the new object,
 * while the pyramid form returns the mesh and lets its reference to the object go.
 */
#include "geometry/mesh/SceneObjectForms.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/Pyramids.h"
#include "geometry/mesh/TubeAlongPath.h"
#include "geometry/mesh/UniformShapePath.h"

#include <string>

namespace tw {

Ref<SceneObject> MakeBuilderObject(std::string_view name, const std::shared_ptr<Mesh>& mesh,
                                   std::string_view materialName,
                                   std::optional<std::string_view> physicsMaterialName) {
    Ref<SceneObject> object = SceneObject::Create(std::string(name));
    object->SetLocalScale(Vec3::One());
    object->AddComponent<MeshFilter>(mesh);
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    // The collider is added after the mesh is set, and takes the object's mesh.
    Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
    // The resources are reached through the object's own world, so the object has to be created
    // before any material can be loaded.
    Resources& resources = object->world().resources();
    // The view becomes a std::string before joining, so "Red" loads "Materials/Red".
    renderer->SetSharedMaterial(resources.Load<Material>("Materials/" + std::string(materialName)));
    if (physicsMaterialName.has_value()) {
        collider->SetSharedMaterial(
            resources.Load<PhysicsMaterial>("PhysicsMaterials/" + std::string(*physicsMaterialName)));
    }
    return object;
}

template <class V>
Mesh SceneObjectForms<V>::CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV,
                                         float HeightV) {
    // The scene object gets a copy of the mesh, because this one is still needed as the return
    // value.
    Mesh mesh = Pyramids<V>::PyramidMesh(BaseCenter, NoOfSides, RadiusV, HeightV);
    MakeBuilderObject("Mesh3", std::make_shared<Mesh>(mesh), "Red", std::nullopt);
    return mesh;
}

// The two flags are neighbours in the builder's call but stand apart in this signature. Both are
// bool, so swapping them would still compile.
template <class V>
Ref<SceneObject> SceneObjectForms<V>::ExtrudedPathUniformShapeEdgyGO(const RingGrid& MA, bool WithEndCaps,
                                                                     std::string_view MaterialStr,
                                                                     bool NoStartEndCap) {
    return MakeBuilderObject("MeshExtrudedPath",
                             std::make_shared<Mesh>(UniformShapePath<V>::ExtrudedPathUniformShapeEdgy(
                                 MA, WithEndCaps, NoStartEndCap)),
                             MaterialStr, std::nullopt);
}

// The physics material name is a plain view here, so the optional it becomes is always engaged and
// this form always loads a physics material.
template <class V>
Ref<SceneObject> SceneObjectForms<V>::ExtrudedShapeAlongPathGO(
    const PosDirRotRef& InPDR, const PosDirRot& OutPDR, std::span<const Vec3> CrossSect, bool WithEndCaps,
    float TurningRadiusInsideAllowanceV, std::string_view MaterialStr, float ShapeRadius,
    std::string_view PhysicsMaterial) {
    Mesh tube;
    // The builder's parameter list depends on the variant. The branch is chosen at compile time,
    // so each variant needs only the overload it calls.
    if constexpr (V::Index == 1) {
        // The first variant's form passes a record of its own and drops it.
        ReturnInfoESAP dropped;
        tube =
            TubeAlongPath<V>::ExtrudedShapeAlongPath(InPDR, OutPDR, CrossSect, dropped, WithEndCaps,
                                                     TurningRadiusInsideAllowanceV, MaterialStr, ShapeRadius);
    } else {
        tube = TubeAlongPath<V>::ExtrudedShapeAlongPath(
            InPDR, OutPDR, CrossSect, WithEndCaps, TurningRadiusInsideAllowanceV, MaterialStr, ShapeRadius);
    }
    return MakeBuilderObject("ExtrudedAlongPath", std::make_shared<Mesh>(std::move(tube)), MaterialStr,
                             PhysicsMaterial);
}

// The member templates are defined in this source file, so other sources can link only against the
// variants instantiated here.
template struct SceneObjectForms<KernelVariant1>;
template struct SceneObjectForms<KernelVariant2>;
template struct SceneObjectForms<KernelVariant3>;

} // namespace tw

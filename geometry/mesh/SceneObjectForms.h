#pragma once

// The scene-object forms of the mesh builders. Each makes a new scene object with the builder's
// fixed name, a mesh holder and a renderer, local scale 1, at the scene's origin without parent;
// the mesh goes into the holder, a mesh collider takes it, the renderer gets the material at
// "Materials/" + the caller's name and, where a form has one, the collider the physics material at
// "PhysicsMaterials/" + that name. The object belongs to the scene; the caller places and keeps it.

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/LayeredRings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace tw {

// The common way builders make their scene objects.
Ref<SceneObject> MakeBuilderObject(std::string_view name, const std::shared_ptr<Mesh>& mesh,
                                   std::string_view materialName,
                                   std::optional<std::string_view> physicsMaterialName);

template <class V> struct SceneObjectForms {
    // An upright pyramid over a regular polygon; it is also shown on a scene object "Mesh3" with a
    // mesh collider and the material "Materials/Red", which stays in the scene.
    static Mesh CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV);
    // "MeshExtrudedPath": the uniform-shape extrusion of MA; no physics material.
    static Ref<SceneObject> ExtrudedPathUniformShapeEdgyGO(const RingGrid& MA, bool WithEndCaps,
                                                           std::string_view MaterialStr, bool NoStartEndCap);
    // "ExtrudedAlongPath": the tube between two poses.
    static Ref<SceneObject> ExtrudedShapeAlongPathGO(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                                     std::span<const Vec3> CrossSect, bool WithEndCaps,
                                                     float TurningRadiusInsideAllowanceV,
                                                     std::string_view MaterialStr, float ShapeRadius,
                                                     std::string_view PhysicsMaterial);
};

} // namespace tw

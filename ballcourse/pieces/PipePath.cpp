/*
 * Builds a hollow round tube between two poses and, for PipePath, lays force fields along it.
 * PreDefine only stores the inputs; Define has PipeTube::Build merge two swept walls and two end
 * rings into one mesh, which TubeObject turns into a scene object. The sweep also fills a record
 * of where the turns run, and PipePath::Define reads it afterwards to place its fields, so the
 * mesh has to be built first. PipePat2h stops after the tube and asks for no record.
 */
#include "ballcourse/pieces/PipePath.h"

#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/mesh/MeshCombine.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <array>
#include <cmath>
#include <memory>

namespace tw {

namespace {

constexpr float TwoPi = 6.2831855f;
constexpr float FieldSpeed = 0.1f;
constexpr float FieldMaxVelocity = 2.0f;
constexpr float EntryFieldLength = 0.1f;

// Point j of 16 on a circle in the local xy plane, 22.5 degrees apart starting on +x: j = 4 lies
// at 90 degrees, about (0, radius, 0). The angle 2 pi is not repeated as a 17th point, so users of
// a ring must close it themselves.
Vec3 RingPoint(int j, float radius) {
    const float theta = TwoPi * static_cast<float>(j) / static_cast<float>(PipeTube::RingPoints);
    return Vec3(std::cos(theta), std::sin(theta), 0.0f) * radius;
}

// An end ring, a part of the tube only: the tube's combination makes its normals and tangents.
Mesh RingMesh(std::vector<Vec3> points, std::vector<std::uint32_t> triangles) {
    Mesh mesh;
    mesh.SetVertices(std::move(points));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace

std::vector<Vec3> PipeTube::OuterRing(float Radius, float Thickness) {
    std::vector<Vec3> ring(RingPoints);
    for (int j = 0; j < RingPoints; ++j) {
        // Filling from the back reverses the order: slot 15 holds the point at 0 degrees and slot
        // 0 the one at 337.5. The inner ring runs the other way, so the same sweep makes the two
        // walls face opposite ways.
        ring[static_cast<std::size_t>(RingPoints - 1 - j)] = RingPoint(j, Radius + Thickness);
    }
    return ring;
}

std::vector<Vec3> PipeTube::InnerRing(float Radius) {
    std::vector<Vec3> ring;
    for (int k = 0; k < RingPoints; ++k) {
        ring.push_back(RingPoint(k, Radius));
    }
    return ring;
}

std::vector<Vec3> PipeTube::EndRing(float Radius, float Thickness) {
    const std::vector<Vec3> outer = OuterRing(Radius, Thickness);
    const std::vector<Vec3> inner = InnerRing(Radius);
    std::vector<Vec3> ring;
    for (int k = 0; k < RingPoints; ++k) {
        // Even slots hold outer points and odd slots inner ones. Because the rings run in opposite
        // directions, the inner index is mirrored to pair equal angles: for k = 0 both outer[0]
        // and inner[15] lie at 337.5 degrees.
        ring.push_back(outer[static_cast<std::size_t>(k)]);
        ring.push_back(inner[static_cast<std::size_t>(RingPoints - 1 - k)]);
    }
    return ring;
}

std::vector<std::uint32_t> PipeTube::EndRingTriangles(bool atEnd) {
    std::vector<std::uint32_t> t;
    // Each step joins two neighbouring outer-inner pairs with two triangles. The last step, c =
    // 28, already uses points 28 to 31; c = 30 would index 32 and 33, beyond the 32 points, so the
    // closing quad is written out below with points 0 and 1. That makes 16 quads, or 32 triangles.
    for (std::uint32_t c = 0; c <= 28; c += 2) {
        t.insert(t.end(), {c, c + 2, c + 3, c, c + 3, c + 1});
    }
    t.insert(t.end(), {30, 0, 1, 30, 1, 31});
    if (atEnd) {
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // Swapping the first and third index reverses the winding and so the side the triangle
            // faces: 0, 2, 3 becomes 3, 2, 0.
            std::swap(t[i], t[i + 2]);
        }
    }
    return t;
}

// Both poses must be set, since they are dereferenced here. The record is passed on only for
// MeshCreationScripts; with the other builders it stays untouched even if the caller supplies one.
template <class Scripts>
Mesh PipeTube::Build(const PosDirRotRef& InPDR, const PosDirRotRef& OutPDR, float Radius, float Thickness,
                     float TurningRadius, ReturnInfoESAP* record) {
    const std::vector<Vec3> outer = OuterRing(Radius, Thickness);
    const std::vector<Vec3> inner = InnerRing(Radius);
    // The outer and the inner tube along the path, each as ExtrudedShapeAlongPath makes it, and the
    // two end rings, in one combination: a tube combined on its own would get normals and tangents
    // that this combination recalculates.
    ReturnInfoESAP* const arcs = std::is_same_v<Scripts, MeshCreationScripts> ? record : nullptr;
    // The sweep turns wider than the caller's figure by the fixed ShapeRadius, whatever the pipe's
    // own Radius: a TurningRadius of 0.2 gives 0.275.
    const float turningRadius = TurningRadius + ShapeRadius;
    std::vector<Mesh> parts;
    Scripts::AppendEdgyParts(Scripts::Rings(InPDR, *OutPDR, outer, turningRadius, arcs), false, false, parts);
    Scripts::AppendEdgyParts(Scripts::Rings(InPDR, *OutPDR, inner, turningRadius, arcs), false, false, parts);
    const std::vector<Vec3> ring = EndRing(Radius, Thickness);
    // The same ring is placed at both poses and only the triangle order differs, so one end faces
    // back and the other forward.
    parts.push_back(RingMesh(Scripts::MoveRotateV3s(ring, *InPDR), EndRingTriangles(false)));
    parts.push_back(RingMesh(Scripts::MoveRotateV3s(ring, *OutPDR), EndRingTriangles(true)));
    return CombineParts(std::span<const Mesh>(parts));
}

// The template's body is in this source file, so other files can link only against the variants
// instantiated here. Another set of builders needs its own line.
template Mesh PipeTube::Build<MeshCreationScripts>(const PosDirRotRef&, const PosDirRotRef&, float, float,
                                                   float, ReturnInfoESAP*);
template Mesh PipeTube::Build<MeshCreationScript2s>(const PosDirRotRef&, const PosDirRotRef&, float, float,
                                                    float, ReturnInfoESAP*);

Ref<SceneObject> PipeTube::TubeObject(Mesh tube) {
    Resources& resources = World::Current().resources();
    Ref<SceneObject> object = SceneObject::Create("ExtrudedAlongPath");
    // The poses have already placed the vertices, so the object itself is given unit scale and no
    // position or rotation.
    object->SetLocalScale(Vec3::One());
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(tube)));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(resources.Load<Material>("Materials/PipeMat"));
    object->AddComponent<MeshCollider>()->SetSharedMaterial(
        resources.Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
    return object;
}

void PipePath::PreDefine(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float PipeRadius,
                         float TurningRadiusV, bool HasEntryFFV) {
    // The poses are shared, not copied: a change made to them before Define still moves the tube.
    InPDR = InPDRV;
    OutPDR = OutPDRV;
    PipeRad = PipeRadius;
    TurningRadius = TurningRadiusV;
    PipeTickness = PipeTube::WallThickness;
    HasEntryFF = HasEntryFFV;
}

void PipePath::Define() {
    ReturnInfoESAP record;
    PipePathGO = PipeTube::TubeObject(
        PipeTube::Build<MeshCreationScripts>(InPDR, OutPDR, PipeRad, PipeTickness, TurningRadius, &record));
    ForceFieldCreator fields;
    // Each field becomes a child of the tube object, which must therefore exist before the first
    // call.
    const auto field = [&](Vec3 from, Vec3 to) {
        Ref<SceneObject> ff = fields.FFCylindricalGo(from, to, FieldSpeed, FieldMaxVelocity);
        ff->SetParent(PipePathGO.get());
        return ff;
    };
    for (std::size_t m = 0; m < record.C1SV3.size(); ++m) {
        // The start and end lists are read in step, so the record must hold an end point for each
        // start point of a turn.
        C1FF.push_back(field(record.C1SV3[m], record.C1EV3[m]));
    }
    for (std::size_t m = 0; m < record.C2SV3.size(); ++m) {
        C2FF.push_back(field(record.C2SV3[m], record.C2EV3[m]));
    }
    // A turn without samples leaves the straight to start at the entry or end at the exit.
    const Vec3 straightStart = record.C1EV3.empty() ? InPDR->Position : record.C1EV3.back();
    const Vec3 straightEnd = record.C2SV3.empty() ? OutPDR->Position : record.C2SV3.front();
    LFF = field(straightStart, straightEnd);
    if (HasEntryFF) {
        // The field begins 0.1 behind the entry and ends at it: for an entry at the origin heading
        // +x it runs from (-0.1, 0, 0) to (0, 0, 0).
        EntryFF = field(InPDR->Position - EntryFieldLength * InPDR->Direction, InPDR->Position);
    }
}

void PipePat2h::PreDefine(const PosDi2rRotRef& InPDRV, const PosDi2rRotRef& OutPDRV, float PipeRadius,
                          float TurningRadiusV, bool HasEntryFFV) {
    InPDR = InPDRV;
    OutPDR = OutPDRV;
    PipeRad = PipeRadius;
    TurningRadius = TurningRadiusV;
    PipeTickness = PipeTube::WallThickness;
    HasEntryFF = HasEntryFFV;
}

void PipePat2h::Define() {
    // HasEntryFF is stored by PreDefine but has no effect on what is built here.
    PipePat2hGO = PipeTube::TubeObject(
        PipeTube::Build<MeshCreationScript2s>(InPDR, OutPDR, PipeRad, PipeTickness, TurningRadius, nullptr));
}

} // namespace tw

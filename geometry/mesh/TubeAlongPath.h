#pragma once

// A tube from an entry pose to an exit pose: a circular arc from the entry, a straight along the
// common tangent of two turning circles of radius TurningRadiusInsideAllowanceV + ShapeRadius,
// and an arc into the exit. The tangent is found by a bracket search on the lead-in and lead-out
// lengths; the cross-section (local frame, +Z along the path) is placed on every pose of the path
// and the rings are joined by the uniform-shape extrusion. The roll changes linearly with length
// by the plain difference of the two rolls.
//
// The entry pose is shared: its Direction is left at unit length (it sets the length of the
// pipe's entry force field). When no tangent is found (poses on one line, some tight S-bends) the
// tube runs straight from the entry to the exit position.

#include "engine/core/Mesh.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/MeshRecords.h"

#include <optional>
#include <span>
#include <string_view>

namespace tw {

template <class V> struct TubeAlongPath {
    // ReturnInfo receives a new record of the arcs' sample points (first variant only).
    static Mesh ExtrudedShapeAlongPath(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                       std::span<const Vec3> CrossSect, ReturnInfoESAP& ReturnInfo,
                                       bool WithEndCaps, float TurningRadiusInsideAllowanceV,
                                       std::string_view MaterialStr,
                                       float ShapeRadius) requires(V::Index == 1);
    static Mesh ExtrudedShapeAlongPath(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                       std::span<const Vec3> CrossSect, bool WithEndCaps,
                                       float TurningRadiusInsideAllowanceV, std::string_view MaterialStr,
                                       float ShapeRadius) requires(V::Index != 1);

    // The path and the mesh; the record is filled when given.
    static Mesh Build(const PosDirRotRef& InPDR, const PosDirRot& OutPDR, std::span<const Vec3> CrossSect,
                      bool WithEndCaps, float turningRadius, ReturnInfoESAP* record);
    // The path alone: the cross-section placed on every pose of it, the rings that Build extrudes.
    static RingGrid Rings(const PosDirRotRef& InPDR, const PosDirRot& OutPDR, std::span<const Vec3> CrossSect,
                          float turningRadius, ReturnInfoESAP* record);
};

} // namespace tw

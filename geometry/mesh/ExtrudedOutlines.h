#pragma once

// Prisms from flat outlines: ExtrudedMeshV2 places an outline drawn in the local XY plane on a
// pose whose Direction is both the extrusion direction and, by its length, the thickness (caps and
// sides carry UVs); ExtrudedMesh pushes an outline along +Z without UVs; PerimeterCover makes a
// band of constant width along one side of a polyline. The outline is listed so that
// Cross(+Z, next - point) points out of it (clockwise with +X right and +Y up); caps face their
// normals whatever the order. No vertex is shared between faces, so every face is shaded flat.

#include "engine/core/Mesh.h"
#include "geometry/foundations/poses/PosDir.h"

#include <span>

namespace tw {

template <class V> struct ExtrudedOutlines {
    static Mesh ExtrudedMeshV2(std::span<const Vec3> V3Var, const PosDir& OriginThickness,
                               float UVUnitLength);
    static Mesh ExtrudedMesh(std::span<const Vec3> V3Var, double Thickness);
    // A band Thickness wide on the right-hand side of the polyline (seen with +X right, +Y up).
    static Mesh PerimeterCover(std::span<const Vec3> V3Arr, const PosDir& PD, float Thickness,
                               float UVUnitLength);
};

} // namespace tw

#pragma once

// Obj3dCreationCls, the solid factory of the first kernel variant: face-mesh solids from outlines
// (prisms straight along +z or placed along any direction, with one smooth side or a face per
// side), from eight corners, as cylinders, and swept along a grid of cross-sections. Every builder
// returns a new solid whose faces are engine meshes in world coordinates; none makes scene objects.

#include "engine/core/Vec3.h"
#include "geometry/facesolids/FaceMeshSolid.h"

#include <optional>
#include <span>
#include <vector>

namespace tw {

class Obj3dCreationCls {
public:
    // Rows are path points (at least 2), columns the vertices of one closed cross-section.
    using PathGrid = std::vector<std::vector<Vec3>>;

    Obj3dCreationCls() = default;

    // Bottom, top, then one face per side.
    Obj3dCls ExtrudedO3d(std::span<const Vec3> V3Var, double Thickness) const;
    Obj3dCls ExtrudedO3dSmooth(std::span<const Vec3> InputV3, double Thickness, Vec3 BasePtOffset,
                               Vec3 ExtrudeDir, Vec3 Skew) const;
    Obj3dCls ExtrudedO3dEdgy(std::span<const Vec3> InputV3, double Thickness, Vec3 BasePtOffset,
                             Vec3 ExtrudeDir, Vec3 Skew) const;
    // A hexahedron of six quad faces from eight corners numbered 4a + 2b + c; InsertionPt is
    // not used.
    Obj3dCls SixSidedO3d(std::span<const Vec3> V3Var, Vec3 InsertionPt) const;
    // None when the chord AtommicLength is too long for the radius.
    std::optional<Obj3dCls> CylinderO3d(float Radius, float height, float AtommicLength, Vec3 WorldPos,
                                        Vec3 WorldRot, Vec3 Skew, float Tolerance) const;
    // One face per triangle of the sweep, then the two caps.
    Obj3dCls O3dEtrudedPathUniformShape(const PathGrid& MA) const;
    // One strip face per section edge along the whole path, then the two caps.
    Obj3dCls O3dEtrudedPathUniformShapeEdgy(const PathGrid& MA) const;

    MiscFunctions MF;

private:
    // The prism's faces from its base and top loops: bottom, reversed top, one quad per side.
    static void AddCapsAndSides(Obj3dCls& solid, std::span<const Vec3> B, std::span<const Vec3> T,
                                bool smoothSide);
    static void PlacedLoops(std::span<const Vec3> InputV3, double Thickness, Vec3 BasePtOffset,
                            Vec3 ExtrudeDir, Vec3 Skew, std::vector<Vec3>& B, std::vector<Vec3>& T);
    // A section cap triangulated under its outline, facing the given normal.
    static MeshRef SectionCap(std::span<const Vec3> section, Vec3 normal);
};

} // namespace tw

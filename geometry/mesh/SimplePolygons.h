#pragma once

// Three polygon builders of the mesh-builder classes: CrMPolygonViaEdge meshes one closed planar
// outline through the constrained triangulator (the caps of every extruded outline); CrMPolygon
// fans a simple outline without the graph; CrMCircle builds a patch of a sphere as zipped rows.
// World units; every result is a new engine mesh owned by the caller.

#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <span>

namespace tw {

template <class V> struct SimplePolygons {
    // The arc step of the circle meshing; 0 until CrMCircle sets it to 0.1.
    static inline float MaxCurveDimension = 0.0f;

    // Triangles facing NormalDir whatever the outline's order, planar UVs from the centroid; none
    // when no triangle results. The triangulator is sized from the point count.
    static std::optional<Mesh> CrMPolygonViaEdge(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                                 float UVUnitLength);
    // Fans in outline order (the mesh faces the side the order gives); a triangle gives itself,
    // fewer points an empty mesh. No UVs.
    static Mesh CrMPolygon(std::span<const Vec3> MeshVertices);
    // A sector of a sphere of Radius bounded by the polar angle Ang1 and the azimuth Ang2
    // (radians), moved by (5, 5, 5). TestPF is not used.
    static Mesh CrMCircle(float Radius, float Ang1, float Ang2, const SceneObject* TestPF);

protected:
    static std::optional<Mesh> Triangulated(std::span<const Vec3> MeshVertices, Vec3 NormalDir,
                                            float UVUnitLength);
    static Mesh CircleWithStep(float Radius, float Ang1, float Ang2, float& maxCurveDimension);
};

} // namespace tw

#pragma once

// Pyramids over regular polygons and the rows of small pyramids that make the deadly spike fields.
// Corner k of the base lies at angle 2 pi k / n from +Z towards +X, radius RadiusV from the base
// centre; every face has its own vertices (flat shading): n side faces, then the base fanned from
// corner 0. The upright pyramid's sides face outward and up and its base down; the inverted one
// hangs below its base.

#include "engine/core/Mesh.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshRecords.h"

#include <cstdint>

namespace tw {

template <class V> struct Pyramids {
    // The mesh of the upright pyramid (the scene-object form adds its object, "Mesh3").
    static Mesh PyramidMesh(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV);
    static Mesh CrInvertedMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV,
                                       Vec2 UVPt, float AddRotY) requires(V::Index != 1);
    // The spike template: the upright pyramid about the origin, without UVs.
    static MeshVariblesCls CrVTUPyramidEdgy(std::int32_t NoOfSides, float RadiusV,
                                            float HeightV) requires(V::Index == 3);
    // Spikes of radius RadiusV on a grid of pitch 2 RadiusV along SPt -> EPt and across Width,
    // appended along-major. Counts round half to even, so the grid may sit off centre.
    static V3ertTrisUVComb CrArrOfPyramidEdgy(Vec3 SPt, Vec3 EPt, float Width, Vec2 UV, Vec2 UV2,
                                              std::int32_t NoOfSides, float RadiusV,
                                              float HeightV) requires(V::Index == 3);

    struct Layout {
        std::vector<Vec3> verts;
        std::vector<std::int32_t> tris;
    };
    static Layout Build(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV, bool inverted,
                        float addRotY);
};

} // namespace tw

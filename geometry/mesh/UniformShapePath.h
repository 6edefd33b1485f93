#pragma once

// A grid of rings (one per pose along a path, the same vertex count in every ring) as one engine
// mesh: one flat strip of quads per ring edge (strips share no vertices, so section corners stay
// sharp) and on request flat caps over the last and the first ring, triangulated by the
// constrained triangulator with planar UVs along (1, 0, 0). Strips carry no UVs.

#include "engine/core/Mesh.h"
#include "geometry/mesh/LayeredRings.h"

#include <vector>

namespace tw {

template <class V> struct UniformShapePath {
    // MA[i][k]: vertex k of ring i; every ring is closed (vertex m - 1 is followed by vertex 0).
    // With WithEndCaps the last ring is capped, and the first too unless NoStartEndCap.
    static Mesh ExtrudedPathUniformShapeEdgy(const RingGrid& MA, bool WithEndCaps, bool NoStartEndCap);
    // The parts of that mesh, in its order, appended for a caller that combines them with parts of
    // its own in one CombineParts (the strips come without normals and tangents).
    static void AppendEdgyParts(const RingGrid& MA, bool WithEndCaps, bool NoStartEndCap,
                                std::vector<Mesh>& parts);
};

} // namespace tw

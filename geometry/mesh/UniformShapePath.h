#pragma once

// A grid of rings (one per pose along a path, the same vertex count in every ring) as one engine
// mesh: one flat strip of quads per ring edge (strips share no vertices, so section corners stay
// sharp) and on request flat caps over the last and the first ring, triangulated by the
// constrained triangulator with planar UVs along (1, 0, 0). Strips carry no UVs.

#include "engine/core/Mesh.h"
#include "geometry/mesh/LayeredRings.h"

namespace tw {

template <class V> struct UniformShapePath {
    // MA[i][k]: vertex k of ring i; every ring is closed (vertex m - 1 is followed by vertex 0).
    // With WithEndCaps the last ring is capped, and the first too unless NoStartEndCap.
    static Mesh ExtrudedPathUniformShapeEdgy(const RingGrid& MA, bool WithEndCaps, bool NoStartEndCap);
};

} // namespace tw

#pragma once

// A cross-section made of separate faces, each an open polyline in the section's own frame
// (x across, y up, z = 0): the channel section that the first variant's builder sweeps along an
// open-ended path.

#include "engine/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace tw {

class MeshSectionFaces {
public:
    std::int32_t NoOfFaces = 0;
    // Vertices stored so far in each face.
    std::vector<std::int32_t> FaceNoOfVert;
    // FaceVertices[f][j]: vertex j of face f.
    std::vector<std::vector<Vec3>> FaceVertices;

    MeshSectionFaces(std::int32_t NoOfFace, std::int32_t MaxVertPerFace);
    // Appends a vertex to a face; a full face or a face outside the section throws.
    void AddV(std::int32_t FaceNo, Vec3 Vert);

    // The U-shaped channel 0.30 wide: floor at y = 0, walls 0.12 high and 0.02 thick, a skin 0.02
    // below the floor; eight faces of two vertices.
    static MeshSectionFaces Channel();
};

} // namespace tw

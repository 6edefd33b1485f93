/*
 * Stores a cross-section as faces of fixed capacity and builds the channel outline from a table of
 * edges. The constructor fills every face with zero vectors up to its capacity, and AddV
 * overwrites them in order, so FaceNoOfVert, not the size of a face's vector, tells how many
 * vertices are real.
 */
#include "geometry/mesh/MeshSectionFaces.h"

#include <array>
#include <stdexcept>

namespace tw {

MeshSectionFaces::MeshSectionFaces(std::int32_t NoOfFace, std::int32_t MaxVertPerFace)
    : NoOfFaces(NoOfFace), FaceNoOfVert(static_cast<std::size_t>(NoOfFace), 0),
      FaceVertices(static_cast<std::size_t>(NoOfFace),
                   std::vector<Vec3>(static_cast<std::size_t>(MaxVertPerFace), Vec3::Zero())) {}

void MeshSectionFaces::AddV(std::int32_t FaceNo, Vec3 Vert) {
    if (FaceNo < 0 || FaceNo >= NoOfFaces) {
        throw std::out_of_range("MeshSectionFaces::AddV: no such face");
    }
    std::int32_t& count = FaceNoOfVert[static_cast<std::size_t>(FaceNo)];
    std::vector<Vec3>& face = FaceVertices[static_cast<std::size_t>(FaceNo)];
    // Faces never grow: with a capacity of 2, the third AddV on the same face throws.
    if (static_cast<std::size_t>(count) >= face.size()) {
        throw std::out_of_range("MeshSectionFaces::AddV: the face is full");
    }
    face[static_cast<std::size_t>(count)] = Vert;
    count += 1;
}

MeshSectionFaces MeshSectionFaces::Channel() {
    struct Edge {
        float x1, y1, x2, y2;
    };
    // Each edge starts where the previous one ends, and the last returns to (0.15, 0.12), so the
    // faces form a closed outline. Corners are stored twice, once for each face that meets there.
    static constexpr std::array<Edge, 8> edges{{
        {0.15f, 0.12f, 0.13f, 0.12f},
        {0.13f, 0.12f, 0.13f, 0.0f},
        {0.13f, 0.0f, -0.13f, 0.0f},
        {-0.13f, 0.0f, -0.13f, 0.12f},
        {-0.13f, 0.12f, -0.15f, 0.12f},
        {-0.15f, 0.12f, -0.15f, -0.02f},
        {-0.15f, -0.02f, 0.15f, -0.02f},
        {0.15f, -0.02f, 0.15f, 0.12f},
    }};
    MeshSectionFaces section(static_cast<std::int32_t>(edges.size()), 2);
    for (std::size_t f = 0; f < edges.size(); ++f) {
        section.AddV(static_cast<std::int32_t>(f), {edges[f].x1, edges[f].y1, 0.0f});
        section.AddV(static_cast<std::int32_t>(f), {edges[f].x2, edges[f].y2, 0.0f});
    }
    return section;
}

} // namespace tw

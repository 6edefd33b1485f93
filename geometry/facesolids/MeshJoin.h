#pragma once

// Joins engine meshes, untransformed and in order, into one mesh of one sub-mesh, with normals,
// tangents and bounds recalculated: the last step of every cut and joined face mesh here.

#include "engine/core/Mesh.h"

#include <span>

namespace tw {

Mesh JoinMeshes(std::span<const Mesh> parts);

// Normals, tangents and bounds of a mesh whose vertices and triangles were just set.
void FinishMesh(Mesh& mesh);

} // namespace tw

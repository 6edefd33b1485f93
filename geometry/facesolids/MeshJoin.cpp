/*
 * Passes joining on to the part combiner and refreshes a mesh's bounds, normals and tangents in
 * place.
 */
#include "geometry/facesolids/MeshJoin.h"

#include "geometry/mesh/MeshCombine.h"

namespace tw {

Mesh JoinMeshes(std::span<const Mesh> parts) {
    return CombineParts(parts);
}

void FinishMesh(Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
}

} // namespace tw

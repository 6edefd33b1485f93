#include "geometry/facesolids/MeshJoin.h"

#include <vector>

namespace tw {

Mesh JoinMeshes(std::span<const Mesh> parts) {
    std::vector<Mesh::CombinePart> entries;
    entries.reserve(parts.size());
    for (const Mesh& part : parts) {
        entries.push_back({&part, Mat4::Identity()});
    }
    Mesh joined = Mesh::Combine(entries);
    FinishMesh(joined);
    return joined;
}

void FinishMesh(Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
}

} // namespace tw

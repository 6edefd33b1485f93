/*
 * Builds engine meshes from plain arrays and joins several meshes into one. PartMesh does the
 * array copying for FinishMesh, which adds normals and tangents; both CombineParts overloads end
 * in the one that takes pointers.
 */
#include "geometry/mesh/MeshCombine.h"

namespace tw {

Mesh CombineParts(std::span<const Mesh* const> parts) {
    std::vector<Mesh::CombinePart> list;
    list.reserve(parts.size());
    for (const Mesh* part : parts) {
        list.push_back({part, Mat4::Identity()});
    }
    // Combine has found the bounds already.
    Mesh combined = Mesh::Combine(list, Mesh::PartNormals::Recalculated);
    // Normals come before tangents, which are derived from them.
    combined.RecalculateNormals();
    combined.RecalculateTangents();
    return combined;
}

// Collects addresses so that the meshes themselves are not copied. The pointers refer to the
// caller's meshes, which only have to outlive this call.
Mesh CombineParts(std::span<const Mesh> parts) {
    std::vector<const Mesh*> pointers;
    pointers.reserve(parts.size());
    for (const Mesh& part : parts) {
        pointers.push_back(&part);
    }
    return CombineParts(std::span<const Mesh* const>(pointers));
}

Mesh FinishMesh(std::vector<Vec3> vertices, std::span<const std::int32_t> triangles,
                std::optional<std::vector<Vec2>> uv, std::optional<std::vector<Vec2>> uv2) {
    Mesh mesh = PartMesh(std::move(vertices), triangles, std::move(uv), std::move(uv2));
    // Setting the triangles has found the bounds already.
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    return mesh;
}

// The vectors are taken by value and moved on into the mesh. A UV channel that is not given is
// never set.
Mesh PartMesh(std::vector<Vec3> vertices, std::span<const std::int32_t> triangles,
              std::optional<std::vector<Vec2>> uv, std::optional<std::vector<Vec2>> uv2) {
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    std::vector<std::uint32_t> indices(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        indices[i] = static_cast<std::uint32_t>(triangles[i]);
    }
    mesh.SetTriangles(std::move(indices));
    if (uv.has_value()) {
        mesh.SetUV(std::move(*uv));
    }
    if (uv2.has_value()) {
        mesh.SetUV2(std::move(*uv2));
    }
    return mesh;
}

} // namespace tw

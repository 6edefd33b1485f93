#pragma once

// The common finishing of builders that assemble several parts: the engine combines them in part
// order with identity transforms into one new mesh, whose normals, tangents and bounds are then
// recalculated; and the finishing of a single mesh from its arrays.

#include "engine/core/Mesh.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

Mesh CombineParts(std::span<const Mesh> parts);
Mesh CombineParts(std::span<const Mesh* const> parts);

// A new mesh with these vertices, triangles and (optional) UV channels, recalculated.
Mesh FinishMesh(std::vector<Vec3> vertices, std::span<const std::int32_t> triangles,
                std::optional<std::vector<Vec2>> uv = std::nullopt,
                std::optional<std::vector<Vec2>> uv2 = std::nullopt);

// The same mesh without normals and tangents, for a part that only goes into CombineParts, which
// recalculates them over the combined triangles (a part's own would be thrown away).
Mesh PartMesh(std::vector<Vec3> vertices, std::span<const std::int32_t> triangles,
              std::optional<std::vector<Vec2>> uv = std::nullopt,
              std::optional<std::vector<Vec2>> uv2 = std::nullopt);

} // namespace tw

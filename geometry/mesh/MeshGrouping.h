#pragma once

// Groups many small meshes (the maze's platforms) into ten buckets by height level and, once all
// are made, combines each bucket into one static scene object "PFGO" with that level's material.
// Buckets grow, and combined meshes have 32-bit indices, so a large level's platforms all fit.
// The grouping keeps references to the meshes it is given; it copies none.

#include "engine/core/Mesh.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class Material;

template <int Variant> class MeshGrouping {
public:
    static constexpr std::int32_t NoOfBuckets = 10;

    // Bucket k + 1 (group number k): its meshes and their count.
    std::array<std::vector<std::shared_ptr<const Mesh>>, NoOfBuckets> combine;
    std::array<std::int32_t, NoOfBuckets> CCount{};
    // MatV[k]: the material of bucket k + 1; unset until the owner assigns it.
    std::array<std::shared_ptr<Material>, NoOfBuckets> MatV;

    // Group numbers outside 0 to 9 are dropped without notice.
    void AddMesh(std::int32_t GroupNo, std::shared_ptr<const Mesh> MV);
    // One scene object per bucket that holds meshes, in bucket order; the buckets are kept, so a
    // second call builds the same objects again.
    void CreateGO() const;
    // A bucket's meshes combined in the coordinates they have, bounds, normals and tangents
    // recalculated in that order.
    Mesh CombinedBucket(std::int32_t bucket) const;
};

using MeshGroupingForGoCreation = MeshGrouping<2>;
using M3eshGroupingForGoCreation = MeshGrouping<3>;

} // namespace tw

/*
 * Sorts shared meshes into numbered buckets and later turns each bucket that holds any into one
 * scene object. AddMesh keeps a bucket's list and its CCount entry in step; CreateGO reads CCount
 * to decide which buckets to skip and calls CombinedBucket for the rest, pairing the result with
 * whatever MatV holds at that moment.
 */
#include "geometry/mesh/MeshGrouping.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/mesh/MeshCombine.h"

#include <stdexcept>

namespace tw {

template <int Variant>
void MeshGrouping<Variant>::AddMesh(std::int32_t GroupNo, std::shared_ptr<const Mesh> MV) {
    if (GroupNo < 0 || GroupNo >= NoOfBuckets) {
        return;
    }
    combine[static_cast<std::size_t>(GroupNo)].push_back(std::move(MV));
    CCount[static_cast<std::size_t>(GroupNo)] += 1;
}

// Unlike AddMesh, which ignores a bad group number, this throws through at() for a bucket outside
// 0 to 9.
template <int Variant> Mesh MeshGrouping<Variant>::CombinedBucket(std::int32_t bucket) const {
    // Raw pointers suffice here, since the bucket's shared pointers keep the meshes alive during
    // the call.
    std::vector<const Mesh*> parts;
    for (const std::shared_ptr<const Mesh>& mesh : combine.at(static_cast<std::size_t>(bucket))) {
        parts.push_back(mesh.get());
    }
    return CombineParts(std::span<const Mesh* const>(parts));
}

template <int Variant> void MeshGrouping<Variant>::CreateGO() const {
    for (std::int32_t k = 0; k < NoOfBuckets; ++k) {
        if (CCount[static_cast<std::size_t>(k)] == 0) {
            continue;
        }
        Ref<SceneObject> object = SceneObject::Create("PFGO");
        object->SetLocalScale(Vec3::One());
        object->AddComponent<MeshFilter>(std::make_shared<Mesh>(CombinedBucket(k)));
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(MatV[static_cast<std::size_t>(k)]);
        // The engine has no static flag: a renderer that never moves costs nothing more.
    }
}

template class MeshGrouping<2>;
template class MeshGrouping<3>;

} // namespace tw

#pragma once

// Bakes the meshes of a scene object and all its descendants into one accumulator in world
// coordinates: parents before children, children in order, inactive objects included (activity is
// not looked at). Missing UV channels read as zero.

#include "engine/core/SceneObject.h"
#include "geometry/mesh/MeshAccumulator.h"

namespace tw {

struct MeshOfSceneObject {
    static V3ertTrisUVComb GetMeshOfGO(const SceneObject& GOV);
    static void GetMeshOfGOCrawl(const SceneObject& GOV, V3ertTrisUVComb& accumulator);
};

} // namespace tw

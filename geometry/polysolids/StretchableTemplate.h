#pragma once

// A stretchable unit-square template of the house generator: a mesh record over x and y from 0 to
// 1 with the vertex indexes of its four sides, which the generator moves to stretch the template
// to a wall opening. [0] top (y > 0.5), [1] right (x > 0.5), [2] bottom (y < 0.5), [3] left
// (x < 0.5). RetMeshV is the generator's placed working copy; UVScale starts at 1.

#include "geometry/mesh/MeshRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

class S3tretchableMVC : public M3eshVariblesCls {
public:
    S3tretchableMVC() = default;

    // Fills StretcheableVerts from the record's vertices.
    void SortStretchableSides();

    std::array<std::vector<std::int32_t>, 4> StretcheableVerts;
    M3eshVariblesCls RetMeshV;
    float UVScale = 1.0f;
};

} // namespace tw

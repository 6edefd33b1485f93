#pragma once

// The outlines of wall openings by type, in a wall unit's local x-y plane (x along the wall from
// the opening's position, y up from the floor, z 0, world units). Class-level tables, filled on
// first use and never changed. Window type 0 is 1 wide and 1.4 high with its sill at 1; door type 0
// is 1 wide and 2.2 high from the floor. An opening's width is point 3's x minus point 0's x, its
// height point 1's y minus point 0's y. The adjustable-point lists name each outline's top points.

#include "engine/core/Vec3.h"

#include <vector>

namespace tw {

class S3hapeRef {
public:
    static const std::vector<std::vector<Vec3>>& WTypeCrS();
    static int WNoOfTypes();
    static const std::vector<std::vector<int>>& WTypeAdjV3s();
    static const std::vector<std::vector<Vec3>>& DTypeCrS();
    static int DNoOfTypes();
    static const std::vector<std::vector<int>>& DTypeAdjV3s();

    // Width and height of a window or door type.
    static float WindowWidth(int type);
    static float WindowHeight(int type);
    static float DoorWidth(int type);
    static float DoorHeight(int type);
};

} // namespace tw

#pragma once

// The special properties of an obstacle unit, as GetSpecialProperties hands them out: the levels
// and exit width of a sliding-box unit, the respawn point, the unit's game level and type number,
// and the frame and centre of a stationary bumper. Fields a unit does not fill stay zero.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <cstdint>
#include <optional>

namespace tw {

struct OPHOutVariableStorageCls {
    float HBBottomLevel = 0.0f;
    float HBCatcherHtFromBottom = 0.0f;
    float HBOutWidth = 0.0f;
    Vec3 SpawnPt;
    std::int64_t OPHGameLevelNo = 0;
    std::int64_t ObsTypeNo = 0;
    // Only a stationary bumper unit sets it.
    std::optional<AxisCls> BV2BumperAxis;
    Vec3 BV2BumperCenter;
};

} // namespace tw

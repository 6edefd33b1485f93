#pragma once

// The fall shaft: four clear walls around the point where the ball comes in, over a raised
// moving-wall catcher with a timed spike trap lying behind it. The ball drops (or, from the side,
// rolls) into the shaft; without a press it lands on the spikes, and the pressed wall lets it on
// into the catcher's out chute. The unit's exit is the catcher's exit pose object. Lengths are
// world units. The walls, the catcher and the spikes belong to the scene and stay there.

#include "ballcourse/pieces/MovingWall.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <memory>
#include <string>

namespace tw {

// How the ball comes into the shaft.
enum class FallEntrance : int {
    FromRight = 1, // from the side; the shaft's axis is the arrival direction turned by -90 degrees
    FromLeft = 2,  // from the side; turned by +90 degrees
    Straight = 3,  // falls straight on, the shaft ahead of and below the entry (any other value)
};

class FallMVCatch : public ObstaclePlaceHolder {
public:
    // Builds the shaft at the entry pose (copied into a new InPDR). ForceFall is not read; MatVar
    // is the moving wall's material.
    void Define(const PosDirRot& InPDRV, int EntranceType, bool ForceFall, const std::string& MatVar);

    std::shared_ptr<WallMoveCatchV2> WMC;
    std::shared_ptr<SpikeCls> Spikes;
    // XX the catcher's direction, ZZ its side axis.
    AxisCls BumpAx;
    // The catcher's entry point, before the catcher raises it.
    Vec3 MWInPt;
    Ref<SceneObject> FWall;
    Ref<SceneObject> BWall;
    Ref<SceneObject> LWall;
    Ref<SceneObject> RWall;
};

} // namespace tw

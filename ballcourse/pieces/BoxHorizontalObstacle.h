#pragma once

// The walled sliding box: a straight channel with clear side walls, wooden end, floor and top
// covers and a bed of moving spikes, along which a box jump rides at a fixed height between two
// invisible stoppers under the press; its bumper throws the ball out at the far end or, in the gap
// mode, through a gap in the spike bed. Lengths are world units; heights of outline points are
// measured from the entry height. The scene objects stay until DeleteGOs; the piece owns its
// spike traps and box jump.

#include "ballcourse/pieces/BoxJump.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class BoxHorizontalObstacle : public PieceOf<BoxHorizontalObstacle> {
public:
    // EntryMode 1 centres the frame on the piece (x from -L/2 to L/2); OutMode 1 lets the ball
    // leave through a gap OutWidth wide centred OutXPos from the start.
    void Define(const PosDir& SPDV, float BottomLevel, float WidthV, float LengthV, int EntryMode,
                int OutMode, float OutXPos, float OutWidth, float WallThickness, float CatchingHtFromBottom,
                int BoxControlMode, float BoxLength, bool HasBottomWalls, bool HasBottomWalls1,
                bool ActivateOnReleaseV, float MovementLimitFromStart, float MovementLimitFromEnd,
                bool DefaultAtStart, bool HasTopCover, bool HasPerimeterWall);
    void DeleteGOs() override;

    bool HasBotWall = false;
    bool HasBotWall1 = false;
    std::vector<std::shared_ptr<SpikeCls>> Spikes1;
    std::vector<std::shared_ptr<SpikeCls>> Spikes2;
    std::shared_ptr<BoxJump> BxJ;
    Ref<SceneObject> TopCoverGO;
    Ref<SceneObject> LowerCoverGO;
    Ref<SceneObject> RCover;
    Ref<SceneObject> LCover;
    Ref<SceneObject> LowerCoverGO2;
    Ref<SceneObject> SStopperGO;
    Ref<SceneObject> EStopperGO;
    AxisCls XYZ;
    float LocalBottomeLevel = 0.0f;
    std::int32_t NoOfSpikes1 = 0;
    std::int32_t NoOfSpikes2 = 0;
};

} // namespace tw

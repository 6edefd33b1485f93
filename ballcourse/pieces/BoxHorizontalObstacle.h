#pragma once

// The walled sliding box: a straight channel with clear side walls, wooden end, floor and top
// covers and a bed of moving spikes, along which a box jump rides at a fixed height between two
// invisible stoppers under the press; its bumper throws the ball out at the far end or, in the gap
// mode, through a gap in the spike bed. Lengths are world units; heights of outline points are
// measured from the entry height. The scene objects stay until DeleteGOs; the piece owns its
// spike traps and box jump.

#include "ballcourse/pieces/BoxJump.h"
#include "ballcourse/pieces/ExitPreferencesClass.h"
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

// The wall-less sliding box for plain paths: the same box, closed, over a still spike bed, kept in
// line by invisible guide rails and clear end walls. A lower-exit reservation leaves a hole two
// steps long in the bed with two ramps under it; an end-exit reservation lets the box travel
// 0.075 past the end. EntryMode, OutMode, OutXPos and OutWidth act only on the exit pose. The ramps
// stay in the scene after DeleteGOs.
class BoxHorizontalObstacleV2 : public PieceOf<BoxHorizontalObstacleV2> {
public:
    void Define(const PosDir& SPDV, float BottomLevel, float WidthV, float LengthV, int EntryMode,
                int OutMode, const ExitPreferencesClass& ExitPrefV, float OutXPos, float OutWidth,
                float WallThickness, float CatchingHtFromBottom, int BoxControlMode, float BoxLength,
                bool ActivateOnReleaseV, float MovementLimitFromStart, float MovementLimitFromEnd,
                bool DefaultAtStart);
    void DeleteGOs() override;

    std::vector<std::shared_ptr<SpikeCls>> Spikes1;
    std::vector<std::shared_ptr<SpikeCls>> Spikes2;
    std::shared_ptr<BoxJump> BxJ;
    Ref<SceneObject> SStopperGO;
    Ref<SceneObject> EStopperGO;
    Ref<SceneObject> StopperGuildeLeft;
    Ref<SceneObject> StopperGuideRight;
    Ref<SceneObject> SWalls;
    Ref<SceneObject> EWalls;
    AxisCls XYZ;
    float LocalBottomeLevel = 0.0f;
    std::int32_t NoOfSpikes1 = 0;
    std::int32_t NoOfSpikes2 = 0;
};

} // namespace tw

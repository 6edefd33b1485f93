#pragma once

// The moving wall and the two wall catchers that build it into a track. A moving wall is an
// upright slab on a rigid body that the wall behaviour slides along a straight, level line while
// the press is held and back when it is released; a lip juts from the bottom of its front face,
// and invisible stoppers and side guides (layer 13) bound its travel. WallMoveCatch closes a
// chamber with a floor of moving spike traps behind a door that the wall opens; WallMoveCatchV2
// hangs the wall alone above its entry. Lengths are world units. The scene objects stay until
// DeleteGOs; the pieces own their sub-pieces.

#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "ballcourse/shell/WallMovementScr.h"
#include "engine/core/SceneObject.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class MovingWall : public PieceOf<MovingWall> {
public:
    // V3Arr: the cross-section in the wall's own x-y plane, front face at x = 0; empty selects a
    // rectangle WallHtV high and ThicknessV thick. DefaultModeV 0 rests the wall at MoveSPt, 1 at
    // MoveEPt. WallWPt is not read.
    void DefineMMW(Vec3 WallWPt, Vec3 MoveSPt, Vec3 MoveEPt, int DefaultModeV, const std::vector<Vec3>& V3Arr,
                   float WallHtV, float WidthV, float ThicknessV, float UVUnitLength, float VelocityV,
                   const std::string& MatVar);
    void DeleteGOs() override;

    Ref<SceneObject> MWGO;
    Ref<SceneObject> MWGO2;
    float MoveVel = 0.0f; // not set or read
    int DefaultMode = 0;
    float MWHt = 0.0f;
    MeshCreationScripts MCS;
    Vec3 OriginalLoc; // not set or read
    Ref<WallMovementScr> WMS;
    Ref<SceneObject> SStopperGO;
    Ref<SceneObject> EStopperGO;
    Ref<SceneObject> StopperGuideRight;
    Ref<SceneObject> StopperGuildeLeft;
};

class WallMoveCatch : public PieceOf<WallMoveCatch> {
public:
    // InPDRV is kept as InPDR and not changed. The chamber runs Length along the level entry
    // heading, WidthV wide; DepthFromInPDR, HtFromInPD and DoorHtPosFromInPDRV are heights below
    // or above the entry. DefaultPos 0 rests the wall on the door at the far end. A top entry
    // distance of -1 means none. Length must be at least WidthV.
    void DefineWMC(const PosDirRotRef& InPDRV, const std::vector<Vec3>& V3Arr, float Length, float WidthV,
                   float DepthFromInPDR, float HtFromInPD, float DoorHt, float DoorHtPosFromInPDRV,
                   int DefaultPos, float TopEntryDistanceFromX0, float TopOpeningWidth, bool RemoveOutGOs,
                   bool AdjustTopCoverFOrJump);
    void DeleteGOs() override;

    std::vector<std::shared_ptr<SpikeCls>> Spikes;
    std::shared_ptr<MovingWall> MW;
    Ref<SceneObject> TopCoverGO;
    Ref<SceneObject> LowerCoverGO;
    Ref<SceneObject> RCover;
    Ref<SceneObject> LCover;
    Ref<SceneObject> ExtraTopCover;
    Ref<SceneObject> OutTCGO;
    Ref<SceneObject> OutBCGO;
    Ref<SceneObject> OutLCGO;
    Ref<SceneObject> OutRCGO;
    MeshCreationScripts MCS;
};

class WallMoveCatchV2 : public PieceOf<WallMoveCatchV2> {
public:
    // Raises the given pose object in place by DoorHt / 2 + 0.25 and keeps it as InPDR; the wall
    // rests with its front face there and the press pushes it back by WallMovementDist. An absent
    // V3Arr is the default cross-section.
    void DefineWMC(const PosDirRotRef& InPDRV, float WidthV, float DoorHt,
                   const std::optional<std::vector<Vec3>>& V3Arr, bool RemoveOutGOs, float WallMovementDist,
                   const std::string& MatVar);
    void DeleteGOs() override;

    std::shared_ptr<MovingWall> MW;
    Ref<SceneObject> OutTCGO;
    Ref<SceneObject> OutBCGO;
    Ref<SceneObject> OutLCGO;
    Ref<SceneObject> OutRCGO;
    MeshCreationScripts MCS;
};

} // namespace tw

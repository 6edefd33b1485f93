#pragma once

// The spike trap: a short stretch of track whose floor is a grille with four square holes, over
// four pyramid spikes that form one deadly object on layer 9. The spikes stay still, or the spike
// behaviour pulls them down and pushes them up on a timer or when the ball comes near. The trap
// stands on a grooved slab (with a lead-in and a run-out, and optional low walls) or on a plain
// block the grille's length. Lengths are world units, times seconds. The scene objects stay until
// DeleteGOs.

#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/SpikeMovementScr.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/render/Material.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

enum class SpikeBaseType : int { Grooved = 0, Plain = 1 };

class SpikeCls : public PieceOf<SpikeCls> {
public:
    // The W x W grille plate, DepthOfGrills thick under the track line, centred at C with axes G
    // (along) and S (across) and normal N: four holes W/3 wide between bars W/9 wide. Flat-shaded
    // walls; 136 vertices.
    static Mesh GrilleMesh(Vec3 C, Vec3 G, Vec3 S, Vec3 N, float W, float Depth);

    // Builds the trap once; InPDR and OutPDR are new poses. ControlModeV 1 is timed, 2 ball-
    // triggered (with a detector); IsMoving attaches the spike behaviour and a kinematic body.
    void DefineSpike(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float OutTime,
                     float InTime, int BaseType, bool VertSWall, bool VertEWall, float SideWallHt,
                     float SideWallThickness, float SLength, float ELength, bool WithLowWalls,
                     int ControlModeV, float SpikeOutTimeDelay, bool IsMoving);

    Mesh CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) const;
    Mesh GroovedPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                         float GrooveDepth, float Slope, float SLength, float ELength) const;
    // A block GrooveLength long whose top lies GrooveDepth under the track line.
    Mesh PlainPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                       float GrooveDepth, float Slope);
    void DeleteGOs() override;

    float DepthOfGrills = 0.04f;
    Ref<SceneObject> GrillGO;
    Ref<SceneObject> SpikesGO;
    Ref<SceneObject> BaseGO;
    MeshCreationScripts MCS;
    Ref<SceneObject> LSideWallGO;
    Ref<SceneObject> RSideWallGO;
    Ref<SceneObject> MainBallDetector;
    int SpikeControlMode = 0;
    Ref<SpikeMovementScr> SpikeMovScrRef;
};

// One standard still trap on a plain base, level along the pose's horizontal heading.
class SimpleSpike {
public:
    void Define(const PosDirRot& PDRV);
    std::shared_ptr<SpikeCls> Spike0;
};

// A row of pyramid spikes as one deadly object (layer 9) with the hull of the row as collider.
class SpikeArray {
public:
    void CreateSA(Vec3 SPt, Vec3 EPt, float Width, Vec2 UV, Vec2 UV2, std::shared_ptr<Material> MatV,
                  std::int32_t NoOfSides, float RadiusV, float HeightV);
    Ref<SceneObject> GO;
};

// Pieces that build nothing.
class SpikesSObstacleScr : public PieceOf<SpikesSObstacleScr> {
public:
    void SetSpikeObstacleStandardV(const PosDir& InPDRV, float BottomLevel, float Width, float Slope);
};

class FixedCatcher : public PieceOf<FixedCatcher> {
public:
    void DefineFC(const PosDir& SPD);
};

} // namespace tw

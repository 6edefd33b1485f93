#pragma once

// The step kinds of the ball-course levels: the few recurring build operations from which every
// baked, random and early scripted level is laid, each with the values that every use passes
// (BakedStepValues) and a small record of those that vary per step. A level is a chain of poses:
// a step takes an entry pose (an earlier object's exit, a roof connection or an explicit pose)
// and hands on the exit poses of what it built, as shared pose objects, never copies.
//
// Kinds that work on a builder's working values (footprint, roof pose, ground plane, connection
// point) take the builder. The returned units and pieces are the caller's to keep while later
// steps or their behaviours refer to them; their scene objects belong to the scene.

#include "ballcourse/levels/BakedLevelBuilder.h"
#include "ballcourse/pieces/BuildingCreator.h"
#include "ballcourse/pieces/BumperOnBuilding.h"
#include "ballcourse/pieces/ChoiceUnits.h"
#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/ExtudedPathCls.h"
#include "ballcourse/pieces/FallMVCatch.h"
#include "ballcourse/pieces/Flapper.h"
#include "ballcourse/pieces/JoinPath.h"
#include "ballcourse/pieces/ObstPathCls.h"
#include "ballcourse/pieces/SideBumpRamp.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// The argument values every use of a kind passes.
struct BakedStepValues {
    // Buildings.
    static constexpr float MidSlope = 0.2f;
    static constexpr float FloorThickness = 0.2f;
    static constexpr float WindowThickness = 0.4f;
    // Roof fixtures: lifted off the roof, heading measured at this tolerance.
    static constexpr float FixtureLift = 0.01f;
    static constexpr float HeadingTolerance = 0.0001f;
    static constexpr const char* FlapperMaterial = "Materials/Wood1";
    static constexpr float FlapperMotorForce = 1000.0f;
    static constexpr float RoofBumperForce = 2000.0f;
    // Tracks.
    static constexpr float PathWidth = 0.15f;
    static constexpr float WallThickness = 0.04f;
    static constexpr float WallHeight = 0.08f;
    static constexpr const char* TrackFloorMaterial = "PathFloorMat2";
    static constexpr const char* TrackWallMaterial = "Clear Plastic";
    static constexpr float SolidTrackAllowance = 0.03f;
    static constexpr float PipeRadius = 0.075f;
    // Chain links.
    static constexpr float BumperForce = 2000.0f;
    static constexpr float StopSlope = -0.3f;
    static constexpr const char* StationaryBumperMaterial = "Beige";
    static constexpr float SideRampBaseLength = 0.19f;
    static constexpr const char* JoinFloorMaterial = "Beige";
};

// ---- buildings ----

// A ground plane for a building of design type 7: the roof pose's x and z at Height, with Normal
// (not normalised).
struct GroundPlane {
    float Height = 0.0f;
    Vec3 Normal;
};

struct BuildingPlan {
    std::vector<Vec3> Footprint; // plan corners (x, 0, z), clockwise seen from above
    Vec3 RoofAt;                 // a point of the roof plane
    Vec3 RoofFall;               // horizontal unit direction in which the roof falls
    float TopSlope = 0.0f;
    float BottomLevel = 0.0f;
    std::int32_t DesignTypeV = 0;
    std::int32_t MaterialStyle = 0;
    std::optional<GroundPlane> Ground;
    bool WithRoofWalls = true;
};

// Building preparation: a new footprint array in V3B, a new roof pose in PDRV and, with a ground
// plane, a new PDV; then PreDefine. Nothing visible is built.
std::shared_ptr<BuildingCreator> PrepareBuilding(BakedLevelBuilder& builder, const BuildingPlan& plan);
// Building construction.
void ConstructBuilding(BuildingCreator& building);
// Roof connection at a plan point (kept in V3V): an in-connection, or an out-connection.
PosDirRotRef RoofConnection(BakedLevelBuilder& builder, BuildingCreator& building, Vec3 point,
                            bool OutConnInstead);
// Roof fixture pose in PDRV: SPt projected onto the roof and lifted, Direction the roof normal,
// RotationAngle the heading from SPt towards EPt.
PosDirRotRef RoofFixturePose(BakedLevelBuilder& builder, const BuildingCreator& building, Vec3 SPt, Vec3 EPt);

struct RoofFlapperPlan {
    Vec3 SPt;
    Vec3 EPt;
    float MotS = 2000.0f;     // 2000 or -2000: the motor's sense
    float LowerRLimit = 0.0f; // degrees
    float UpperRLimit = 0.0f;
};
std::shared_ptr<Flapper> RoofFlapper(BakedLevelBuilder& builder, const BuildingCreator& building,
                                     const RoofFlapperPlan& plan);

struct RoofBumperPlan {
    Vec3 SPt;
    Vec3 EPt;
    float Length = 0.0f;
    float Width = 0.0f;
};
std::shared_ptr<BumperOnBuilding> RoofBumper(BakedLevelBuilder& builder, const BuildingCreator& building,
                                             const RoofBumperPlan& plan);

// ---- tracks and pipes ----

// The walled track's settings that the baked levels fix and the early levels vary.
struct WalledTrackStyle {
    float WallHt = BakedStepValues::WallHeight;
    bool EndCaps = false; // floor caps, wall caps and the floor's start cap together
    bool WithCover = false;
};
// Walled track, settings only: AnalyzeAndSetPathV2 builds it once both poses are final.
std::shared_ptr<ExtudedPathCls> NewWalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                               float TurningRadiusInsideAllowanceV,
                                               WalledTrackStyle style = {});
// Walled track, settings and build in one step.
std::shared_ptr<ExtudedPathCls> WalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                            float TurningRadiusInsideAllowanceV, WalledTrackStyle style = {});
// Solid-walled track.
std::shared_ptr<ObstPathCls> SolidWalledTrack(const PosDirRotRef& start, const PosDirRotRef& end,
                                              const std::string& MaterialStr);
// Pipe: the unit may be made earlier than its Define.
void DefinePipe(PipeOPH& pipe, const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float TurningRadiusV);
std::shared_ptr<PipeOPH> Pipe(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float TurningRadiusV);

// ---- chain links ----

// The bumper jump's arguments; Standard() is the set the baked levels use.
struct BumperJumpSet {
    float Slope = -0.2f;
    float BottomBelowEntry = 0.2f;
    std::int64_t DLevel = 5;
    std::int64_t FromObstType = 11;
    bool HasSpikesAtStopper = false;
    float BumperForce = BakedStepValues::BumperForce;
    float InTime = 1.0f;
    float OutTime = 1.0f;
    float SideWallHtV = BakedStepValues::WallHeight;
    float AdditionalLengthOnStart = 0.0f;
    float AdditionalLengthOnEnd = 0.0f;
    bool IsSlopedBottom = true;
    bool VerticalSWall = false;
    bool VerticalEWall = true;
    // A bottom level of its own, in place of the entry's height minus BottomBelowEntry.
    std::optional<float> BottomLevel;
    static BumperJumpSet Standard() { return {}; }
};
std::shared_ptr<BumperOPS> BumperJump(const PosDirRotRef& InPDRV,
                                      const BumperJumpSet& set = BumperJumpSet::Standard());
// Stationary bumper from an explicit entry pose, or (InPDRV null) from a place-holder's exit.
std::shared_ptr<BumperV2OPS> StationaryBumper(const PosDirRotRef& InPDRV,
                                              const std::shared_ptr<ObstaclePlaceHolder>& FromOPH,
                                              float AngFromUpCWInDeg);
std::shared_ptr<BumpersWithStopOPS> BumperWithStop(const PosDirRotRef& InPDRV,
                                                   const std::string& MaterialStr);
std::shared_ptr<BumperFallSpike> BumperFallOntoSpikes(const PosDirRotRef& InPDRV);
std::shared_ptr<FallMVCatch> FallCatcher(const PosDirRotRef& InPDRV, const std::string& MatVar);
std::shared_ptr<SyncSpikes> SpikeRun(const std::shared_ptr<ObstaclePlaceHolder>& FromObst);
std::shared_ptr<FallSpike> FallingSpikes(std::int64_t DLevel,
                                         const std::shared_ptr<ObstaclePlaceHolder>& FromObst,
                                         bool ShorterSpikes, float WallHt);

struct PlainPathPlan {
    PosDirRotRef SPDV;
    float BottomLevel = UnsetFloat;
    float SlopeV = 0.0f;
    float LengthV = 0.0f;
    bool VertSWall = false;
    bool VertEWall = false;
    std::int32_t OrientationV = PlainPathOPH::Straight;
    std::string MaterialStr = BakedStepValues::TrackFloorMaterial;
    bool SlopedBottom = false;
    std::string PhysicMatV = "default";
};
std::shared_ptr<PlainPathOPH> PlainPathLink(const PlainPathPlan& plan);
// The same on a unit made earlier (a sliding box's child, defined on its reserved exit).
void DefinePlainPath(PlainPathOPH& unit, const PlainPathPlan& plan);

struct SideBumpRampPlan {
    PosDirRotRef InPDRV;
    std::int32_t EntryRotModeV = 1;
    std::int32_t OutTypeV = 1;
    PosDirRotRef outPDRForRamp;
    float turningRadiusForRamp = 0.1f;
    std::string MWMatVar = "Blue";
};
std::shared_ptr<SideBumpRamp> SideBumperRamp(const SideBumpRampPlan& plan);

std::shared_ptr<BoxSideChoice> BoxSideFork(const PosDirRotRef& InPDRV);
std::shared_ptr<BoxEndChoice> BoxEndFork(const PosDirRotRef& InPDRV);
// out2Orientation 2 or 3 turns the lower path.
std::shared_ptr<JumpChoice> JumpFork(const PosDirRotRef& InPDRV, std::int32_t out2Orientation);
std::shared_ptr<JoinPath> PathJoin(const PosDirRotRef& InPDRV, bool UseInDirForOutDir = true);

// A child of a sliding box, reserved at an exit before the box is defined.
struct BoxChild {
    std::shared_ptr<ObstaclePlaceHolder> OPH;
    std::int32_t TypeV = HorizontalBoxNoWall::End;
    std::int32_t DiscLoc = 0; // box lengths along the box
};
struct SlidingBoxPlan {
    std::int32_t OrientationFromFromObst = HorizontalBoxNoWall::Straight;
    float TotalLengthV = 0.90000004f; // six box lengths of 0.15; 0.9 would floor to five
    std::shared_ptr<ObstaclePlaceHolder> FromOPHRefV;
    PosDirRotRef InPDRV;
    float MovementLimitFromStartV = 0.0f;
    std::vector<BoxChild> Children;
};
// Pre-assigns the box, reserves each child's exit and defines the box; the caller then defines
// each child, which starts at its reserved exit.
std::shared_ptr<HorizontalBoxNoWall> SlidingBoxWithExits(const SlidingBoxPlan& plan);
// Moving-wall catcher after FromObst's exit, or (FromObst null) at its reserved box exit, which
// the catcher moves 0.07 along its direction.
void DefineMovingWallCatcher(WallMoveCatchV2OPS& catcher,
                             const std::shared_ptr<ObstaclePlaceHolder>& FromObst);
std::shared_ptr<UpDownAimJumpOPS>
UpDownJump(const PosDirRotRef& InPDRV, const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, float HeightV);
std::shared_ptr<SimpleSpike> LoneSpike(const PosDirRot& PDRV);

} // namespace tw

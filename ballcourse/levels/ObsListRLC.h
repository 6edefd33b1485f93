#pragma once

// The random level's plan and builder: an id pool whose ids number the nodes of a chain of 27 to
// 41 obstacles, drawn from a table of allowed successors; the walk that builds the chain one node
// per call from the exit pose of the node before, inserting quarter turns between straight
// stretches, with a checkpoint at most entries and a camera-offset marker at each turn; and the
// walk that puts one building beside each segment of the resulting main path. Positions are world
// units; turn angles degrees, pose rolls radians.
//
// The list owns its records and the last building; the pieces' scene objects, the clones and the
// buildings belong to the scene. Draws come from the engine's generator, one per statement.

#include "ballcourse/levels/RandomLevelRecords.h"
#include "ballcourse/pieces/BuildingCreator.h"
#include "ballcourse/pieces/ExtudedPathCls.h"
#include "ballcourse/shell/CameraOffsetAdder.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/scene/ClassForInstantiate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class ObsListRLC : public ArrayLisst {
public:
    static constexpr std::int32_t MainPathCapacity = 50;
    // The walk's passes in one call, and the plan's appends; neither is reached by a planned chain.
    static constexpr std::int32_t MaxWalkPasses = 999;
    // The checkpoint and the finish stand this far along the entry (exit) and above it.
    static constexpr float CheckPointAlong = 0.08f;
    static constexpr float CheckPointUp = 0.05f;

    ObsListRLC(std::int64_t MaxNoOfItems, Random& random);

    // ---- the plan ----
    void AddFirstObstacle();
    std::int64_t AddNewObstacle(std::int32_t OType, std::int64_t ConnectToObsNo,
                                std::int32_t ConnectedToInOrOutOfFrom, std::int32_t ConnNo);
    std::int64_t AddConnectionAtEnd();
    // The finish node is always an angled bumper.
    std::int64_t AddFinishObject();
    std::int32_t ChooseNextObstacleType(std::int32_t obsType);
    void SetPossibleNextObstacle(std::int32_t obsType);
    // Links two nodes both ways; a partner the target record held is re-linked to the first free
    // record of the From node's other side. No caller in the game.
    void ConnectObs(std::int64_t FromObsNo, std::int32_t FrInOut, std::int32_t FConnNo, std::int64_t ToObsNo,
                    std::int32_t ToInOut, std::int32_t ToConnNo);

    // ---- the build walk ----
    void CreateFirstObstacle();
    // Builds node ObsNo entered at InPDR; OutPDRV becomes its exit record's pose.
    void ObstacleCreatorProper(std::int64_t ObsNo, const PosDirRotRef& InPDR, PosDirRotRef& OutPDRV);
    // One step of the walk: builds at most one node; the call that finds the stack empty closes
    // the main path with the finish point.
    void CreateObstaclesForUpdate();

    // ---- buildings along the main path ----
    // One segment per call; the call after the last segment sets AllBldgsCreated.
    void CreateBuildingsForUpdate();

    ObsForRLC& Node(std::int64_t id) { return Obstacles.at(static_cast<std::size_t>(id)); }
    const ObsForRLC& Node(std::int64_t id) const { return Obstacles.at(static_cast<std::size_t>(id)); }

    std::vector<ObsForRLC> Obstacles;
    std::int64_t FirstObsNo = -1;
    std::int64_t LastObjNo = -1;
    std::vector<DataClsForObsCrStack> ObsCrStack; // back() is the top
    PosDirRotRef FirstPDR;
    std::vector<std::int32_t> PossibleNextObstacle;
    Vec3 PathMainDir{1.0f, 0.0f, 0.0f};
    Vec3 MainPathDirSPt;
    float PrevStraightPathLength = 0.0f;
    PosDirRotRef PassThisPDR;
    ClassForInstantiate ClInstantiate;
    Ref<SceneObject> CheckPtGO;
    Vec3 FinishPt;
    std::int32_t DistanceBasedOnStack = 0;
    PosDirRotRef PDRVForFinishPt;
    Ref<SceneObject> CamOffsetGO;
    Ref<SceneObject> GoVForCam;
    Ref<CameraOffsetAdder> CamOffAddRef;
    std::array<Vec3, MainPathCapacity> MainPathV3{};
    std::int32_t NoOfMPV3 = 0;
    std::int32_t BCCUrrPt = 0;
    bool AllBldgsCreated = true;
    std::shared_ptr<BuildingCreator> Bldg0;
    // Every walled track the walk laid (the turns' and those of types 102 and 302), in build order.
    std::vector<std::shared_ptr<ExtudedPathCls>> Tracks;
    // Bldg0 keeps a pointer to its footprint, so the footprint lives beside it.
    std::shared_ptr<std::vector<Vec3>> Bldg0Footprint;
    // The plan extent of one solid piece of the track.
    struct PieceSpan {
        float minX, maxX, minZ, maxZ;
    };
    // The pieces built on each run of the main path, by the index of the main-path point that
    // ends the run: the track a building beside that run keeps clear of.
    std::array<std::vector<PieceSpan>, MainPathCapacity> RunPieces;

    // Declared by the plan and read by nothing.
    std::vector<DataClsForObsCrStack> ObsCrStPP;
    bool CurrentPathIsReturnPath = false;
    std::array<Vec3, MainPathCapacity> TopMostPt{};
    std::array<Vec3, MainPathCapacity> RightMostPt{};
    std::array<Vec3, MainPathCapacity> BotMostPt{};
    std::array<Vec3, MainPathCapacity> LeftMostPt{};

private:
    void BuildNode(const ConnDataRLC& L, std::int32_t typeBefore);
    // Tries the turn rule before node `next`; true when a turn was tried (made or declined).
    bool TryTurn(const ConnDataRLC& L, std::int32_t typeBefore, std::int32_t typeNext, float dist);
    void AppendMainPathPoint(Vec3 point);
    // The scene's live objects, in creation order (none before the templates are set).
    std::vector<SceneObject*> SceneObjects() const;
    // Records the solid pieces made since the scene held `firstNew` objects on the current run.
    void RecordRunPieces(std::size_t firstNew);
    // How far a footprint beside run `run` must move towards `side` (+x or +z) to keep from that
    // run's pieces the distance it keeps from the path's line when the track runs on it.
    float TrackClearanceShift(Vec3 side, const std::array<Vec3, 4>& footprint, std::int32_t run) const;
    void AddCheckPoint(const PosDirRot& entry);
    // The end pose of a node's turning track: InPDR's position plus `offset` turned by the main
    // direction's heading, its direction InPDR's turned by a quarter turn onto `quarterTo`.
    PosDirRotRef TurningTrackEnd(const PosDirRot& InPDR, Vec3 offset, Vec3 quarterTo) const;
    // The heading of the main direction in degrees about the vertical.
    float MainHeadingInDeg() const;

    // The walk's geometry routines; they compute what the kernel computes and forward to it.
    static Vec3 RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection);
    static double FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance);
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static bool IsEq(float V1, float V2, float tolerance);
    static Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2);

    Random* random_;
};

} // namespace tw

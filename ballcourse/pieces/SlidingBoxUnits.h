#pragma once

// The sliding-box units. HorizontalBoxMCJAtR (type 5) puts a walled sliding box after a bumper
// jump, sized by difficulty. HorizontalBoxNoWall (type 10) is the wall-less box built in two calls,
// PreAssignVariables and then Define, between which children reserve exits along it with
// ConnectOPHToExitPref; they are defined after it. Both report their bottom level, catcher height
// and exit-opening width, from which successors fit onto them. Lengths are world units; the rail
// of the wall-less box is a whole number of 0.15 steps.

#include "ballcourse/pieces/BoxHorizontalObstacle.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"

#include <cstdint>
#include <memory>

namespace tw {

class HorizontalBoxMCJAtR : public ObstaclePlaceHolder {
public:
    HorizontalBoxMCJAtR();
    // FromObst must be defined. InPDR stays unassigned.
    void Define(std::int64_t DLevel, const std::shared_ptr<ObstaclePlaceHolder>& FromObst);
    OPHOutVariableStorageCls GetSpecialProperties() override;
    void DeleteGOs() override;

    std::shared_ptr<BoxHorizontalObstacle> BHO;
    float fBottomLevel = 0.0f;
    float fCatcherHtFromBottom = 0.0f;
    float OutWidthV = 0.0f;
};

class HorizontalBoxNoWall : public ObstaclePlaceHolder {
public:
    // How the rail starts relative to its parent.
    enum StartOrientation : int { Straight = 1, TurnedPlus90 = 2, TurnedMinus90 = 3 };
    // The kinds of reserved exit.
    enum ExitKind : int { LowerSide = 1, UpperSide = 2, End = 3 };

    HorizontalBoxNoWall();
    // Fixes the start pose, length and limits: after FromOPHRefV's exit when given, else at
    // InPDRV. The length is floored to whole 0.15 steps in single precision.
    void PreAssignVariables(std::int32_t OrientationFromFromObst, float TotalLengthV,
                            bool BoxWillExceedEndPointV,
                            const std::shared_ptr<ObstaclePlaceHolder>& FromOPHRefV,
                            const PosDirRotRef& InPDRV, float MovementLimitFromStartV);
    // Builds the box with the hole and end travel the reservations ask for.
    void Define();
    // With PDRV null, computes the exit pose at step DiscLoc (below 1: the last step) beside the
    // rail, or at its end; a given pose is stored as it stands.
    std::int32_t AddExitPref(std::int32_t TypeV, std::int32_t DiscLoc, PosDirRotRef PDRV,
                             const std::shared_ptr<ObstaclePlaceHolder>& OPHV) override;
    OPHOutVariableStorageCls GetSpecialProperties() override;
    // Where the ball sits in the box now, or SpawnPt once the box is gone.
    Vec3 GetSpawnPt() override;
    void DeleteGOs() override;

    std::shared_ptr<BoxHorizontalObstacleV2> BHO;
    float fBottomLevel = 0.0f;
    float fCatcherHtFromBottom = 0.0f;
    // Nothing sets it.
    float OutWidthV = 0.0f;
    float TotalLength = 0.0f;
    float Orientation = 0.0f;
    bool BoxWillExceedEndPoint = false;
    float BoxLenghtV = 0.15f;
    PosDir PD;
    float BottomLV = 0.0f;
    float CatchingHtFromBotV = 0.0f;
    float OutLocXPos = 0.0f;
    float MovementLimitFSV = 0.0f;
    float MovementLimitFEV = 0.0f;
    Vec3 RotPtV;
    Vec3 XZVar;
    bool DefaultAtStartV = false;

private:
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    static bool IsEq(float V1, float V2, float tolerance);
};

} // namespace tw

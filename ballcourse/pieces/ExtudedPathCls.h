#pragma once

// The walled track that joins two obstacle units: from an entry and an exit pose it plans a centre
// line of an arc, a straight run and a second arc, spreads the change of roll evenly along it,
// samples it every 0.1 at most, and sweeps a floor slab, a wall on each side and an optional cover
// along the samples. Lengths are world units, angles radians. The entry and exit poses stay the
// caller's; the entry pose object is the first sample and its Direction is made unit length. The
// scene objects belong to the scene; the track never removes them.

#include "ballcourse/pieces/ArcLineArcPlanner.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class ExtudedPathCls {
public:
    ExtudedPathCls();

    // Stores the arguments; with a cover, walls lower than 0.2 become 0.3 high.
    void SetAllVariables(float WallHtVar, float PathWidthVar, PosDirRotRef StartPosDir,
                         PosDirRotRef EndPosDir, float WallThicknessVar, const std::string& MaterialStr,
                         const std::string& WallMatStrV, float TurningRadiusInsideAllowanceV,
                         bool WithEndCapsFloorV, bool WithEndCapsWallV, bool floorHasNoStartCap,
                         bool withCover);

    // Plans, samples and builds the track. Poses on one line get a straight track; when no plan
    // exists nothing is built and the result is false.
    bool AnalyzeAndSetPathV2();

    // The roll change from Rs to Re taken the shorter way: whole turns removed (at most 10), then
    // a change beyond a half turn replaced by its opposite; exactly +-pi stays.
    static float ShortestTwist(float Rs, float Re);

    float WallHt = 0.0f;
    float PathWidth = 0.0f;
    PosDirRotRef SPosDirR;
    PosDirRotRef EPosDirR;
    std::vector<PosDirRotRef> PathPDRs;
    std::int32_t NoOfPDRsCreated = 0;
    float WallThickness = 0.0f;
    float TurningRadiusInsideAllowance = 0.0f;
    // Working fields of the earlier planner; unused here.
    Vec3 MainPathNormal;
    std::vector<Vec3> MainPathTrisPlane;
    float SptToEptHt = 0.0f;
    // The largest twist between two samples of the straight run.
    float MinTwistingAngle = 0.7853982f;
    Vec3 EPtProjectedPt;
    Vec3 StartPosX;
    Vec3 EndPosX;
    std::int32_t NoOfSections = 0;
    float TwistAng = 0.0f;
    float TotalPathLength = 0.0f;
    float PathAtomicLength = 0.1f;
    std::string MaterialString;
    std::string WallMatStr;
    MiscFunctions MF;
    MeshCreationScripts MCS;
    Ref<SceneObject> O3dLWall;
    Ref<SceneObject> O3dRWall;
    Ref<SceneObject> O3dFloor;
    Ref<SceneObject> CoverGO;
    PathLineCls PLCirc1;
    PathLineCls PLCirc2;
    PathLineCls PLLine;
    bool WithEndCapsFloor = false;
    bool WithEndCapsWall = false;
    bool FloorHasNoStartCap = false;
    bool WithCover = false;

private:
    Ref<SceneObject> Sweep(const std::vector<Vec3>& section, bool caps, bool noStartCap,
                           const std::string& material);
};

} // namespace tw

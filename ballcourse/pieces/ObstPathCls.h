#pragma once

// The earlier form of the walled track: it plans the same arc-line-arc centre line between two
// poses, samples it every 0.01 with the twist left unwrapped, and builds the floor and both walls
// as face-mesh solids that become scene objects only on CreateGOs. It also joins platforms: from
// one platform's edge onto another's, or from a platform onto a point of another path. Lengths
// are world units, rolls radians. The entry pose object is the caller's and becomes the first
// sample; the path owns its solids, their scene objects belong to the scene.

#include "ballcourse/pieces/ArcLineArcPlanner.h"
#include "ballcourse/pieces/PlatformScr.h"
#include "engine/core/SceneObject.h"
#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/facesolids/SolidOperations.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class ObstPathCls {
public:
    ObstPathCls();

    // Stores the arguments (the poses by reference); nothing is built.
    void SetAllVariables(float WallHtVar, float PathWidthVar, PosDirRotRef StartPosDir,
                         PosDirRotRef EndPosDir, float WallThicknessVar, const std::string& MaterialStr,
                         float TurningRadiusInsideAllowanceV);
    // Plans, samples and builds the floor and wall solids. Poses on one line get a straight path;
    // when no plan exists nothing is built and the result is false.
    bool AnalyzeAndSetPathV2();
    // The first planner: arcs in the plane of the two directions, the height change eased in
    // along the whole length, shown as one placeholder tube "MeshPO". False, with a log line and
    // nothing built, when the two turning circles come too close.
    bool AnalyzeAndSetPath();
    // A path from SForm's edge nearest to SPtOfConn onto EForm's edge nearest to EPtOfConn, rolled
    // to meet each platform's tilt.
    bool ConnectPlatformsNoCOnstraints(const PlatformScr& SPForm, Vec3 SPtOfConn, const PlatformScr& EPForm,
                                       Vec3 EPtOfConn, float WallHtVar, float PathWidthVar,
                                       float WallThicknessVar);
    // A path from the platform's edge nearest to PFConn onto the planned path ToPath at PathCOnn.
    bool ConnectPlatformToPath(const PlatformScr& PForm, Vec3 PFConn, const ObstPathCls& ToPath,
                               Vec3 PathCOnn, float WallHtVar, float PathWidthVar, float WallThicknessVar);
    // A new pose on this path's samples nearest to ConnV3: between the two nearest samples, with
    // their mean direction and roll. Up stays zero.
    PosDirRotRef PDRAtConn(Vec3 ConnV3) const;
    // Scene objects for the three solids: floor faces in "Materials/" + MaterialString, wall faces
    // in "Materials/PathWallMat".
    void CreateGOs();
    // A new path with this one's measures and poses and copies of its solids, without the plan.
    std::unique_ptr<ObstPathCls> IncompleteCopyForMeshes() const;

    // The roll that meets a platform's tilt at a pose heading along Travel: the angle from the
    // up direction without roll to the floor normal, signed by the direction of travel.
    static float RollOntoFloor(Vec3 Travel, Vec3 FloorNormal);

    float WallHt = 0.0f;
    float PathWidth = 0.0f;
    PosDirRotRef SPosDirR;
    PosDirRotRef EPosDirR;
    std::vector<PosDirRotRef> PathPDRs;
    std::int32_t NoOfPDRsCreated = 0;
    float WallThickness = 0.0f;
    float TurningRadiusInsideAllowance = 0.0f;
    // Working values of the first planner.
    Vec3 MainPathNormal;
    std::vector<Vec3> MainPathTrisPlane;
    float SptToEptHt = 0.0f;
    float MinTwistingAngle = 0.7853982f;
    Vec3 EPtProjectedPt;
    Vec3 StartPosX;
    Vec3 EndPosX;
    // Not used.
    std::int32_t NoOfSections = 0;
    float TwistAng = 0.0f;
    float TotalPathLength = 0.0f;
    float PathAtomicLength = 0.01f;
    // The floor's material.
    std::string MaterialString;
    MiscFunctions MF;
    MeshCreationScripts MCS;
    Obj3dCreationCls O3dC;
    Obj3dMiscFunctions O3dMF;
    // The wall on the local +x side, the wall on the -x side, the floor.
    std::optional<Obj3dCls> O3dLWall;
    std::optional<Obj3dCls> O3dRWall;
    std::optional<Obj3dCls> O3dFloor;
    // Nothing fills these; only the copy carries them over.
    std::optional<Obj3dCls> ClearPath;
    std::optional<Obj3dCls> O3dWhole;
    PathLineCls PLCirc1;
    PathLineCls PLCirc2;
    PathLineCls PLLine;

private:
    Obj3dCls SweepSolid(const std::vector<Vec3>& section) const;
    // The first planner's circles and tangent points; false when the circles come too close.
    bool FirstPlannerTangents(float R, Vec3& C1, Vec3& T1, Vec3& T2, Vec3& C2);
};

} // namespace tw

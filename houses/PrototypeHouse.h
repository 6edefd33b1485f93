#pragma once

// The earlier, self-contained house builder: walls raised around a closed ground plan up to one
// sloped roof plane (10 above the first plan point, falling 0.5 per unit of +x), every corner
// rounded by an arc of radius 0.5 in steps about 0.1 long, shown as one scene object "Mesh3" with
// a mesh collider and the material "Materials/Red". No UVs, openings, floors or roof surface.
// Every corner turns the same way, so a convex plan listed counter-clockwise seen from above (as
// the test bench's square) faces outward all round. World units.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// A roof plane: a point and a normal (not normalised).
class RoofCls {
public:
    void AssignPolygon(std::span<const Vec3> v3v) { Polyg.assign(v3v.begin(), v3v.end()); }

    Vec3 NormLoc;
    Vec3 NormDIr;
    std::vector<Vec3> Polyg;
};

// A wall piece of the prototype; it has no fields and no caller.
class WallUnit {};

class HouseCreator {
public:
    static constexpr int InitialVertexSlots = 200;
    static constexpr int InitialIndexSlots = 1000;

    HouseCreator();

    // Builds the walls of the closed plan ClArV3s (y the ground height; consecutive points must
    // differ) and creates the scene object. Called once per builder.
    Ref<SceneObject> WallUpClosedArea(std::span<const Vec3> ClArV3s);
    // The buffers grow when full.
    int AddTN(Vec3 V3V);
    void AddTempTris(int T1, int T2, int T3);

    static bool LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDi2r& NormalPD, Vec3& IntPt);
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    static Vec3 GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e);
    static bool IsParallelXY(float dx1, float dx2, float dy1, float dy2, float Tolerance);
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static float FindAngleViaVectors(Vec3 V1, Vec3 V2, float Tolerance);
    static float GetAngleToCreateArc(float Radius, float ArcLength);
    static bool IsEq(float V1, float V2, float tolerance);

    std::vector<Vec3> WNodes;
    std::vector<Vec3> TempN;
    int NoOfTN = 0;
    std::vector<int> WTris;
    std::vector<int> TempTris;
    int NoOfTris = 0;
    float DefCorRad = 0.5f;
    float DefWallHt = 1.0f;
    std::vector<std::optional<RoofCls>> RoofPlanes;
    int NoOfRoofPlanes = 0;
    Vec3 V1, V2, V3, V4, V5, V6;
    Vec3 DirV1, DirV2, DirV3, DirV4;
    int IntV1 = 0;
    PosDi2r PDV;
    int NoOfV3InThisPoly = 0;
    std::vector<int> NodeNosInThisPoly;

private:
    // The point of the roof plane above (or below) V.
    Vec3 TopAbove(Vec3 V);
    void StraightWall(Vec3 from, Vec3 to);
    void RoundedCorner(Vec3 corner, Vec3 d1, Vec3 d2);
};

} // namespace tw

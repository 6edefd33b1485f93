#pragma once

// The plainest floor of the ball course: a straight, evenly sloped run from an entry point and
// heading, with optional low side walls. Many units build their entry runs, stoppers and landings
// from it; its exit pose is where the next unit starts. Lengths are world units, measured along
// the slope; slopes are tangents (rise per unit of horizontal run, negative downhill).
//
// The floor "SlopedJumpBase" and the walls "SJLeftCover" and "SJRightCover" are meshes in world
// coordinates on objects at the origin. The scene owns them; DeleteGOs removes them.

#include "ballcourse/pieces/SingleObsCls.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <span>
#include <string>
#include <vector>

namespace tw {

// The run's outlines, in the vertical plane of the heading: x forward, y up. The sloped jump
// builds its walls and floor from the same outlines.
struct PlainPathOutlines {
    // The unit direction along a slope in the outline plane, and its upward normal.
    static Vec3 SlopeTangent(float Slope);
    static Vec3 SlopeNormal(float Slope);
    // The floor: entry and exit edges of the top surface, the bottom under them (a flat bottom at
    // y = 0 or a slab 0.04 thick), and with a protrusion a small lip under the entry edge.
    // Depth is the height of the entry point above the flat bottom.
    static std::vector<Vec3> Floor(float Depth, float PathLength, float Slope, bool HasProtrusion,
                                   bool SlopedBottom);
    // A low wall over the floor's top line, relative to the entry point; its start and end edges
    // are vertical or perpendicular to the slope.
    static std::vector<Vec3> LowWall(float LengthV, float Slope, float SideWallHt, bool VertSWall,
                                     bool VertEWall);
    // A low wall "SJRightCover" or "SJLeftCover" of the outline standing just outside a floor
    // WidthV wide whose left side is s, from the entry point Entry; material "PathWallMat".
    static Ref<SceneObject> WallObject(bool Right, std::span<const Vec3> Wall, Vec3 Entry, Vec3 s,
                                       float WidthV, float SideWallThickness);
    // A floor outline extruded into a slab WidthV wide, centred on the heading of SPD (the entry
    // point and a horizontal heading) from its right edge to its left; Depth as in Floor. The
    // mesh is in world coordinates.
    static Mesh FloorSlab(std::span<const Vec3> Outline, const PosDir& SPD, float WidthV, float Depth);
};

class PlainPath : public PieceOf<PlainPath> {
public:
    // Builds the floor and the requested walls; sets InPDR and OutPDR (new poses without Up).
    // Only SPDV's horizontal direction is used, as the heading. PhysicMatV "default" leaves the
    // floor collider without a physics material.
    void DefinePP(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float LengthV,
                  bool VertSWall, bool VertEWall, float SideWallHt, float SideWallThickness,
                  bool WithLowWalls, bool HasProtrusion, bool HasRightSideWall, bool HasLeftSideWall,
                  const std::string& MaterialStr, bool SlopedBottom, const std::string& PhysicMatV);

    // The floor mesh in world coordinates; SPD holds the entry point and a horizontal heading.
    Mesh PlainPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float PathLength, float Slope,
                       bool HasProtrusion, bool SlopedBottom);

    void DeleteGOs() override;

    Ref<SceneObject> BaseGO;
    Ref<SceneObject> LSideWallGO;
    Ref<SceneObject> RSideWallGO;
    MeshCreationScripts MCS;
};

// A pair of clear side panels of a caller-given outline on both sides of a track. It sets no pose;
// the caller places the covers along its own track.
class LeftRightCovers : public PieceOf<LeftRightCovers> {
public:
    // V3Arr: the panel outline, x forward along PDV's horizontal heading, y up, relative to PDV's
    // position. The panels stand from WidthClearance / 2 to WidthClearance / 2 + WallThickness on
    // each side of the centre line.
    void Define(const std::vector<Vec3>& V3Arr, const PosDir& PDV, float WidthClearance, float WallThickness);
    void DeleteGOs() override;

    Ref<SceneObject> LCover;
    Ref<SceneObject> RCover;
    MeshCreationScripts MCS;
};

// A ramp between two drawn edge polylines that only measures them: it builds nothing and sets no
// pose.
class DrawnRamp : public PieceOf<DrawnRamp> {
public:
    void Predefine(std::vector<Vec3> RV3A, std::vector<Vec3> LV3A, PosDirRotRef RightStarPDR,
                   PosDirRotRef RightEndPDR, PosDirRotRef LeftStarPDR, PosDirRotRef LeftEndPDR);
    // Sums the lengths of both polylines (0 for fewer than two points).
    void SetPathPDRs();

    std::vector<Vec3> R2dV3;
    std::vector<Vec3> L2dV3;
    PosDirRotRef RSPDR;
    PosDirRotRef REPDR;
    PosDirRotRef LSPDR;
    PosDirRotRef LEPDR;
    float TotalR2dLength = 0.0f;
    float TotalL2dLength = 0.0f;
    float Length2dPerTurn = 0.0f;
};

} // namespace tw

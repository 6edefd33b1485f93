#pragma once

// One multi-storey building under a stretch of the ball course: a sloped roof slab that the track
// runs on, a glass body, horizontal floor slabs, low walls along the roof edge with openings where
// tracks meet it, and columns in one of several designs. All are static scene objects with mesh
// colliders, owned by the scene; the building keeps no handle to them and removes nothing.
//
// Use: PreDefine (footprint in plan, listed clockwise seen from above, and the roof pose), then
// AddInConnection for every track that enters or leaves the roof, PDRProjectionAtTop for objects
// standing on it, then Define once. Lengths are world units, slopes tangents (drop per unit of
// horizontal run along the roof pose's heading).

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "engine/render/Material.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/polysolids/EdgeConnPtsColl.h"
#include "geometry/polysolids/PolyFaceSolid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// The design types of PreDefine: which columns stand round the glass, and design 7 a roof block
// alone. Any value outside 1..7 builds like design 0.
namespace BuildingDesign {
inline constexpr std::int32_t Plain = 0;
inline constexpr std::int32_t CornerColumns = 1;
inline constexpr std::int32_t EdgeColumns = 2;
inline constexpr std::int32_t WideEdgeColumns = 3;
inline constexpr std::int32_t NoColumns = 4;
inline constexpr std::int32_t TallCornerColumns = 5;
inline constexpr std::int32_t TallEdgeColumns = 6;
inline constexpr std::int32_t RoofBlock = 7;
} // namespace BuildingDesign

class BuildingCreator : public ObstaclePlaceHolder {
public:
    // The unset bottom level and what it stands for.
    static constexpr float UnsetBottomLevel = UnsetFloatSmall;
    static constexpr float DefaultBottomLevel = -50.0f;
    static constexpr std::int64_t MaxConnections = 100;
    // Roof walls: width and height, and the opening left at each connection (half of it each side).
    static constexpr float WallWidth = 0.04f;
    static constexpr float WallHeight = 0.1f;
    static constexpr float OpeningHalf = 0.095f;
    static constexpr int MaxWallCorners = 20;

    BuildingCreator();

    // topInPDR's Direction is replaced in place by the sloped roof direction, and the pose becomes
    // InPDR (as does midInPDR's, when given). bottomLevel UnsetBottomLevel means -50.
    void PreDefine(std::vector<Vec3>& XZPtsArr, const PosDirRotRef& topInPDR, float topSlope,
                   const PosDirRotRef& midInPDR, float midSlope, float bottomLevel, float floorThickness,
                   float windowThickness, std::int32_t DesignTypeV, std::int32_t materialStyle,
                   const std::optional<PosDir>& botPDRForPlain, bool withRoofWalls,
                   bool UseNormalForExtrusion);
    // A new pose on the roof edge nearest to ConnPt (in plan): a track's entry, heading into the
    // building with the edge's length as its Direction, or its exit when OutConnInstead.
    PosDirRotRef AddInConnection(Vec3 ConnPt, bool OutConnInstead);
    // The point of the roof plane straight above or below RefPt.
    Vec3 GetVertProjectionAtTop(Vec3 RefPt) const;
    // A new pose on the roof at SPt's projection, heading to EPt's, up the roof normal.
    PosDirRotRef PDRProjectionAtTop(Vec3 SPt, Vec3 EPt) const;
    // Creates the scene objects.
    void Define();
    void DrawRoofWalls();
    void DrawColumns();
    void DrawColumnsV2();

    MiscFunctions MF;
    std::string ColumnMat;               // nothing sets it
    std::vector<Vec3>* FlrV3s = nullptr; // the caller's footprint, not copied
    PosDirRotRef MidInPDR;
    float TopSlope = 0.0f;
    float MidSlope = 0.0f;
    AxisCls TopAx;
    AxisCls MidAx;
    float BottomLevel = 0.0f;
    float FloorThickness = 0.0f;
    float WindowThickness = 0.0f;
    float FloorHt = 0.0f;
    std::int32_t NOOfFloors = 0;
    float GlassOffset = 0.0f;
    float ColumnOutOffset = 0.0f;
    float ColumnInOffset = 0.0f;
    float ColWidth = 0.0f;
    float WindowWidth = 0.0f;
    std::optional<PosDir> BotPDRForPlain;
    std::unique_ptr<Edge3dO> RoofFloorE3O;
    PosDir PDT;
    PosDir RoofBotPD;
    PosDir BldgBotPD;
    EdgeConnPtsColl Conns{MaxConnections};
    float RoofWallWidth = 0.0f;
    float RoofWallHt = 0.0f;
    std::int32_t DesignType = 0;
    std::int32_t MaterialStyle = 0;
    std::shared_ptr<Material> MatLF;
    std::shared_ptr<Material> MatWin;
    std::shared_ptr<Material> MatRoof;
    std::shared_ptr<Material> MatRoofWall;
    std::shared_ptr<Material> ColMatMat;
    float AULF = 1.0f;
    float AUCol = 1.0f;
    float AURoof = 1.0f;
    float AUGlass = 1.0f;
    bool WithRoofWalls = false;

private:
    void SetDesign(float windowThickness);
    void LoadMaterials();
    // The footprint projected onto the roof plane, in footprint order.
    std::vector<Vec3> RoofOutline() const;
    // A static object with the mesh, its material and a very smooth mesh collider.
    void AddSolidObject(const std::string& name, Mesh mesh, const std::shared_ptr<Material>& material) const;
    // A vertical prism of the outline between two planes, meshed against a plane.
    Mesh Prism(const std::vector<Vec3>& outline, const PosDir& top, const PosDir& bottom, const PosDir& cut,
               bool HasCuts, float UVUnit) const;
    // The wall from connection `from` to connection `to` along the roof edge; `wraps` for the
    // wall from the last connection back to the first.
    void RoofWall(std::int64_t from, std::int64_t to, bool wraps) const;
    // The top plane of the columns: the roof raised by 0.3 for the tall designs, else the roof's
    // lower plane.
    PosDir ColumnTop(bool tall) const;
};

} // namespace tw

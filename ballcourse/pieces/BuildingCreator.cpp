/*
 * Builds one multi-storey building out of prisms, each the footprint or an outline derived from
 * it, stretched between two planes, meshed and added to the scene with a renderer and a collider.
 * PreDefine settles the planes, design numbers, storey count and materials and makes the roof
 * solid; AddInConnection then records openings on the roof edge, and Define draws from that stored
 * state. The order matters: connections are placed on the roof plane that PreDefine sets, and
 * walls run only between connections already recorded. The footprint is held by pointer, so the
 * caller's vector must stay alive and unchanged until Define has run.
 */
#include "ballcourse/pieces/BuildingCreator.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
// Geometry where x + y < -5 is cut away; the floors' plane lies 0.1 further along its normal.
const PosDir CutPlane({9.0f, -14.0f, 5.0f}, {-1.0f, -1.0f, 0.0f});
// Here x + y = -5.2 (8.9 - 14.1) against -5 for CutPlane (9 - 14), so the floor slabs reach
// slightly past the glass and the walls at the cut.
const PosDir FloorCutPlane({8.9f, -14.1f, 5.0f}, {-1.0f, -1.0f, 0.0f});
const PosDir NoCutPlane({0.0f, 0.0f, 0.0f}, Up);
constexpr float RoofBlockThickness = 0.1f;
constexpr float TallColumnRise = 0.3f;
constexpr const char* RoofWallMaterial =
    "Materials/Architecture textures pack/Round dot rubber/Round dot rubber Mat";

// Drops the height, so that distances and headings are measured horizontally whatever the slope of
// the roof.
Vec3 Plan(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// The shift is straight up, not along the normal, so on a sloped plane the gap measured square to
// it is smaller than `by`.
PosDir Raised(const PosDir& plane, float by) {
    return PosDir(plane.Position + Vec3(0.0f, by, 0.0f), plane.Direction);
}

// The AU values are passed on as the UV unit of the meshes: AULF for floor slabs, AUCol for the
// columns of DrawColumnsV2, AURoof for the roof slab and AUGlass for the glass body.
struct MaterialSet {
    const char* floor;
    const char* glass;
    const char* roof;    // null: the floor-slab material
    const char* columns; // null: the floor-slab material
    float AULF, AUCol, AURoof, AUGlass;
};

// Styles 1 to 7, then the one for every other value. That one's columns take the floor-slab
// material: its own column name would be "Materials/" and an unset name.
constexpr MaterialSet Styles[] = {
    {"Materials/Floor materials pack/Material/Floor_3", "Materials/WindowMat4",
     "Materials/Floor materials pack/Material/Floor_1", "Materials/Floor materials pack/Material/Floor_7", 1,
     1, 1, 0.1f},
    {"Materials/Architecture textures pack/Bricks red rough/Bricks red rough Mat", "Materials/WindowMat3",
     nullptr, nullptr, 3, 3, 3, 0.1f},
    {"Materials/Floor materials pack/Material/Floor_3", "Materials/Mediterranian 2", nullptr, nullptr, 3, 1,
     3, 3},
    {"Materials/BootStrapBuildingWindowMat",
     "Materials/Architecture textures pack/Tiling patchwork/Tiling patchwork Mat",
     "Materials/BootStrapBuildingWindowMat",
     "Materials/Concrete textures pack/pattern 02/Concrete pattern 02", 3, 0.4f, 3, 3},
    {"Materials/20 Ground Material Sets MAN MADE/INDOOR/Indoor 06 PBS", "Materials/WindowMat2", nullptr,
     "Materials/Floor materials pack/Material/Floor_5", 1, 0.4f, 1, 3},
    {"Materials/BootStrapBuildingMat", "Materials/BootStrapBuildingWindowMat", "Materials/BootStrapBluishMat",
     "Materials/BootStrapBuildingMat", 1, 0.4f, 1, 3},
    {"Materials/GriffinDorBuildingMat", "Materials/GriffinDorBuildingWindowMat", "Materials/Black",
     "Materials/GriffinDorBuildingMat", 1, 0.4f, 1, 3},
    {"Materials/Concrete1", "Materials/WindowMat1", "Materials/Sand", nullptr, 1, 1, 1, 1},
};

// ColWidth is a length in DrawColumnsV2 but a share of the edge length in DrawColumns. WindowWidth
// is the gap between columns in a row; only designs 2, 3 and 6, which DrawColumnsV2 draws, have a
// positive one.
struct DesignValues {
    float windowExtra; // added to w, or the fixed band height when `fixedWindow`
    bool fixedWindow;
    float GlassOffset, ColumnOutOffset, ColumnInOffset, ColWidth, WindowWidth;
};

// Designs 0 to 6; any value outside 1..7 builds like 0.
constexpr DesignValues Designs[] = {
    {0.0f, false, -0.1f, 0.1f, -0.11f, 0.2f, 0.0f}, {0.0f, false, -0.1f, 0.1f, -0.11f, 0.2f, 0.0f},
    {0.5f, true, -0.1f, -0.05f, -0.1f, 0.2f, 0.2f}, {4.0f, false, -0.6f, -0.1f, -0.3f, 0.3f, 1.0f},
    {0.0f, false, -0.1f, 0.1f, -0.11f, 0.2f, 0.0f}, {1.0f, true, -0.1f, 0.4f, -0.11f, 0.2f, 0.0f},
    {0.5f, true, -0.1f, 0.4f, -1.0f, 1.0f, 1.1f},
};

bool Known(std::int32_t design) {
    return design >= 1 && design <= 7;
}

} // namespace

BuildingCreator::BuildingCreator() = default;

void BuildingCreator::PreDefine(std::vector<Vec3>& XZPtsArr, const PosDirRotRef& topInPDR, float topSlope,
                                const PosDirRotRef& midInPDR, float midSlope, float bottomLevel,
                                float floorThickness, float windowThickness, std::int32_t DesignTypeV,
                                std::int32_t materialStyle, const std::optional<PosDir>& botPDRForPlain,
                                bool withRoofWalls, bool UseNormalForExtrusion) {
    // Changes the caller's pose itself. The heading is flattened first, so an earlier tilt is
    // dropped and the slope counts from the horizontal; it must therefore have a horizontal part.
    // Heading (0, 0, 1) with slope 0.75 gives (0, -0.75, 1), normalized to (0, -0.6, 0.8).
    const auto slopedDirection = [](const PosDirRotRef& pose, float slope) {
        const Vec3 flat = Plan(pose->Direction).normalized();
        pose->Direction = (flat + Vec3(0.0f, -1.0f, 0.0f) * slope).normalized();
        return pose->Direction;
    };
    TopAx.Define(slopedDirection(topInPDR, topSlope));
    InPDR = topInPDR;
    TopSlope = topSlope;
    BotPDRForPlain = botPDRForPlain;
    WithRoofWalls = withRoofWalls;
    if (midInPDR) {
        MidAx.Define(slopedDirection(midInPDR, midSlope));
        MidInPDR = midInPDR;
        MidSlope = midSlope;
    }
    FlrV3s = &XZPtsArr;
    DesignType = DesignTypeV;
    // The tripled value also feeds FloorHt and the floor slabs, so a passed thickness of 0.2 makes
    // every slab of this design count as 0.6.
    FloorThickness = DesignType == BuildingDesign::EdgeColumns ? 3.0f * floorThickness : floorThickness;
    PDT = PosDir(InPDR->Position, TopAx.YY);
    // Only a roof block looks at botPDRForPlain. Without one its lower plane lies
    // RoofBlockThickness straight below the roof; the other designs use the floor thickness
    // instead.
    if (DesignType == BuildingDesign::RoofBlock) {
        RoofBotPD = BotPDRForPlain
                        ? *BotPDRForPlain
                        : PosDir(InPDR->Position + Vec3(0.0f, -RoofBlockThickness, 0.0f), TopAx.YY);
    } else {
        RoofBotPD = PosDir(InPDR->Position + Vec3(0.0f, -FloorThickness, 0.0f), TopAx.YY);
    }
    Vec3 extrusion = Up;
    if (UseNormalForExtrusion) {
        const Vec3 n = PDT.Direction.normalized();
        const Vec3 v(n.x, TopSlope, n.z);
        extrusion = Vec3::Cross(v, Vec3::Cross(Up, v));
    }
    RoofFloorE3O = std::make_unique<Edge3dO>();
    RoofFloorE3O->CreateEdge3dOViaPolyAndPlanes(*FlrV3s, PDT, RoofBotPD, extrusion);
    // Several connections on one edge are kept in order from the edge's start vertex, the
    // direction in which the roof walls walk the footprint.
    Conns.RefPts = RoofOutline();
    // A roof block has no storeys, so bottomLevel and windowThickness have no effect on it.
    if (DesignType != BuildingDesign::RoofBlock) {
        BottomLevel = bottomLevel == UnsetBottomLevel ? DefaultBottomLevel : bottomLevel;
        SetDesign(windowThickness);
        // SetDesign has to run first, because the design may change WindowThickness. With a floor
        // of 0.2 and a window band of 0.4 a storey is 0.8 high; a roof whose lowest point is at 0
        // above a bottom at -7 then gets floor(7 / 0.8) = floor(8.75) = 8 floor slabs.
        FloorHt = FloorThickness + WindowThickness + 0.2f;
        NOOfFloors =
            static_cast<std::int32_t>(std::floor((RoofFloorE3O->GetLowestPoint() - BottomLevel) / FloorHt));
    }
    MaterialStyle = materialStyle;
    LoadMaterials();
}

void BuildingCreator::SetDesign(float windowThickness) {
    // The table has rows 0 to 6 only. Design 7 must not get here, which PreDefine ensures by
    // skipping this call for a roof block.
    const DesignValues& d = Designs[Known(DesignType) ? DesignType : 0];
    // Designs 2, 5 and 6 ignore the caller's band height and take 0.5, 1 and 0.5; design 3 adds 4
    // to it.
    WindowThickness = d.fixedWindow ? d.windowExtra : windowThickness + d.windowExtra;
    GlassOffset = d.GlassOffset;
    ColumnOutOffset = d.ColumnOutOffset;
    ColumnInOffset = d.ColumnInOffset;
    ColWidth = d.ColWidth;
    if (d.WindowWidth > 0.0f) {
        WindowWidth = d.WindowWidth;
    }
}

void BuildingCreator::LoadMaterials() {
    const MaterialSet& set = Styles[MaterialStyle >= 1 && MaterialStyle <= 7 ? MaterialStyle - 1 : 7];
    Resources& resources = World::Current().resources();
    // Loaded first, since it stands in below wherever the style names no roof or column material.
    MatLF = resources.Load<Material>(set.floor);
    MatWin = resources.Load<Material>(set.glass);
    MatRoof = set.roof != nullptr ? resources.Load<Material>(set.roof) : MatLF;
    ColMatMat = set.columns != nullptr ? resources.Load<Material>(set.columns) : MatLF;
    MatRoofWall = resources.Load<Material>(RoofWallMaterial);
    AULF = set.AULF;
    AUCol = set.AUCol;
    AURoof = set.AURoof;
    AUGlass = set.AUGlass;
}

std::vector<Vec3> BuildingCreator::RoofOutline() const {
    std::vector<Vec3> outline;
    outline.reserve(FlrV3s->size());
    for (const Vec3& v : *FlrV3s) {
        outline.push_back(GetVertProjectionAtTop(v));
    }
    return outline;
}

// Cuts the vertical line through RefPt with the roof plane, so the height of RefPt does not affect
// the result.
Vec3 BuildingCreator::GetVertProjectionAtTop(Vec3 RefPt) const {
    Vec3 crossing;
    MF.LineSegmentPlaneInt(RefPt, RefPt + Up, PDT, crossing);
    return crossing;
}

PosDirRotRef BuildingCreator::AddInConnection(Vec3 ConnPt, bool OutConnInstead) {
    const std::vector<Vec3> top = RoofOutline();
    const std::size_t n = top.size();
    double nearest = 1e11;
    std::size_t edge = 0;
    Vec3 foot;
    for (std::size_t k = 0; k < n; ++k) {
        Vec3 closest;
        const double distance =
            MF.PtLineDistWithOutClosestPt(Plan(ConnPt), Plan(top[k]), Plan(top[(k + 1) % n]), closest, 0.005);
        // The strict comparison keeps the first edge on a tie: a point whose nearest spot is the
        // corner shared by edges 1 and 2 is put on edge 1. The footprint must not be empty, as
        // top[edge] is read after the loop.
        if (distance < nearest) {
            nearest = distance;
            edge = k;
            foot = closest;
        }
    }
    const Vec3 S = top[edge];
    const Vec3 E = top[(edge + 1) % n];
    auto pose = MakePosDirRot();
    // The foot was found in plan, so it is first lifted vertically back onto the sloped edge. For
    // a clockwise footprint the normal crossed with the edge points into the building: on a level
    // roof an edge along +x gives (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    pose->SetVariables(MF.GetIntPtAtSamePlane(foot, foot + Up, S, E), Vec3::Cross(TopAx.YY, E - S), TopAx.YY);
    // An exit heads out of the building. RoofWall uses the stored IsOut flag to turn it inward
    // again, so the flag and the reversal must stay together.
    if (OutConnInstead) {
        pose->Direction = -pose->Direction;
        pose->RotationAngle = -pose->RotationAngle;
    }
    Conns.InsertConn(*pose, static_cast<int>(edge), OutConnInstead);
    return pose;
}

PosDirRotRef BuildingCreator::PDRProjectionAtTop(Vec3 SPt, Vec3 EPt) const {
    const Vec3 A = GetVertProjectionAtTop(SPt);
    const Vec3 B = GetVertProjectionAtTop(EPt);
    const Vec3 d = B - A;
    // The inner product is a unit vector sideways to d, so this one points along the roof normal
    // with the length of d, not length 1. The two points must differ in plan, or d is zero and
    // gives no heading.
    const Vec3 up = Vec3::Cross(d, Vec3::Cross(PDT.Direction, d).normalized());
    auto pose = MakePosDirRot();
    pose->SetVariables(A, d.normalized(), up);
    return pose;
}

// The outline is extruded along Up, so the sides stay vertical even when the top plane slopes.
Mesh BuildingCreator::Prism(const std::vector<Vec3>& outline, const PosDir& top, const PosDir& bottom,
                            const PosDir& cut, bool HasCuts, float UVUnit) const {
    Edge3dO solid;
    solid.CreateEdge3dOViaPolyAndPlanes(outline, top, bottom, Up);
    return solid.CutByPlaneAndGetFinalMesh(cut, HasCuts, UVUnit);
}

void BuildingCreator::AddSolidObject(const std::string& name, Mesh mesh,
                                     const std::shared_ptr<Material>& material) const {
    auto object = SceneObject::Create(name);
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<MeshCollider>()->SetSharedMaterial(
        World::Current().resources().Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
}

void BuildingCreator::Define() {
    AddSolidObject("CutMesh", RoofFloorE3O->CutByPlaneAndGetFinalMesh(CutPlane, false, AURoof), MatRoof);
    // A roof block ends here, without glass, floors, walls or columns, even when WithRoofWalls is
    // set.
    if (DesignType == BuildingDesign::RoofBlock) {
        return;
    }
    // The column methods use this plane as their foot too, so it must be set before the switch
    // below.
    BldgBotPD = PosDir({InPDR->Position.x, BottomLevel, InPDR->Position.z}, Up);
    AddSolidObject("WindowsMesh",
                   Prism(MF.OffsetV3Arr(*FlrV3s, GlassOffset), RoofBotPD, BldgBotPD, CutPlane, true, AUGlass),
                   MatWin);
    const float lowest = RoofFloorE3O->GetLowestPoint();
    // Slabs are counted down from the lowest point of the roof solid, so a sloped roof does not
    // run into them. With a floor of 0.2 and a window band of 0.4, slab 0 spans 0.8 to 0.4 below
    // that point, which leaves a band of WindowThickness above it and above each later slab.
    for (std::int32_t i = 0; i < NOOfFloors; ++i) {
        const float y = lowest - static_cast<float>(i + 1) * FloorHt;
        const PosDir bottom({0.0f, y, 0.0f}, Up);
        const PosDir top({0.0f, y + FloorThickness + 0.2f, 0.0f}, Up);
        AddSolidObject("LFloorGO " + std::to_string(i),
                       Prism(*FlrV3s, top, bottom, FloorCutPlane, true, AULF), MatLF);
    }
    if (WithRoofWalls) {
        DrawRoofWalls();
    }
    switch (DesignType) {
    case BuildingDesign::EdgeColumns:
    case BuildingDesign::WideEdgeColumns:
    case BuildingDesign::TallEdgeColumns:
        DrawColumnsV2();
        break;
    case BuildingDesign::CornerColumns:
    case BuildingDesign::TallCornerColumns:
        DrawColumns();
        break;
    default:
        break;
    }
}

void BuildingCreator::DrawRoofWalls() {
    // A roof that no track meets gets no walls at all.
    if (Conns.NoOfItems == 0) {
        return;
    }
    RoofWallWidth = WallWidth;
    RoofWallHt = WallHeight;
    std::vector<std::int64_t> order;
    // The connections form a list linked through Child and ended by -1. Copying the order lets the
    // last one be paired with the first; a single connection is paired with itself and gets one
    // wall round the whole roof.
    for (std::int64_t id = Conns.FirstEntry; id != -1; id = Conns.Child[static_cast<std::size_t>(id)]) {
        order.push_back(id);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool wraps = i + 1 == order.size();
        RoofWall(order[i], order[wraps ? 0 : i + 1], wraps);
    }
}

void BuildingCreator::RoofWall(std::int64_t from, std::int64_t to, bool wraps) const {
    const PosDirRot& c = Conns.PDRs[static_cast<std::size_t>(from)];
    const PosDirRot& n = Conns.PDRs[static_cast<std::size_t>(to)];
    // Gives a unit horizontal vector into the building for entries and exits alike, as stored
    // directions carry the edge's length, the roof's slope and, for exits, the reversed sign.
    const auto inward = [&](std::int64_t id, const PosDirRot& pose) {
        const Vec3 h = Plan(Conns.IsOut[static_cast<std::size_t>(id)] ? -pose.Direction : pose.Direction);
        return h.normalized();
    };
    const Vec3 hc = inward(from, c);
    const Vec3 hn = inward(to, n);
    // For a clockwise footprint these point along the edge in walking order: inward (0, 0, -1)
    // gives (1, 0, 0). The wall can therefore start OpeningHalf past c and stop OpeningHalf before
    // n, which leaves a gap of 0.19 round each connection.
    const Vec3 sc = Vec3::Cross(hc, Up).normalized();
    const Vec3 sn = Vec3::Cross(hn, Up).normalized();

    // The corners passed from c's edge to n's. The wall that wraps back to a connection on the
    // same edge (the only one, or all on one edge) goes once round every corner; stepping until the
    // edge numbers meet would pass none and lay the wall across the openings.
    const std::vector<Vec3>& footprint = *FlrV3s;
    const auto count = static_cast<std::int64_t>(footprint.size());
    const std::int64_t startEdge = Conns.LinkNos[static_cast<std::size_t>(from)];
    const std::int64_t endEdge = Conns.LinkNos[static_cast<std::size_t>(to)];
    std::vector<Vec3> corners;
    // Stepping onto an edge passes its start vertex, which has the same index. Once MaxWallCorners
    // corners are stored the walk stops, and the wall goes straight from the last of them to n.
    const auto passTo = [&](std::int64_t edge) {
        corners.push_back(footprint[static_cast<std::size_t>(edge)]);
        return static_cast<int>(corners.size()) < MaxWallCorners;
    };
    if (wraps && startEdge == endEdge) {
        // With four corners and startEdge 1 this passes corners 2, 3, 0 and 1, ending at the start
        // of the shared edge.
        for (std::int64_t step = 1; step <= count && passTo((startEdge + step) % count); ++step) {
        }
    } else {
        for (std::int64_t edge = startEdge; edge != endEdge;) {
            edge = (edge + 1) % count;
            if (!passTo(edge)) {
                break;
            }
        }
    }

    const Vec3 P0 = c.Position + sc * OpeningHalf;
    const Vec3 Pe = n.Position - sn * OpeningHalf;
    std::vector<Vec3> outer;
    outer.push_back(P0);
    outer.insert(outer.end(), corners.begin(), corners.end());
    outer.push_back(Pe);
    std::vector<Vec3> outline = outer;
    outline.push_back(Pe + hn * WallWidth);
    // Walks back along the inner face to close the outline. P0 and Pe bracket the corners in
    // `outer`, so k - 1 and k + 1 always exist. Each corner moves inward by WallWidth from both
    // its edges: between an edge along +x and one along -z, (1.429, 0) becomes (1.389, -0.04).
    for (std::size_t k = corners.size(); k >= 1; --k) {
        const Vec3 corner = outer[k];
        const Vec3 a = Plan(corner - outer[k - 1]);
        const Vec3 b = Plan(outer[k + 1] - corner);
        outline.push_back(corner - Vec3::Cross(a, Up).normalized() * WallWidth -
                          Vec3::Cross(b, Up).normalized() * WallWidth);
    }
    outline.push_back(P0 + hc * WallWidth);
    AddSolidObject("Roof Wall", Prism(outline, Raised(PDT, WallHeight), PDT, CutPlane, true, 1.0f),
                   MatRoofWall);
}

PosDir BuildingCreator::ColumnTop(bool tall) const {
    return tall ? Raised(PDT, TallColumnRise) : RoofBotPD;
}

void BuildingCreator::DrawColumns() {
    const std::vector<Vec3>& V = *FlrV3s;
    const std::vector<Vec3> Out = MF.OffsetV3Arr(V, ColumnOutOffset);
    const std::vector<Vec3> In = MF.OffsetV3Arr(V, ColumnInOffset);
    const std::size_t count = V.size();
    const PosDir top = ColumnTop(DesignType == BuildingDesign::TallCornerColumns);
    for (std::size_t i = 0; i < count; ++i) {
        // The edge vectors are not normalized, so each leg of the column is ColWidth times its
        // edge: at 0.2 an edge 5 long gets a leg of 1.
        const Vec3 a = V[(i + count - 1) % count] - V[i];
        const Vec3 b = V[(i + 1) % count] - V[i];
        // An L round the corner: along the outer offset from the previous edge to the next, then
        // back along the inner one.
        const std::vector<Vec3> outline{Out[i] + a * ColWidth, Out[i], Out[i] + b * ColWidth,
                                        In[i] + b * ColWidth,  In[i],  In[i] + a * ColWidth};
        AddSolidObject("Column " + std::to_string(i), Prism(outline, top, BldgBotPD, NoCutPlane, false, 1.0f),
                       ColMatMat);
    }
}

void BuildingCreator::DrawColumnsV2() {
    const std::vector<Vec3>& V = *FlrV3s;
    const std::size_t count = V.size();
    const PosDir top = ColumnTop(DesignType == BuildingDesign::TallEdgeColumns);
    const float CW = ColWidth;
    const float WW = WindowWidth;
    constexpr int MaxTowardEnd = 1000;
    constexpr int MaxTowardStart = 999;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 m = (V[i] + V[(i + 1) % count]) * 0.5f;
        const float half = Vec3::Distance(V[i], m);
        const Vec3 u2 = (V[(i + 1) % count] - m).normalized();
        const Vec3 u1 = (V[i] - m).normalized();
        // Points out of the building for a clockwise footprint, so a negative offset lies inside
        // the edge.
        const Vec3 n = Vec3::Cross(u2, Up).normalized();
        const auto row = [&](Vec3 u, int most, bool towardEnd) {
            // Starting half a gap from the midpoint leaves one full gap centred on the edge,
            // shared by the two rows.
            Vec3 P = m + u * (WW / 2.0f);
            // Keeps the last column clear of the corner. With CW and WW both 0.2 on an edge 3
            // long, half - 0.1 is 1.4, so 0.4, 0.8 and 1.2 pass and 1.6 does not: three columns,
            // at 0.1 to 0.3, 0.5 to 0.7 and 0.9 to 1.1 from the midpoint.
            for (int j = 0; j < most && (CW + WW) * static_cast<float>(j + 1) <= half - 0.1f; ++j) {
                const Vec3 Q = P + u * CW;
                // The rows run in opposite directions, so the point order is mirrored to keep both
                // outlines clockwise like the footprint.
                const std::vector<Vec3> outline =
                    towardEnd ? std::vector<Vec3>{Q + n * ColumnInOffset, P + n * ColumnInOffset,
                                                  P + n * ColumnOutOffset, Q + n * ColumnOutOffset}
                              : std::vector<Vec3>{Q + n * ColumnOutOffset, P + n * ColumnOutOffset,
                                                  P + n * ColumnInOffset, Q + n * ColumnInOffset};
                const std::string name = towardEnd
                                             ? "FloorGO. i: " + std::to_string(i) + "J: " + std::to_string(j)
                                             : "Col to To " + std::to_string(i);
                AddSolidObject(name, Prism(outline, top, BldgBotPD, NoCutPlane, false, AUCol), ColMatMat);
                P = Q + u * WW;
            }
        };
        row(u2, MaxTowardEnd, true);
        row(u1, MaxTowardStart, false);
    }
}

} // namespace tw

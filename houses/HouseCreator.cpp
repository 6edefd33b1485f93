/*
 * Prepares what the build step consumes: wall unit templates with their movable vertex groups, and
 * one plan record per storey. The constructor sets the insertion pose and seeds the random table,
 * DefineTemplates fills the template slots, and AddFloors stores the storeys that Floor hands out.
 * DefineTemplates has to run before CreateGOs, which stitches the templates and picks the vertex
 * groups by their position in the list.
 */
#include "houses/HouseCreator.h"

#include "geometry/foundations/numeric/PRand.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "houses/WallTurns.h"

#include <cstddef>

namespace tw {

namespace {

constexpr int OpeningCapacity = 10;
constexpr float GlassFrameWidth = 0.01f;

// A unit W wide and H high from (0, 0, 0) along +x, its front face at z = 0, T thick along +z.
W3allCreatorPassVariables UnitRecord(float H, float W, float T) {
    W3allCreatorPassVariables PV(OpeningCapacity, OpeningCapacity);
    // The corners run bottom start, top start, top end, bottom end. SConnF and EConnF both name
    // the bottom corner first, so the two ends of a unit correspond corner by corner.
    PV.CrSect = {{0, 0, 0}, {0, H, 0}, {W, H, 0}, {W, 0, 0}};
    PV.SConnF = {0, 1};
    PV.EConnF = {3, 2};
    PV.UVUnitLength = H;
    PV.SFrontNorm = MakePosDirRot({0, 0, 0}, {0, 0, -1});
    PV.EFrontNorm = MakePosDirRot({W, 0, 0}, {0, 0, -1});
    // The length carries the thickness, and the direction is opposite to the front normals, so the
    // wall extends behind its front face.
    PV.InsPtThicknessDir.Direction = {0, 0, T};
    return PV;
}

void WithAccents(W3allCreatorPassVariables& PV, Vec2 accent1, Vec2 accent2) {
    PV.AccentUV1 = accent1;
    PV.AccentUV2 = accent2;
    PV.UV2 = std::vector<Vec2>{{409.0f, 0.0f}};
}

// The vertices of a template's wall mesh that satisfy keep, ascending.
template <class Keep> VertexList VerticesWhere(const V3ertTrisUVComb& mesh, Keep keep) {
    VertexList list;
    for (std::int32_t i = 0; i < mesh.VertCount; ++i) {
        if (keep(mesh.TVert[static_cast<std::size_t>(i)])) {
            list.push_back(i);
        }
    }
    return list;
}

} // namespace

// The length of InsPDR.Direction is the extrusion depth: (0, -0.2, 0) gives a slab 0.2 thick.
V3ertTrisUVComb F3loorCreator::CrFloor(std::span<const Vec3> FlCrSec, const P3osDirRot& InsPDR, Vec2 UVPt,
                                       Vec2 EndCoverUVPt, std::optional<std::span<const std::int32_t>> sgs,
                                       std::optional<std::span<const Vec2>> /*UV2Pt*/, float /*UVUnitLength*/,
                                       std::optional<std::span<const std::int32_t>> /*CurveEdges*/,
                                       float /*CornerRadius*/, float /*UnitLength*/) const {
    P3osDirRot pose;
    pose.Position = InsPDR.Position;
    pose.Direction = InsPDR.Direction;
    pose.RotationAngle = InsPDR.RotationAngle;
    const Vec2 uv2[] = {{409.0f, 0.0f}};
    return M3eshCreationScripts::ExtrudePathForFloor(FlCrSec, pose, InsPDR.Direction.magnitude(), UVPt,
                                                     EndCoverUVPt, sgs, std::span<const Vec2>(uv2), 1.0f,
                                                     0.0f, 0.0f, true, true);
}

H3ouseCreator::H3ouseCreator(Vec3 InsertionPoint, int RandSeedV) : Floors(MaxFloors), WCr(4) {
    InsPDR.Position = InsertionPoint;
    InsPDR.Direction = Vec3(0, -1, 0) * DefSlabThickness;
    // The generator's own draws come from the engine's random numbers, not from this table.
    C3P3Rand::Init(RandSeedV);
}

void H3ouseCreator::DefineTemplates(float DefWallHt, float DefWallWidth, float DefWallThickness, float UVX1,
                                    float UVY1, float UVX2, float UVY2) {
    const float H = DefWallHt;
    const float W = DefWallWidth;
    DefaultWallWidth = W;
    DefaultWalHt = H;
    const Vec2 accent1{UVX1, UVY1};
    const Vec2 accent2{UVX2, UVY2};

    auto design = std::make_shared<D3esMeshTemplateCls>();
    design->SMVCs =
        std::vector<S3tretchableMVC>{E33DOPrimitiveCr::GlassFrame(accent1, accent2, GlassFrameWidth),
                                     E33DOPrimitiveCr::SquareWindowGlass()};
    DesTemplates = {design};

    // Indexes into CrSect: corners 1 and 2 are the two at height H.
    const std::int32_t top[] = {1, 2};
    W3allCreatorPassVariables door = UnitRecord(H, W, DefWallThickness);
    door.AddDoor(W * 0.5f, 0);
    WithAccents(door, accent1, accent2);
    WCr.SeTemplate(DoorUnit, door, top, 0);

    W3allCreatorPassVariables window = UnitRecord(H, W, DefWallThickness);
    window.AddWindow(W * 0.5f, 0);
    window.DMTForWindowFrame = design;
    WithAccents(window, accent1, accent2);
    WCr.SeTemplate(WindowUnit, window, top, 0);

    WCr.SeTemplate(RoofFollowingUnit, UnitRecord(H, W, DefWallThickness), top, 0);

    // Movable groups: the far end of the door and window units (to stretch the last unit of an
    // edge); the tops of both ends and the far end of the roof-following unit.
    for (const int slot : {DoorUnit, WindowUnit}) {
        W3allUnit& unit = *WCr.TemWU[static_cast<std::size_t>(slot)];
        // The slack of 0.01 keeps vertices at W in the group despite rounding: for W = 2 the limit
        // is 1.99.
        unit.MovableVerts = std::vector<VertexList>{VerticesWhere(
            *unit.WallVTU, [W](Vec3 v) { return Vec3::Magnitude(wallturns::Flattened(v)) > W - 0.01f; })};
    }
    W3allUnit& plain = *WCr.TemWU[RoofFollowingUnit];
    const V3ertTrisUVComb& mesh = *plain.WallVTU;
    // BuildInfills lists its moves in this order. The first and last groups overlap, so a far top
    // vertex belongs to both the height change and the lengthening.
    plain.MovableVerts = std::vector<VertexList>{
        VerticesWhere(mesh, [W, H](Vec3 v) { return v.x > W * 0.5f && v.y > H * 0.5f; }),
        VerticesWhere(mesh, [W, H](Vec3 v) { return v.x <= W * 0.5f && v.y > H * 0.5f; }),
        VerticesWhere(mesh, [W](Vec3 v) { return v.x > W * 0.5f; })};
}

void H3ouseCreator::AddFloors(int Level, std::span<const Vec3> EV, int NoOfSG,
                              std::span<const std::int32_t> SGs, Vec2 UVPoint, const P3assVarForFloor& PVF) {
    // The count grows on every call, even when Level replaces a storey, while CreateGOs visits
    // levels 0 to NoOfFloors - 1; so each level from 0 up has to be added exactly once.
    ++NoOfFloors;
    FloorCls floor;
    floor.EV.InsertEdgeWithSubGroups(EV, NoOfSG, SGs, UVPoint);
    floor.RoofPitchV3s = PVF.RoofPitchVerts;
    floor.RoofPitchHt = PVF.RoofPitchHt;
    Floors.at(static_cast<std::size_t>(Level)) = std::move(floor);
}

H3ouseCreator::FloorCls& H3ouseCreator::Floor(int level) {
    // Throws when the level is out of range or was never added.
    return Floors.at(static_cast<std::size_t>(level)).value();
}

// Adds the unit normals of the plan edges that rel lies on: none gives zero, one gives a unit
// vector, and a right-angled corner gives a sum such as (1, 0, 1). rel must be relative to the
// insertion point with y = 0, as the plan's x and y are laid onto x and z for the test.
Vec3 H3ouseCreator::EdgeNormalSum(const FloorCls& F, Vec3 rel) const {
    const std::vector<Vec3>& plan = F.EV.Edges;
    Vec3 sum = Vec3::Zero();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec3 a = plan[i];
        const Vec3 b = plan[(i + 1) % plan.size()];
        if (M3iscFunctions::PointLineCheck3dV2(rel, {a.x, 0.0f, a.y}, {b.x, 0.0f, b.y}, 0.00001, false)) {
            sum += F.OffsetDirFromFlLinks.at(i).normalized();
        }
    }
    return sum;
}

} // namespace tw

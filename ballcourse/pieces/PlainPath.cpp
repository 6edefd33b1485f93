/*
 * Builds straight sloped runs by drawing a side view with x forward and y up, then extruding it
 * across the track into a mesh. DefinePP sets the entry and exit poses, gets the floor from
 * PlainPlatform, which chains Floor and FloorSlab, and then stands up to two walls made from one
 * LowWall outline. LeftRightCovers extrudes an outline its caller supplies. DrawnRamp builds
 * nothing: Predefine stores two polylines, and SetPathPDRs measures whatever is stored at that
 * moment.
 */
#include "ballcourse/pieces/PlainPath.h"

#include "geometry/foundations/poses/AxisCls.h"

#include <memory>
#include <optional>

namespace tw {

namespace {

constexpr float SlopedSlabThickness = 0.04f;
constexpr float ProtrusionDepth = 0.04f;
constexpr float ProtrusionFoot = 0.03f;
constexpr float TrackUVUnit = 0.1f;
constexpr Vec3 WorldUp{0.0f, 1.0f, 0.0f};

// The Direction of originThickness carries a length too: it is the whole vector from one face to
// the other, so callers scale it by the wanted thickness.
Ref<SceneObject> ExtrudedObject(const char* name, std::span<const Vec3> outline,
                                const PosDir& originThickness, const std::string& material,
                                std::optional<std::string_view> physicsMaterial) {
    auto mesh =
        std::make_shared<Mesh>(MeshCreationScripts::ExtrudedMeshV2(outline, originThickness, TrackUVUnit));
    return MakeBuilderObject(name, std::move(mesh), material, physicsMaterial);
}

// Comparing i with size() instead of computing size() - 1 keeps an empty vector from wrapping to a
// huge count. Points (0,0,0), (3,0,4), (3,2,4) give 5 + 2 = 7.
float PolylineLength(const std::vector<Vec3>& points) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += Vec3::Distance(points[i - 1], points[i]);
    }
    return total;
}

} // namespace

// Normalised so that multiplying by a length measures along the slope. Slope 0.75 gives (0.8, 0.6,
// 0), so a run of 2 reaches 1.6 forward and 1.2 up.
Vec3 PlainPathOutlines::SlopeTangent(float Slope) {
    return Vec3(1.0f, Slope, 0.0f).normalized();
}

Vec3 PlainPathOutlines::SlopeNormal(float Slope) {
    return MiscFunctions::RotateV3AroundPointV3(SlopeTangent(Slope), Vec3::Zero(), {0.0f, 0.0f, 1.0f}, 90.0f)
        .normalized();
}

// Corners run entry top, exit top, exit bottom, entry bottom. Depth 2, PathLength 2 and slope
// -0.75 give (0, 2), (1.6, 0.8), (1.6, 0) and (0, 0). Over a flat bottom a downhill run must drop
// by less than Depth, or its exit edge sinks below y = 0.
std::vector<Vec3> PlainPathOutlines::Floor(float Depth, float PathLength, float Slope, bool HasProtrusion,
                                           bool SlopedBottom) {
    const Vec3 t = SlopeTangent(Slope);
    const Vec3 n = SlopeNormal(Slope);
    const Vec3 slab{0.0f, SlopedSlabThickness, 0.0f};
    const Vec3 p0{0.0f, Depth, 0.0f};
    const Vec3 p1 = p0 + PathLength * t;
    // With SlopedBottom the lower corners hang from the upper ones, so Depth only shifts the
    // outline. FloorSlab subtracts the same Depth again, and the finished slab does not depend on
    // the bottom level.
    const Vec3 p2 = SlopedBottom ? p1 - slab : Vec3(p1.x, 0.0f, 0.0f);
    const Vec3 p3 = SlopedBottom ? p0 - slab : Vec3::Zero();
    std::vector<Vec3> outline{p0, p1, p2, p3};
    if (HasProtrusion) {
        const Vec3 p4 = p0 - ProtrusionDepth * n;
        outline.push_back(p4);
        outline.push_back({0.0f, p4.y - ProtrusionFoot, 0.0f});
    }
    return outline;
}

std::vector<Vec3> PlainPathOutlines::LowWall(float LengthV, float Slope, float SideWallHt, bool VertSWall,
                                             bool VertEWall) {
    const Vec3 t = SlopeTangent(Slope);
    const Vec3 n = SlopeNormal(Slope);
    const Vec3 rise{0.0f, SideWallHt, 0.0f};
    const Vec3 w2 = LengthV * t;
    // A vertical edge measures SideWallHt straight up, a perpendicular one across the slope. At
    // slope 0.75 and height 0.1 the perpendicular corner is (-0.06, 0.08), while the vertical
    // corner (0, 0.1) stands only 0.08 off the slope, so mixing the two flags tilts the top edge
    // against the floor.
    const Vec3 w0 = VertSWall ? rise : SideWallHt * n;
    const Vec3 w1 = VertEWall ? w2 + rise : w2 + SideWallHt * n;
    return {w0, w1, w2, Vec3::Zero()};
}

Ref<SceneObject> PlainPathOutlines::WallObject(bool Right, std::span<const Vec3> Wall, Vec3 Entry, Vec3 s,
                                               float WidthV, float SideWallThickness) {
    // Both walls extrude towards +s, so the right one starts at its outer face and the left one at
    // its inner face. Width 0.2 and thickness 0.02 put them at -0.12 to -0.10 and 0.10 to 0.12
    // along s.
    const Vec3 origin = Right ? Entry - (WidthV / 2.0f + SideWallThickness) * s : Entry + (WidthV / 2.0f) * s;
    return ExtrudedObject(Right ? "SJRightCover" : "SJLeftCover", Wall, PosDir(origin, SideWallThickness * s),
                          "PathWallMat", std::nullopt);
}

Mesh PlainPathOutlines::FloorSlab(std::span<const Vec3> Outline, const PosDir& SPD, float WidthV,
                                  float Depth) {
    // The turn about WorldUp keeps any vertical part of the direction, so a sloping SPD would tilt
    // the slab sideways. That is why DefinePP zeroes y in floorStart.
    const Vec3 right =
        MiscFunctions::RotateV3AroundPointV3(SPD.Direction, Vec3::Zero(), WorldUp, 90.0f).normalized();
    // The slab starts at the right edge and is extruded across to the left edge.
    const Vec3 origin = SPD.Position + (WidthV / 2.0f) * right - Vec3(0.0f, Depth, 0.0f);
    return MeshCreationScripts::ExtrudedMeshV2(Outline, PosDir(origin, -WidthV * right), TrackUVUnit);
}

void PlainPath::DefinePP(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float LengthV,
                         bool VertSWall, bool VertEWall, float SideWallHt, float SideWallThickness,
                         bool WithLowWalls, bool HasProtrusion, bool HasRightSideWall, bool HasLeftSideWall,
                         const std::string& MaterialStr, bool SlopedBottom, const std::string& PhysicMatV) {
    // Flattening and normalising first makes SlopeV a rise per unit of horizontal run. A purely
    // vertical SPDV direction leaves no heading to use.
    const Vec3 heading = Vec3(SPDV.Direction.x, 0.0f, SPDV.Direction.z).normalized();
    const Vec3 d = (heading + Vec3(0.0f, SlopeV, 0.0f)).normalized();
    // Both poses are new and carry no Up: the next unit may adopt the exit object itself.
    InPDR = MakePosDirRot();
    InPDR->Position = SPDV.Position;
    InPDR->Direction = d;
    OutPDR = MakePosDirRot();
    OutPDR->Position = SPDV.Position + LengthV * d;
    OutPDR->Direction = d;
    // On a slope the cross product is shorter than 1, so it is normalised before WallObject
    // multiplies it by widths.
    const Vec3 s = Vec3::Cross(d, WorldUp).normalized();

    const PosDir floorStart(SPDV.Position, {SPDV.Direction.x, 0.0f, SPDV.Direction.z});
    auto floor = std::make_shared<Mesh>(
        PlainPlatform(floorStart, WidthV, BottomLevel, LengthV, SlopeV, HasProtrusion, SlopedBottom));
    std::optional<std::string_view> physics;
    if (PhysicMatV != "default") {
        physics = PhysicMatV;
    }
    BaseGO = MakeBuilderObject("SlopedJumpBase", std::move(floor), MaterialStr, physics);
    // Returning here leaves both wall references as they were.
    if (!WithLowWalls) {
        return;
    }

    const std::vector<Vec3> wall =
        PlainPathOutlines::LowWall(LengthV, SlopeV, SideWallHt, VertSWall, VertEWall);
    if (HasRightSideWall) {
        RSideWallGO = PlainPathOutlines::WallObject(true, wall, SPDV.Position, s, WidthV, SideWallThickness);
    }
    if (HasLeftSideWall) {
        LSideWallGO = PlainPathOutlines::WallObject(false, wall, SPDV.Position, s, WidthV, SideWallThickness);
    }
}

Mesh PlainPath::PlainPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float PathLength,
                              float Slope, bool HasProtrusion, bool SlopedBottom) {
    // Entry height 3 over level 1 gives depth 2: the outline's entry corner sits at y = 2 and
    // FloorSlab lowers its origin to 1, which brings the corner back to 3.
    const float depth = SPD.Position.y - BottomLevel;
    const std::vector<Vec3> outline =
        PlainPathOutlines::Floor(depth, PathLength, Slope, HasProtrusion, SlopedBottom);
    return PlainPathOutlines::FloorSlab(outline, SPD, WidthV, depth);
}

void PlainPath::DeleteGOs() {
    SingleObsCls::DeleteGOs();
    DestroyIfSet(BaseGO);
    DestroyIfSet(LSideWallGO);
    DestroyIfSet(RSideWallGO);
}

void LeftRightCovers::Define(const std::vector<Vec3>& V3Arr, const PosDir& PDV, float WidthClearance,
                             float WallThickness) {
    AxisCls frame;
    // Dropping y keeps the panels upright and their bases level even when PDV slopes.
    frame.Define({PDV.Direction.x, 0.0f, PDV.Direction.z});
    const Vec3 thickness = WallThickness * frame.ZZ;
    const std::string material = "Clear Plastic";
    const Vec3 rightOrigin = PDV.Position - (WidthClearance / 2.0f + WallThickness) * frame.ZZ;
    RCover = ExtrudedObject("RCover", V3Arr, PosDir(rightOrigin, thickness), material, std::nullopt);
    const Vec3 leftOrigin = PDV.Position + (WidthClearance / 2.0f) * frame.ZZ;
    LCover = ExtrudedObject("LCover", V3Arr, PosDir(leftOrigin, thickness), material, std::nullopt);
}

void LeftRightCovers::DeleteGOs() {
    SingleObsCls::DeleteGOs();
    DestroyIfSet(LCover);
    DestroyIfSet(RCover);
}

void DrawnRamp::Predefine(std::vector<Vec3> RV3A, std::vector<Vec3> LV3A, PosDirRotRef RightStarPDR,
                          PosDirRotRef RightEndPDR, PosDirRotRef LeftStarPDR, PosDirRotRef LeftEndPDR) {
    R2dV3 = std::move(RV3A);
    L2dV3 = std::move(LV3A);
    RSPDR = std::move(RightStarPDR);
    REPDR = std::move(RightEndPDR);
    LSPDR = std::move(LeftStarPDR);
    LEPDR = std::move(LeftEndPDR);
    Length2dPerTurn = 0.05f;
}

// Run it again after a new Predefine, which replaces the polylines but leaves both totals
// unchanged.
void DrawnRamp::SetPathPDRs() {
    TotalR2dLength = PolylineLength(R2dV3);
    TotalL2dLength = PolylineLength(L2dV3);
}

} // namespace tw

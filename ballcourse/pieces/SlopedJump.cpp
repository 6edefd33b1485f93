/*
 * Builds a sloped track with a groove across it that holds a bumper, which throws the ball off at
 * right angles to the slope. DefineSJ derives the slope's direction, side and normal once, then
 * uses them for the floor, the bumper, its fixed collider, its animated part and the optional low
 * walls, so that all agree. TurnOntoSlope gives the three bumper objects the same orientation. The
 * outline and slab functions shape the floor, and a separate function makes a pyramid mesh.
 */
#include "ballcourse/pieces/SlopedJump.h"

#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/physics/Collider.h"
#include "geometry/foundations/maths/Angles.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <cmath>
#include <memory>
#include <optional>

namespace tw {

namespace {

constexpr float GrooveDepthUsed = 0.04f;
constexpr float SlabThicknessUsed = 0.09f;
constexpr float LipDepth = 0.04f;
constexpr float LipFoot = 0.03f;
constexpr float FixedColliderDepth = 0.05f;
constexpr float NoTiltSlope = 0.00001f;
constexpr float UVUnit = 0.1f;

// Turns the object about a world axis through its own position by radians.
void TurnAbout(SceneObject& object, Vec3 axis, float radians) {
    // Multiplying from the left applies the turn in world axes, after any rotation the object
    // already has.
    object.SetRotation(Quat::AngleAxis(AngleRules::ToDegrees(radians), axis) * object.rotation());
}

} // namespace

// The side outline in order: along the top and through the groove, down the far end, back
// underneath, then up past a small lip at the start. With slope 0, Depth 1, SLength 0.3,
// GrooveLength 0.2 and GrooveDepth 0.04, the top runs at 1 to x 0.3, at 0.96 to x 0.5, then at 1
// again. Lengths are measured along the slope.
std::vector<Vec3> SlopedJump::GroovedOutline(float Depth, float GrooveLength, float GrooveDepth, float Slope,
                                             float SLength, float ELength, bool SlopedBottom,
                                             float PathYThickness) {
    const Vec3 t = PlainPathOutlines::SlopeTangent(Slope);
    const Vec3 n = PlainPathOutlines::SlopeNormal(Slope);
    const Vec3 p0{0.0f, Depth, 0.0f};
    const Vec3 p1 = p0 + SLength * t;
    const Vec3 p2 = p1 - GrooveDepth * n;
    const Vec3 p3 = p2 + GrooveLength * t;
    const Vec3 p4 = p3 + GrooveDepth * n;
    const Vec3 p5 = p4 + ELength * t;
    AxisCls frame;
    frame.Define(t);
    const Vec3 under = PathYThickness * frame.YY;
    // A sloped bottom runs parallel to the top at PathYThickness; a flat one lies at height 0, and
    // PathYThickness is then unused.
    const Vec3 p6 = SlopedBottom ? p5 - under : Vec3(p5.x, 0.0f, 0.0f);
    const Vec3 p7 = SlopedBottom ? p0 - under : Vec3::Zero();
    const Vec3 p9 = p0 - LipDepth * n;
    // Kept at x 0 while the lip point follows the slope's normal, so the face below the lip stays
    // upright.
    const Vec3 p8{0.0f, p9.y - LipFoot, 0.0f};
    return {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9};
}

Mesh SlopedJump::GroovedPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                                 float GrooveDepth, float Slope, float SLength, float ELength,
                                 bool SlopedBottom, float PathYThickness) {
    return GroovedSlab(SPD, WidthV, BottomLevel, GrooveLength, GrooveDepth, Slope, SLength, ELength,
                       SlopedBottom, PathYThickness);
}

Mesh GroovedSlab(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength, float GrooveDepth,
                 float Slope, float SLength, float ELength, bool SlopedBottom, float PathYThickness) {
    // The outline's height 0 is BottomLevel, so a flat underside comes to rest there.
    const float depth = SPD.Position.y - BottomLevel;
    const std::vector<Vec3> outline = SlopedJump::GroovedOutline(
        depth, GrooveLength, GrooveDepth, Slope, SLength, ELength, SlopedBottom, PathYThickness);
    // Made exactly as the plain path's floor.
    return PlainPathOutlines::FloorSlab(outline, SPD, WidthV, depth);
}

// Turns an object modelled along +x in two steps, first level onto h and then up or down onto d.
// One direct turn from +x to d would also roll it, and its width would no longer lie level.
void SlopedJump::TurnOntoSlope(SceneObject& object, Vec3 h, Vec3 d, float SlopeV) const {
    const Vec3 right{1.0f, 0.0f, 0.0f};
    TurnAbout(object, Vec3::Cross(right, h), MF.FindAngle(Vec3::Zero(), right, h, 0.0001f));
    // Without a slope h and d coincide and their cross product gives no usable axis.
    if (std::fabs(SlopeV) > NoTiltSlope) {
        TurnAbout(object, Vec3::Cross(h, d), MF.FindAngle(Vec3::Zero(), h, d, 0.0001f));
    }
}

void SlopedJump::DefineSJ(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float LengthV,
                          bool VertSWall, bool VertEWall, float SideWallHt, float SideWallThickness,
                          float SLength, float ELength, bool WithLowWalls, float BForceV, bool IsSlopedBottom,
                          const std::string& MaterialStr) {
    // The direction needs a horizontal part; its own tilt is dropped, and SlopeV alone sets the
    // slope.
    const Vec3 h = Vec3(SPDV.Direction.x, 0.0f, SPDV.Direction.z).normalized();
    const Vec3 d = (h + Vec3(0.0f, SlopeV, 0.0f)).normalized();
    const float total = SLength + LengthV + ELength;
    InPDR = MakePosDirRot();
    InPDR->Position = SPDV.Position;
    InPDR->Direction = d;
    OutPDR = MakePosDirRot();
    // total is measured along the slope: with SlopeV 0.75 and total 1, the exit lies 0.8 ahead and
    // 0.6 up.
    OutPDR->Position = SPDV.Position + total * d;
    OutPDR->Direction = d;
    const Vec3 s = Vec3::Cross(d, Vec3::Up()).normalized();
    // Square to the slope and pointing upward whether the track climbs or falls.
    const Vec3 n = Vec3::Cross(s, d).normalized();

    auto floor = std::make_shared<Mesh>(GroovedPlatform(
        PosDir(SPDV.Position, {SPDV.Direction.x, 0.0f, SPDV.Direction.z}), WidthV, BottomLevel, LengthV,
        GrooveDepthUsed, SlopeV, SLength, ELength, IsSlopedBottom, SlabThicknessUsed));
    BaseGO =
        MakeBuilderObject("SlopedJumpBase", std::move(floor), MaterialStr, "Small Bounce Normal Friction");

    // The bumper is left where it was made: its behaviour moves it to OrigPos at its first step.
    const Vec3 centre = SPDV.Position + (SLength + LengthV / 2.0f) * d;
    BumperGO = PSF.CreateBumperVersion2(LengthV, WidthV, BumperForAnimation, "-");
    BScr = BumperGO->GetComponent<BumperScr>();
    BScr->OrigPos = centre;
    TurnOntoSlope(*BumperGO, h, d, SlopeV);
    // Along the slope's normal, so on a climbing track the kick also pushes the ball backward.
    BScr->BumperForce = BForceV * n;
    BScr->IsControlable = true;

    const float half = LengthV / 2.0f;
    // Centred on the origin with its top at 0, so that placing it at centre puts the top flush
    // with the track. At 0.05 deep it reaches 0.01 below the groove's floor.
    const std::vector<Vec3> slab{
        {-half, 0, 0}, {half, 0, 0}, {half, -FixedColliderDepth, 0}, {-half, -FixedColliderDepth, 0}};
    BumperNonMovableVollider = SceneObject::Create("BumperNonMovableVollider");
    BumperNonMovableVollider->AddComponent<MeshFilter>(std::make_shared<Mesh>(
        MCS.ExtrudedMeshV2(slab, PosDir({0.0f, 0.0f, -WidthV / 2.0f}, {0.0f, 0.0f, WidthV}), UVUnit)));
    BumperNonMovableVollider->AddComponent<MeshCollider>();
    BumperNonMovableVollider->SetPosition(centre);
    TurnOntoSlope(*BumperNonMovableVollider, h, d, SlopeV);

    BumperForAnimation->SetPosition(centre);
    TurnOntoSlope(*BumperForAnimation, h, d, SlopeV);
    Ref<BumperAnimation> stroke = BumperForAnimation->GetComponent<BumperAnimation>();
    // The animated part strokes from the same centre and along the same normal as the force, so
    // what is seen matches the kick.
    stroke->OrigPosition = centre;
    stroke->MovementDir = n;

    // Leaves both wall fields empty, which DeleteGOs allows for.
    if (!WithLowWalls) {
        return;
    }
    const std::vector<Vec3> wall =
        PlainPathOutlines::LowWall(total, SlopeV, SideWallHt, VertSWall, VertEWall);
    RSideWallGO = PlainPathOutlines::WallObject(true, wall, SPDV.Position, s, WidthV, SideWallThickness);
    LSideWallGO = PlainPathOutlines::WallObject(false, wall, SPDV.Position, s, WidthV, SideWallThickness);
}

void SlopedJump::DeleteGOs() {
    // The moving bumper and its animated part are not destroyed here directly; the call goes to
    // the bumper's behaviour, and the rest is removed below.
    if (BScr) {
        BScr->DeleteGOs();
    }
    DestroyIfSet(BaseGO);
    DestroyIfSet(BumperNonMovableVollider);
    DestroyIfSet(LSideWallGO);
    DestroyIfSet(RSideWallGO);
}

Mesh SlopedJump::CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) const {
    return CornerPyramid(BaseCenter, NoOfSides, RadiusV, HeightV);
}

// NoOfSides must be at least 3, as the array sizes and the base fan depend on it. With 4 sides
// there are 16 vertices and 18 indices: four side triangles and two for the base.
Mesh CornerPyramid(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) {
    const auto n = static_cast<std::uint32_t>(NoOfSides);
    const float step = 6.2831855f / static_cast<float>(NoOfSides);
    std::vector<Vec3> base;
    for (std::uint32_t k = 0; k < n; ++k) {
        // Starting at 45 degrees sets a four-sided base square to the x and z axes; with RadiusV 1
        // its corners lie at about 0.707 on each.
        const float phi = 0.7853982f + step * static_cast<float>(k);
        base.push_back(
            {BaseCenter.x + RadiusV * std::sin(phi), BaseCenter.y, BaseCenter.z + RadiusV * std::cos(phi)});
    }
    const Vec3 apex{BaseCenter.x, BaseCenter.y + HeightV, BaseCenter.z};
    std::vector<Vec3> vertices(4 * n);
    std::vector<std::uint32_t> triangles(6 * n - 6);
    for (std::uint32_t i = 0; i < n; ++i) {
        // Each side gets its own three vertices, and the base its own set, so the recalculated
        // normals are not blended across the edges.
        vertices[3 * i] = base[i];
        vertices[3 * i + 1] = base[(i + 1) % n];
        vertices[3 * i + 2] = apex;
        triangles[3 * i] = 3 * i;
        triangles[3 * i + 1] = 3 * i + 1;
        triangles[3 * i + 2] = 3 * i + 2;
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        vertices[3 * n + k] = base[k];
    }
    for (std::uint32_t k = 2; k < n; ++k) {
        // The base fan follows the 3n side indices. It runs from corner 0 with k before k - 1, the
        // reverse of the sides' order, so that it faces down.
        const std::uint32_t at = 3 * n + 3 * (k - 2);
        triangles[at] = 3 * n;
        triangles[at + 1] = 3 * n + k;
        triangles[at + 2] = 3 * n + k - 1;
    }
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace tw

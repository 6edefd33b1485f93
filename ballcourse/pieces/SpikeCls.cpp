/*
 * Builds a spike trap around one frame: the grille centre C, the axes G along and S across, and
 * the normal N. DefineSpike derives that frame from the entry pose and slope, records the entry
 * and exit poses, then creates the scene objects that DeleteGOs later destroys. Another trap can
 * be chained on by starting it at OutPDR. The mesh functions return geometry and create no scene
 * objects. SimpleSpike wraps one fixed setup, while SpikeArray makes a separate row between two
 * points without using DefineSpike.
 */
#include "ballcourse/pieces/SpikeCls.h"

#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/MainBallDetectorScript.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Quat.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/mesh/MeshCombine.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tw {

namespace {

constexpr float SpikeHeight = 0.1f;
constexpr float SpikeStroke = 0.05f;
constexpr float SpikeBoxShare = 0.8f;
// Serves as both the box's height and its centre's height, so the box spans 0.025 to 0.075 above
// the spikes' base. With a grille 0.04 thick, it reaches 0.035 above the track.
constexpr float SpikeBoxHeight = 0.05f;
constexpr float DetectorDiameter = 0.15f;
// Half the diameter, so the sphere just touches the grille's top at C.
constexpr float DetectorLift = 0.075f;

// Appends a quad, wound so that it faces along outward.
void Quad(std::vector<std::uint32_t>& triangles, const std::vector<Vec3>& v, std::array<std::uint32_t, 4> q,
          Vec3 outward) {
    // Testing the first triangle is enough for a flat quad. The corners must run around its edge,
    // in either direction, because both triangles share the diagonal from q[0] to q[2].
    const Vec3 n = Vec3::Cross(v[q[1]] - v[q[0]], v[q[2]] - v[q[0]]);
    if (Vec3::Dot(n, outward) > 0.0f) {
        triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    } else {
        triangles.insert(triangles.end(), {q[0], q[2], q[1], q[0], q[3], q[2]});
    }
}

} // namespace

Mesh SpikeCls::GrilleMesh(Vec3 C, Vec3 G, Vec3 S, Vec3 N, float W, float Depth) {
    std::array<float, 6> f{};
    // Bar, hole, bar, hole, bar. The running sums are 0, 1/9, 4/9, 5/9, 8/9 and 1, the six grid
    // lines used in both directions.
    const std::array<float, 5> steps{1.0f / 9.0f, 1.0f / 3.0f, 1.0f / 9.0f, 1.0f / 3.0f, 1.0f / 9.0f};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        f[i + 1] = f[i] + steps[i];
    }
    // Index i runs along G and j along S. Subtracting 0.5 centres the plate on C, so top(0, 0)
    // lies W/2 back on both axes. Faces and walls both take their points from here, so their edges
    // meet exactly.
    const auto top = [&](int i, int j) {
        return C + W * (f[i] - 0.5f) * G + W * (f[j] - 0.5f) * S;
    };
    const auto bottom = [&](int i, int j) {
        return top(i, j) - Depth * N;
    };

    // The top face: three bars across and six pieces between them, on shared vertices.
    struct Cell {
        int i0, i1, j0, j1;
    };
    // Grid cells 1-2 and 3-4 are left out where they cross in both directions, which opens the
    // four holes.
    const std::array<Cell, 9> faces{{{0, 1, 0, 5},
                                     {2, 3, 0, 5},
                                     {4, 5, 0, 5},
                                     {1, 2, 0, 1},
                                     {1, 2, 2, 3},
                                     {1, 2, 4, 5},
                                     {3, 4, 0, 1},
                                     {3, 4, 2, 3},
                                     {3, 4, 4, 5}}};
    // Maps a grid point to its place in used, with -1 for not met yet. Of the 36 points 28 get a
    // vertex; the other eight lie on the two outer edges across the track, where the full-width
    // bars have no corner.
    std::array<std::array<int, 6>, 6> index{};
    for (auto& row : index) {
        row.fill(-1);
    }
    std::vector<std::pair<int, int>> used;
    for (const Cell& c : faces) {
        for (const auto& [i, j] : {std::pair{c.i0, c.j0}, {c.i1, c.j0}, {c.i1, c.j1}, {c.i0, c.j1}}) {
            if (index[i][j] < 0) {
                index[i][j] = static_cast<int>(used.size());
                used.emplace_back(i, j);
            }
        }
    }
    std::vector<Vec3> vertices;
    for (const auto& [i, j] : used) {
        vertices.push_back(top(i, j));
    }
    // Must follow the same order as the top loop, so that adding shared to a top vertex's number
    // gives the one straight below it.
    for (const auto& [i, j] : used) {
        vertices.push_back(bottom(i, j));
    }
    const auto shared = static_cast<std::uint32_t>(used.size());
    std::vector<std::uint32_t> triangles;
    for (const std::uint32_t layer : {0u, shared}) {
        const Vec3 outward = layer == 0 ? N : -N;
        for (const Cell& c : faces) {
            const auto at = [&](int i, int j) {
                return layer + static_cast<std::uint32_t>(index[i][j]);
            };
            Quad(triangles, vertices, {at(c.i0, c.j0), at(c.i1, c.j0), at(c.i1, c.j1), at(c.i0, c.j1)},
                 outward);
        }
    }
    // A wall between two grid points, from the top down, with vertices of its own.
    const auto wall = [&](int ia, int ja, int ib, int jb, Vec3 outward) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Faces and walls share no vertices, so recalculating the normals cannot blend them and
        // the edges stay sharp. The 20 walls add 80 vertices to the 56 of the two faces.
        vertices.insert(vertices.end(), {top(ia, ja), top(ib, jb), bottom(ib, jb), bottom(ia, ja)});
        Quad(triangles, vertices, {first, first + 1, first + 2, first + 3}, outward);
    };
    for (const auto& [i0, i1] : {std::pair{1, 2}, {3, 4}}) {
        for (const auto& [j0, j1] : {std::pair{1, 2}, {3, 4}}) {
            // Hole walls face into the hole.
            wall(i0, j0, i0, j1, G);
            wall(i1, j0, i1, j1, -G);
            wall(i0, j0, i1, j0, S);
            wall(i0, j1, i1, j1, -S);
        }
    }
    wall(0, 0, 0, 5, -G);
    wall(5, 0, 5, 5, G);
    wall(0, 0, 5, 0, -S);
    wall(0, 5, 5, 5, S);
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    // Tangents are built on the normals, so this has to come after them.
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

// With four sides the first corner at 45 degrees gives a square base with edges parallel to x and
// z, which lines up with the grille's holes.
Mesh SpikeCls::CrMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) const {
    return CornerPyramid(BaseCenter, NoOfSides, RadiusV, HeightV);
}

// The underside is flat at BottomLevel, so the thickness passed as 0 plays no part.
Mesh SpikeCls::GroovedPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                               float GrooveDepth, float Slope, float SLength, float ELength) const {
    return GroovedSlab(SPD, WidthV, BottomLevel, GrooveLength, GrooveDepth, Slope, SLength, ELength, false,
                       0.0f);
}

// Given the grille's thickness as GrooveDepth, the block ends where the plate begins: an entry at
// y = 1 puts its top at 0.96, and the grille fills the last 0.04.
Mesh SpikeCls::PlainPlatform(const PosDir& SPD, float WidthV, float BottomLevel, float GrooveLength,
                             float GrooveDepth, float Slope) {
    // The plain path's floor from an entry GrooveDepth lower is this block.
    const PosDir lowered(SPD.Position - Vec3(0.0f, GrooveDepth, 0.0f), SPD.Direction);
    return PlainPath().PlainPlatform(lowered, WidthV, BottomLevel, GrooveLength, Slope, false, false);
}

void SpikeCls::DefineSpike(const PosDir& SPDV, float BottomLevel, float SlopeV, float WidthV, float OutTime,
                           float InTime, int BaseType, bool VertSWall, bool VertEWall, float SideWallHt,
                           float SideWallThickness, float SLength, float ELength, bool WithLowWalls,
                           int ControlModeV, float SpikeOutTimeDelay, bool IsMoving) {
    const bool grooved = static_cast<SpikeBaseType>(BaseType) == SpikeBaseType::Grooved;
    const float W = WidthV;
    // The heading needs a horizontal part, since a vertical one leaves nothing to normalize.
    // SlopeV is a tangent, so it can be added straight to this unit vector.
    const Vec3 F = Vec3(SPDV.Direction.x, 0.0f, SPDV.Direction.z).normalized();
    const Vec3 D = (F + Vec3(0.0f, SlopeV, 0.0f)).normalized();
    SpikeControlMode = ControlModeV;
    InPDR = MakePosDirRot();
    InPDR->Position = SPDV.Position;
    InPDR->Direction = D;
    OutPDR = MakePosDirRot();
    OutPDR->Direction = D;
    // A grooved trap with W = 0.15 and 0.01 at each end moves the exit 0.17 along the slope; a
    // plain one moves it by W alone.
    OutPDR->Position = SPDV.Position + (grooved ? W + SLength + ELength : W) * D;
    // The plain base carries a level grille, while the grooved one tilts it with the slope.
    const Vec3 G = grooved ? D : Vec3(D.x, 0.0f, D.z);
    const Vec3 S = Vec3::Cross(G, Vec3::Up()).normalized();
    const Vec3 N = Vec3::Cross(S, G).normalized();
    const Vec3 C = SPDV.Position + ((grooved ? SLength : 0.0f) + W / 2.0f) * G;
    Resources& resources = World::Current().resources();

    GrillGO = MakeBuilderObject("Mesh3", std::make_shared<Mesh>(GrilleMesh(C, G, S, N, W, DepthOfGrills)),
                                "Grills", std::nullopt);
    // The hull closes the four holes for collisions, so a ball rolls across them and meets the
    // spikes' box instead of dropping through.
    GrillGO->GetComponent<MeshCollider>()->SetConvex(true);

    // The hole's half diagonal enlarged by 1.3. For W = 0.15 that is about 0.046, a square base of
    // 0.065 under a hole of 0.05.
    const float radius = 1.3f * std::sqrt(2.0f * std::pow((1.0f / 3.0f) * W / 2.0f, 2.0f));
    // The distance from the plate's centre to a hole's centre: a hole runs from 1/9 to 4/9, its
    // middle is 5/18, and that is 2/9 short of 1/2.
    const float offset = 2.0f * W / 9.0f;
    std::vector<Mesh> spikes;
    for (const auto& [x, z] :
         {std::pair{-offset, -offset}, {offset, -offset}, {-offset, offset}, {offset, offset}}) {
        spikes.push_back(CrMPyramidEdgy({x, 0.0f, z}, 4, radius, SpikeHeight));
    }
    SpikesGO = SceneObject::Create("SpikeGO" + GameTimeText());
    SpikesGO->AddComponent<MeshFilter>(std::make_shared<Mesh>(CombineParts(std::span<const Mesh>(spikes))));
    SpikesGO->AddComponent<MeshRenderer>()->SetSharedMaterial(resources.Load<Material>("Materials/SpikeMat"));
    if (IsMoving) {
        SpikeMovScrRef = SpikesGO->AddComponent<SpikeMovementScr>();
        SpikeMovScrRef->OutDelayTime = SpikeOutTimeDelay;
    }
    Ref<BoxCollider> box = SpikesGO->AddComponent<BoxCollider>();
    if (IsMoving) {
        Ref<Rigidbody> body = SpikesGO->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // Kinematic and without gravity, so physics neither drops nor pushes the spikes and their
        // motion is left to the behaviour.
        body->SetIsKinematic(true);
    }
    SpikesGO->SetPositionAndRotation(C - DepthOfGrills * N, Quat::LookRotation(G, Vec3::Up()));
    if (IsMoving) {
        // Has to follow the placement above, because it hands over the object's current position
        // as the starting point of the stroke.
        SpikeMovScrRef->SetVar(SpikesGO->position(), N, SpikeStroke, ControlModeV, OutTime, InTime);
    }
    SpikesGO->SetLayer(BallCourseLayers::Deadly);
    // One box covers all four spikes. Its half width of 0.4 W reaches just past the holes' outer
    // edges at 7/18 W, about 0.389 W.
    box->SetSize({SpikeBoxShare * W, SpikeBoxHeight, SpikeBoxShare * W});
    box->SetCenter({0.0f, SpikeBoxHeight, 0.0f});

    // The heading is flattened because the slope goes to the base separately as SlopeV.
    const PosDir level(SPDV.Position, {SPDV.Direction.x, 0.0f, SPDV.Direction.z});
    Mesh base = grooved ? GroovedPlatform(level, W, BottomLevel, W, DepthOfGrills, SlopeV, SLength, ELength)
                        : PlainPlatform(level, W, BottomLevel, W, DepthOfGrills, SlopeV);
    BaseGO = MakeBuilderObject("SpikeBase", std::make_shared<Mesh>(std::move(base)), "Beige", std::nullopt);

    if (ControlModeV == SpikeMovementScr::BallTriggered) {
        MainBallDetector = HiddenStandardShape("Sphere", PrimitiveType::Sphere, true);
        MainBallDetector->SetLocalScale({DetectorDiameter, DetectorDiameter, DetectorDiameter});
        MainBallDetector->SetPosition(C + DetectorLift * N);
        MainBallDetector->SetLayer(BallCourseLayers::Deadly);
        Ref<MainBallDetectorScript> detector = MainBallDetector->AddComponent<MainBallDetectorScript>();
        // Still spikes have no behaviour to link, though the detector is created for them too.
        if (SpikeMovScrRef) {
            SpikeMovScrRef->MBDetectorScrRef = detector;
        }
    }

    // A plain base gets no walls whatever WithLowWalls says. The wall length matches the whole
    // grooved floor, lead-in and run-out included.
    if (grooved && WithLowWalls) {
        const std::vector<Vec3> wall =
            PlainPathOutlines::LowWall(SLength + ELength + W, SlopeV, SideWallHt, VertSWall, VertEWall);
        RSideWallGO = PlainPathOutlines::WallObject(true, wall, SPDV.Position, S, W, SideWallThickness);
        LSideWallGO = PlainPathOutlines::WallObject(false, wall, SPDV.Position, S, W, SideWallThickness);
    }
}

// The walls and the detector exist only for some arguments. The behaviour needs no entry of its
// own because it is a component of SpikesGO.
void SpikeCls::DeleteGOs() {
    DestroyIfSet(GrillGO);
    DestroyIfSet(SpikesGO);
    DestroyIfSet(BaseGO);
    DestroyIfSet(LSideWallGO);
    DestroyIfSet(RSideWallGO);
    DestroyIfSet(MainBallDetector);
}

void SimpleSpike::Define(const PosDirRot& PDRV) {
    const PosDir entry(PDRV.Position, {PDRV.Direction.x, 0.0f, PDRV.Direction.z});
    Spike0 = std::make_shared<SpikeCls>();
    // With IsMoving false no behaviour is attached, so the times and the delay have no effect. The
    // block reaches 0.2 below the entry.
    Spike0->DefineSpike(entry, PDRV.Position.y - 0.2f, 0.0f, 0.15f, 5.0f, 0.0f,
                        static_cast<int>(SpikeBaseType::Plain), true, true, 0.08f, 0.04f, 0.02f, 0.02f, false,
                        SpikeMovementScr::Timed, 3.0f, false);
}

void SpikeArray::CreateSA(Vec3 SPt, Vec3 EPt, float Width, Vec2 UV, Vec2 UV2, std::shared_ptr<Material> MatV,
                          std::int32_t NoOfSides, float RadiusV, float HeightV) {
    const auto row = std::make_shared<Mesh>(
        M3eshCreationScripts::CrArrOfPyramidEdgy(SPt, EPt, Width, UV, UV2, NoOfSides, RadiusV, HeightV)
            .CrMesh());
    GO = SceneObject::Create("MeshExtrudedPath");
    GO->SetLocalScale(Vec3::One());
    GO->AddComponent<MeshFilter>(row);
    GO->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(MatV));
    // The hull also fills the gaps between the pyramids, so touching the space between two tips is
    // deadly as well.
    GO->AddComponent<MeshCollider>()->SetConvex(true);
    GO->SetLayer(BallCourseLayers::Deadly);
}

void SpikesSObstacleScr::SetSpikeObstacleStandardV(const PosDir& /*InPDRV*/, float /*BottomLevel*/,
                                                   float /*Width*/, float /*Slope*/) {}

void FixedCatcher::DefineFC(const PosDir& /*SPD*/) {}

} // namespace tw

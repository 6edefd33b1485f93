// The maze's decorations: columns and curved walls at corners, and railings along straight
// stretches. Every piece is a copy of a template made once per step, turned and moved.

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/generation/MazePieces.h"

#include <numbers>

namespace tw {

namespace {
using Catalogue = PrimitiveCatalogue<PolySecondVariant>;

constexpr int VertexRoomPerNode = 200;
constexpr int ColumnSides = 4;
const Vec2 ColumnUV{0.1f, 0.4f};
constexpr float WallHt = 0.5f;
constexpr float WallWidth = 0.2f;
const Vec2 WallUV{0.9f, 0.1f};
const Vec2 WallAccentUV{0.2f, 0.9f};
// Columns stand this far above the path.
constexpr float ColumnAbovePath = 0.5f;
constexpr float RailingAngleTolerance = 1e-4f;
// Railings keep clear of the squares' edges along the run and stand outside the path's edge.
constexpr float RailingGap = 0.05f;
constexpr float RailingOutside = 0.01f;
// RailingGap comes off at both ends, 2 x 0.05 = 0.1, so the two values have to change together.
constexpr float RailingShort = 0.1f;
constexpr int RailingCrawlLimit = 1000;

// Corners of a node's square, 0 (+x, +z), 1 (+x, -z), 2 (-x, -z), 3 (-x, +z), as unit signs.
constexpr std::array<std::array<float, 2>, 4> CornerSign{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
// The two sides around each corner.
constexpr std::array<std::array<int, 2>, 4> CornerSides{{{0, 2}, {0, 3}, {1, 3}, {1, 2}}};
} // namespace

// Makes one scene object of all the pieces a step has collected, so they share one mesh and one
// material.
void MazeCreatorCls::CreateDecorationObject(const VertTrisUVComb& pieces, bool WithCollider,
                                            const std::shared_ptr<Material>& material) const {
    Ref<SceneObject> object = SceneObject::Create("Mesh3");
    object->SetLocalScale(Vec3::One());
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(pieces.CrMesh()));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    if (WithCollider) {
        // Added after the mesh, so it takes the object's mesh.
        object->AddComponent<MeshCollider>();
    }
}

// For each node, the links and the height changes mark corners. A marked corner gets a column; an
// unmarked one whose two sides are both closed may get a curved wall.
void MazeCreatorCls::DrawColumns() {
    // DrawGrills derives its bars from these three fields, for example a height of 1.3 - 0.5 =
    // 0.8, so this step has to run first for the two to match.
    ColHt = 1.3f;
    TopR = 0.4f;
    BotR = 0.2f;
    const float D = HalfWidth();
    VertTrisUVComb pieces(static_cast<std::int32_t>(MNC->NoOfItems) * VertexRoomPerNode);
    const MeshVariblesCls column =
        RecordOfMesh(Catalogue::EccentricPolyQ1CWV2(ColumnSides, TopR, BotR, ColHt, ColumnUV)
                         .CreateSingleMeshV2(1.0f, 0.1f, 0.4f));
    const MeshVariblesCls wall =
        RecordOfPiece(Catalogue::CurvedWall1(WallHt, PathWidth, WallWidth, WallUV, WallAccentUV));
    std::array<MeshVariblesCls, 4> columns;
    std::array<MeshVariblesCls, 4> walls;
    // Each quarter turn takes a piece from one corner of CornerSign to the next, (+x, +z) to (+x,
    // -z) and so on, so the node loop only has to move it.
    for (std::size_t k = 0; k < 4; ++k) {
        columns[k] = column.GetModifiedMeshV(Vec3{}, 0.0f, 0.0f, 90.0f * static_cast<float>(k));
        walls[k] = wall.GetModifiedMeshV(Vec3{}, 0.0f, 0.0f, 90.0f * static_cast<float>(k));
    }

    // Turn rules: two perpendicular sides, the corner between them, and the wall ends marked when
    // the side named is absent: {sideA, sideB, corner, (absent side, corner), (absent side, corner)}.
    struct TurnRule {
        int a, b, corner, absent1, corner1, absent2, corner2;
    };
    // With links on sides 0 and 2 alone, the first rule marks corner 0 between them, corner 1
    // because side 1 is absent and corner 3 because side 3 is absent. Corner 2 stays unmarked and
    // gets the curved wall.
    constexpr std::array<TurnRule, 4> turnRules{
        {{0, 2, 0, 1, 1, 3, 3}, {0, 3, 1, 1, 0, 2, 2}, {1, 3, 2, 0, 3, 2, 1}, {1, 2, 3, 0, 2, 3, 0}}};
    constexpr std::array<std::array<int, 2>, 4> stepCorners{{{0, 1}, {2, 3}, {0, 3}, {1, 2}}};

    // Once set, never cleared: every later node gets its walls.
    bool wallFlag = false;
    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        const std::int64_t n = MNC->ItemVal[static_cast<std::size_t>(k)];
        const MNode& node = MNC->Node(n);
        std::array<bool, 4> present{};
        for (int s = 0; s < 4; ++s) {
            present[static_cast<std::size_t>(s)] = MNC->Link(n, s) != -1;
        }
        // Flags, so a corner named by several rules still gets one column.
        std::array<bool, 4> marked{};
        for (const TurnRule& r : turnRules) {
            if (!present[static_cast<std::size_t>(r.a)] || !present[static_cast<std::size_t>(r.b)]) {
                continue;
            }
            marked[static_cast<std::size_t>(r.corner)] = true;
            if (!present[static_cast<std::size_t>(r.absent1)]) {
                marked[static_cast<std::size_t>(r.corner1)] = true;
            }
            if (!present[static_cast<std::size_t>(r.absent2)]) {
                marked[static_cast<std::size_t>(r.corner2)] = true;
            }
            wallFlag = true;
        }
        // A link to a node of another height, higher or lower, marks both ends of that side,
        // whatever the turn rules gave. Nodes on an overpass are left out of this.
        if (!node.IsOnOverpass) {
            for (int s = 0; s < 4; ++s) {
                const std::int64_t o = MNC->Link(n, s);
                if (o != -1 && MNC->Node(o).MNHt != node.MNHt) {
                    for (const int c : stepCorners[static_cast<std::size_t>(s)]) {
                        marked[static_cast<std::size_t>(c)] = true;
                    }
                }
            }
        }
        const Vec3 p = node.PathPos;
        for (std::size_t c = 0; c < 4; ++c) {
            if (marked[c]) {
                const Vec3 at{p.x + D * CornerSign[c][0],
                              HtScale * static_cast<float>(node.MNHt) - ColHt + ColumnAbovePath,
                              p.z + D * CornerSign[c][1]};
                AppendRecord(pieces, columns[c].GetModifiedMeshV(at, 0.0f, 0.0f, 0.0f));
            }
        }
        if (!wallFlag) {
            continue;
        }
        for (std::size_t c = 0; c < 4; ++c) {
            const bool closed = !present[static_cast<std::size_t>(CornerSides[c][0])] &&
                                !present[static_cast<std::size_t>(CornerSides[c][1])];
            if (marked[c] || !closed) {
                continue;
            }
            // The wall of corner c stands on the opposite corner and lines the two closed sides.
            const Vec3 at{p.x - D * CornerSign[c][0], p.y, p.z - D * CornerSign[c][1]};
            AppendRecord(pieces, walls[c].GetModifiedMeshV(at, 0.0f, 0.0f, 0.0f));
        }
    }
    CreateDecorationObject(pieces, true, WallColMat);
}

// Walks from FromMoNo along ConnNo to find where a railing ends. It stops at the last node when
// the link is missing, at the node before a height change or a deck node, or on the first later
// node that is open on the watched side. IsToLadder is true only in the second case.
std::int64_t MazeCreatorCls::CrawlForGrill(std::int64_t FromMoNo, int ConnNo, int CornerNo,
                                           bool& IsToLadder) const {
    // The side the railing stands on: for a run along +x, corner 0 watches side 2 (+z) and corner
    // 1 watches side 3 (-z). Other pairs leave -1, and then side openings do not end the walk.
    int watched = -1;
    if (ConnNo == 0) {
        watched = CornerNo == 0 ? 2 : CornerNo == 1 ? 3 : -1;
    } else if (ConnNo == 2) {
        watched = CornerNo == 0 ? 0 : CornerNo == 3 ? 1 : -1;
    }
    std::int64_t C = FromMoNo;
    IsToLadder = false;
    for (int step = 0; step < RailingCrawlLimit; ++step) {
        const std::int64_t N = MNC->Link(C, ConnNo);
        if (N == -1) {
            IsToLadder = false;
            return C;
        }
        if (MNC->Node(N).MNHt != MNC->Node(C).MNHt || IsDeckNode(N)) {
            IsToLadder = true;
            return C;
        }
        IsToLadder = false;
        if (watched != -1 && MNC->Link(N, watched) != -1) {
            return N;
        }
        C = N;
    }
    return C;
}

// Members are built in the order the class declares them, not the order written here. StrechV3s
// has to exist before Grills gets it, VTU before the right railing is taken from it, and that
// before it is mirrored.
MazeCreatorCls::GrillCls::GrillCls(float TotHt, float TopW, float BotW, float GrHt, int NoOfGrills,
                                   std::span<const Vec2> UVPt)
    : VTU(Catalogue::Grills(TotHt, TopW, BotW, GrHt, NoOfGrills, UVPt, StrechV3s)),
      MeVaRGrill(RecordOfPiece(VTU)), MeVaLGrill(MeVaRGrill.GetMirroredMeshXX()) {}

void MazeCreatorCls::GrillCls::SetLength(float LengthV) {
    for (const int v : StrechV3s) {
        VTU.TVert.at(static_cast<std::size_t>(v)).x = LengthV;
    }
}

// Sets the far end to an absolute x, so editing the stored template again for the next railing
// does not add up, and returns a turned and moved copy. Both templates use one index list, so
// mirroring has to keep the vertex numbering.
MeshVariblesCls MazeCreatorCls::GrillCls::Edit(MeshVariblesCls& grill, const std::vector<int>& far,
                                               const PosDi2r& PD, float LengthV) {
    for (const int v : far) {
        grill.Verts.at(static_cast<std::size_t>(v)).x = LengthV;
    }
    // The template runs along local +x, so the turn is measured from there to the run's direction,
    // then goes from radians to the degrees GetModifiedMeshV takes.
    const double turn = MiscFunction2s::FindAngleCW(Vec3{}, Vec3{1.0f, 0.0f, 0.0f}, PD.Direction,
                                                    Vec3{0.0f, 1.0f, 0.0f}, RailingAngleTolerance);
    const float degrees = static_cast<float>(turn * 180.0 / std::numbers::pi);
    return grill.GetModifiedMeshV(PD.Position, 0.0f, 0.0f, degrees);
}

MeshVariblesCls MazeCreatorCls::GrillCls::EditRightGrill(const PosDi2r& PD, float LengthV) {
    SetLength(LengthV);
    return Edit(MeVaRGrill, StrechV3s, PD, LengthV);
}

MeshVariblesCls MazeCreatorCls::GrillCls::EditLeftGrill(const PosDi2r& PD, float LengthV) {
    SetLength(LengthV);
    return Edit(MeVaLGrill, StrechV3s, PD, LengthV);
}

// Starts a right and a left railing at each node off the overpass whose stretch goes on along +x
// or +z. Sides 1 and 3 are not tried, as they would cover the same stretches from the other end.
void MazeCreatorCls::DrawGrills() {
    const std::array<Vec2, 3> barUVs{Vec2{0.9f, 0.9f}, Vec2{0.6f, 0.9f}, Vec2{0.9f, 0.4f}};
    GrillCls grill(ColHt - 0.5f, TopR - 0.1f, BotR - 0.1f, 0.1f, 3, barUVs);
    VertTrisUVComb pieces(static_cast<std::int32_t>(MNC->NoOfItems) * VertexRoomPerNode);
    const float D = HalfWidth();
    const float W = PathWidth;
    const Vec3 alongX{1.0f, 0.0f, 0.0f};
    const Vec3 alongZ{0.0f, 0.0f, 1.0f};

    // One railing of a stretch along RunSide (0 or 2) on the side of CornerNo, whose watched side
    // is SideOfRailing; Start is the railing's start before the closed-side shift.
    const auto railing = [&](std::int64_t P, int RunSide, int CornerNo, int SideOfRailing, Vec3 Start,
                             bool Right) {
        bool toLadder = false;
        const std::int64_t G = CrawlForGrill(P, RunSide, CornerNo, toLadder);
        const Vec3 p = MNC->Node(P).PathPos;
        const Vec3 g = MNC->Node(G).PathPos;
        const float run = RunSide == 0 ? g.x - p.x : g.z - p.z;
        // With D half of W, W = 1 and a run of 4, the railing starts at 0.55 and is 2.9 long,
        // ending at 3.45, just short of G's square. Before a height change, with G's side closed,
        // it is 3.9 long and crosses the square to 4.45.
        float length =
            toLadder && MNC->Link(G, SideOfRailing) == -1 ? run - RailingShort : run - W - RailingShort;
        // With no opening beside P the railing also covers P's own square: the start moves back by
        // W and the length grows by W, so the far end stays put.
        if (MNC->Link(P, SideOfRailing) == -1) {
            (RunSide == 0 ? Start.x : Start.z) -= W;
            length += W;
        }
        const PosDi2r PD(Start, RunSide == 0 ? alongX : alongZ);
        AppendRecord(pieces, Right ? grill.EditRightGrill(PD, length) : grill.EditLeftGrill(PD, length));
    };
    // Applies the crawl's stopping tests to the first link; without them G could be P, with a run
    // of 0 and a negative length.
    const auto continuesAlong = [&](std::int64_t P, int side) {
        const std::int64_t n = MNC->Link(P, side);
        return n != -1 && MNC->Node(n).MNHt == MNC->Node(P).MNHt && !IsDeckNode(n);
    };

    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        const std::int64_t P = MNC->ItemVal[static_cast<std::size_t>(k)];
        const MNode& node = MNC->Node(P);
        if (node.IsOnOverpass) {
            continue;
        }
        const Vec3 p = node.PathPos;
        // The bars reach 0.5 above the path.
        const float y = p.y - ColHt + 1.0f;
        if (continuesAlong(P, 0)) {
            railing(P, 0, 0, 2, Vec3{p.x + D + RailingGap, y, p.z + D + RailingOutside}, true);
            railing(P, 0, 1, 3, Vec3{p.x + D + RailingGap, y, p.z - D - RailingOutside}, false);
        }
        if (continuesAlong(P, 2)) {
            railing(P, 2, 3, 1, Vec3{p.x - D - RailingOutside, y, p.z + D + RailingGap}, true);
            railing(P, 2, 0, 0, Vec3{p.x + D + RailingOutside, y, p.z + D + RailingGap}, false);
        }
    }
    CreateDecorationObject(pieces, false, WallColMat);
}

} // namespace tw

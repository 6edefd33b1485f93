// The maze's stairs: one template stair, placed on the near edge of every higher neighbour's
// square and stretched down for climbs of two levels or more.

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/Sweeps.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/generation/MazePieces.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
using Catalogue = PrimitiveCatalogue<PolySecondVariant>;
using Sweep2 = Sweeps<KernelVariant2>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BalusterWidth = 0.1f;
// Absorbs rounding when the rails' lowest ring, at y = ArcRaiseV, is picked out; the next ring is
// ExtToBot higher.
constexpr float FootTolerance = 1e-4f;
constexpr float BalusterFootMargin = 0.01f;
constexpr int StairVertexRoom = 5000;
// The step's slight bend, as fractions of a half turn.
constexpr std::array<float, 4> StepBend{0.21f, 0.14f, 0.07f, 0.001f};

PosDirRotRef Pose(Vec3 position, Vec3 direction) {
    PosDirRotRef pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    pose->RotationAngle = 0.0f;
    return pose;
}

// Appends a record and returns the indices its vertices got.
std::vector<int> AppendAndList(VertTrisUVComb& into, const MeshVariblesCls& piece) {
    const int first = into.VertCount;
    AppendRecord(into, piece);
    std::vector<int> indices;
    for (int v = first; v < into.VertCount; ++v) {
        indices.push_back(v);
    }
    return indices;
}

// The sizes of the maze's stair, shared with the test stair, which changes only AccentUV.
struct StairArguments {
    Vec2 MainUV{0.9f, 0.1f};
    Vec2 StepUV{0.9f, 0.4f};
    Vec2 AccentUV{0.6f, 0.4f};
    float LPathWidth = 1.4f;
    float ArcCSHt = 0.1f;
    float ArcCSTW = 0.3f;
    float ArcCSBW = 0.2f;
    int NoOfAng = 16;
    float Rad = 1.4f;
    float ExtToBot = 0.1f;
    float ExtToForward = 1.2f;
    float ArcRaiseV = 0.4f;
};

// The arguments go by position and many are plain floats, so a swapped pair would still compile;
// keep them in the constructor's order.
MazeCreatorCls::LadderCls MakeStair(const StairArguments& a) {
    return MazeCreatorCls::LadderCls(a.MainUV, a.StepUV, a.AccentUV, a.LPathWidth, a.ArcCSHt, a.ArcCSTW,
                                     a.ArcCSBW, a.NoOfAng, a.Rad, a.ExtToBot, a.ExtToForward, a.ArcRaiseV);
}
} // namespace

// The unit block stands on y = 0 with its top at y = 1, so the vertices below 0.5 are its foot,
// the part that gets stretched.
MazeCreatorCls::LadderCls::ColDesign::ColDesign(Vec2 UVPt, float CSWidth) {
    const Mesh block = Catalogue::CreateBlock(CSWidth, 1.0f, CSWidth, Vec3{0.0f, 0.5f, 0.0f}, 0.0f, 0.0f)
                           .CreateSingleMeshV2(1.0f, UVPt.x, UVPt.y);
    static_cast<MeshVariblesCls&>(*this) = RecordOfMesh(block);
    for (std::size_t v = 0; v < Verts.size(); ++v) {
        if (Verts[v].y < 0.5f) {
            StrechV3s.push_back(static_cast<int>(v));
        }
    }
    NoOfStrechV = static_cast<int>(StrechV3s.size());
}

MeshVariblesCls MazeCreatorCls::LadderCls::ColDesign::GetModifiedColDes(Vec3 OffsetV, float XRotDeg,
                                                                        float ZRotDeg, float YRotDeg,
                                                                        float StrechV) {
    // The block itself keeps the new foot: later calls start from it.
    for (const int v : StrechV3s) {
        Verts[static_cast<std::size_t>(v)].y = StrechV;
    }
    return GetModifiedMeshV(OffsetV, XRotDeg, ZRotDeg, YRotDeg);
}

// Builds the template in the order rails, rail foot list, steps with balusters, and last the
// record DrawLadders copies. The index lists number vertices in VTU, so they fit MeVaLadder only
// while the record keeps that numbering.
MazeCreatorCls::LadderCls::LadderCls(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float LPathWidth, float ArcCSHt,
                                     float ArcCSTW, float ArcCSBW, int NoOfAng, float Rad, float ExtToBot,
                                     float ExtToForward, float ArcRaiseV) {
    // Side rails.
    const std::array<Vec3, 4> railSection{Vec3{ArcCSTW - ArcCSBW, ArcCSHt, 0.0f},
                                          Vec3{ArcCSBW, ArcCSHt, 0.0f}, Vec3{ArcCSTW, 0.0f, 0.0f},
                                          Vec3{0.0f, 0.0f, 0.0f}};
    // Seen from the side, the rail's path rises by ExtToBot, follows a quarter circle of radius r
    // about z = -ExtToForward, and runs level to z = 0. With the default sizes r is 1.3 and footZ
    // is -2.5, the z where the arc begins.
    const float r = Rad - ArcCSHt;
    const float footZ = ArcCSHt - ExtToForward - Rad;
    std::vector<PosDirRotRef> railPath;
    railPath.push_back(Pose(Vec3{0.0f, 0.0f, footZ}, Vec3{0.0f, 1.0f, 0.0f}));
    railPath.push_back(Pose(Vec3{0.0f, ExtToBot, footZ}, Vec3{0.0f, 1.0f, 0.0f}));
    for (int i = 0; i < NoOfAng; ++i) {
        // Counts from i + 1, as the pose before the loop already is the arc's angle 0; the last
        // one reaches a quarter turn.
        const float angle = (Pi / 2.0f) / static_cast<float>(NoOfAng) * static_cast<float>(i + 1);
        railPath.push_back(
            Pose(Vec3{0.0f, ExtToBot + r * std::sin(angle), -ExtToForward - r * std::cos(angle)},
                 Vec3{0.0f, std::cos(angle), std::sin(angle)}));
    }
    railPath.push_back(Pose(Vec3{0.0f, r + ExtToBot, 0.0f}, Vec3{0.0f, 0.0f, 1.0f}));
    const MeshVariblesCls rail = RecordOfPiece(Sweep2::ExtrudePath(railSection, railPath, MainUV, StepUV));
    AppendRecord(VTU, rail.GetModifiedMeshV(Vec3{LPathWidth / 2.0f, ArcRaiseV, 0.0f}, 0.0f, 0.0f, 0.0f));
    // The left rail is the right one's mirror image across x = 0.
    AppendRecord(VTU, rail.GetMirroredMeshXX().GetModifiedMeshV(Vec3{-LPathWidth / 2.0f, ArcRaiseV, 0.0f},
                                                                0.0f, 0.0f, 180.0f));
    // Has to come before the steps are added: the lowest step lies below ArcRaiseV too and would
    // be taken for a rail foot.
    for (int v = 0; v < VTU.VertCount; ++v) {
        if (VTU.TVert[static_cast<std::size_t>(v)].y < ArcRaiseV + FootTolerance) {
            ColStrechV3s.push_back(v);
        }
    }

    NoOfSteps = 4.0f;
    const int steps = static_cast<int>(NoOfSteps);
    StepStrechV3s.assign(static_cast<std::size_t>(steps), {});
    const std::array<Vec3, 8> stepSection{Vec3{-1.0f, 0.08f, 0.0f}, Vec3{-0.6f, 0.2f, 0.0f},
                                          Vec3{0.6f, 0.2f, 0.0f},   Vec3{1.0f, 0.08f, 0.0f},
                                          Vec3{1.0f, -0.08f, 0.0f}, Vec3{0.6f, -0.6f, 0.0f},
                                          Vec3{-0.6f, -0.6f, 0.0f}, Vec3{-1.0f, -0.08f, 0.0f}};
    std::vector<PosDirRotRef> stepPath;
    for (const float t : StepBend) {
        const float angle = t * Pi;
        stepPath.push_back(Pose(Vec3{0.0f, -0.3f * std::sin(angle), 0.5f * (1.0f - std::cos(angle))},
                                Vec3{0.0f, std::cos(angle), -std::sin(angle)}));
    }
    const MeshVariblesCls step = RecordOfPiece(Sweep2::ExtrudePath(stepSection, stepPath, AccentUV, StepUV));
    ColDesign baluster(AccentUV, BalusterWidth);

    const float reach = Rad + ExtToForward;
    const float railRadius = ArcCSHt + Rad;
    for (int k = 0; k < steps; ++k) {
        // Heights spread from 0 to Rad + ExtToBot and need at least two steps, as the divisor is
        // NoOfSteps - 1. The defaults give y = 0, 0.5, 1.0 and 1.5, with d about 2.17, 1.73, 1.3
        // and 0.87.
        const float y = (Rad + ExtToBot) / (NoOfSteps - 1.0f) * static_cast<float>(k);
        const float d = reach - reach / (NoOfSteps + 2.0f) * static_cast<float>(k + 1);
        auto& list = StepStrechV3s[static_cast<std::size_t>(k)];
        list = AppendAndList(VTU, step.GetModifiedMeshV(Vec3{0.0f, y, -d}, 0.0f, 0.0f, 180.0f));
        if (k == 0) {
            continue;
        }
        // h is the horizontal distance from the arc's centre, or 0 along the level part, and must
        // not exceed railRadius, or acos has no result. For k = 1, h is about 0.53 and railRadius
        // 1.5, which puts railTop at about 1.90 instead of 2.0.
        const float h = std::max(d - ExtToForward, 0.0f);
        const float railTop = (Rad + ExtToBot + ArcRaiseV + ArcCSHt) -
                              railRadius * (1.0f - std::sin(std::acos(h / railRadius)));
        for (const float side : {-1.0f, 1.0f}) {
            // The block's top lands on railTop and its foot on the step: railTop - 1 + 1 -
            // (railTop - y) = y.
            const Vec3 at{side * (LPathWidth / 2.0f + ArcCSTW / 2.0f), railTop - 1.0f, -d};
            const std::vector<int> added =
                AppendAndList(VTU, baluster.GetModifiedColDes(at, 0.0f, 0.0f, 0.0f, 1.0f - (railTop - y)));
            // Only the foot joins the step's list, so it sinks with the step while the top stays
            // at the rail.
            for (const int v : added) {
                if (VTU.TVert[static_cast<std::size_t>(v)].y < railTop - BalusterFootMargin) {
                    list.push_back(v);
                }
            }
        }
    }
    MeVaLadder = RecordOfPiece(VTU);
}

// Each node of MNsWithElevator gets a stair for every higher neighbour. Only the lower end places
// it, so a climb is not built from both ends.
void MazeCreatorCls::DrawLadders() {
    LadderCls stair = MakeStair(StairArguments{});
    VertTrisUVComb pieces(StairVertexRoom);
    const float D = HalfWidth();
    // Per side +x, -x, +z, -z: the direction in x and z and the turn that points local +z there.
    constexpr std::array<std::array<float, 2>, 4> direction{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    constexpr std::array<float, 4> turn{90.0f, 270.0f, 0.0f, 180.0f};
    for (std::int64_t k = 0; k < MNsWithElevator->Alist.NoOfItems; ++k) {
        const std::int64_t S = MNsWithElevator->GetItemByLoc(k);
        const MNode& foot = MNC->Node(S);
        for (std::size_t j = 0; j < 4; ++j) {
            const std::int64_t H = MNC->Link(S, static_cast<int>(j));
            if (H == -1 || MNC->Node(H).MNHt <= foot.MNHt) {
                continue;
            }
            const int lo = foot.MNHt;
            const int hi = MNC->Node(H).MNHt;
            const int diff = hi - lo;
            // The template covers the top level of the climb: from level 1 to level 4 it is placed
            // at level 3 and its lower parts are pulled down.
            const float height = HtScale * static_cast<float>(diff < 2 ? lo : hi - 1);
            const Vec3 origin{foot.PathPos.x + (MScale - D) * direction[j][0], height,
                              foot.PathPos.z + (MScale - D) * direction[j][1]};
            // A copy, so the stretching below leaves the template as it was for the next stair.
            MeshVariblesCls placed = stair.MeVaLadder.GetModifiedMeshV(origin, 0.0f, 0.0f, turn[j]);
            if (diff >= 2) {
                // Lowered by the number of levels, in world units.
                const float drop = static_cast<float>(diff);
                for (const int v : stair.ColStrechV3s) {
                    placed.Verts[static_cast<std::size_t>(v)].y -= drop;
                }
                for (std::size_t s = 0; s < stair.StepStrechV3s.size(); ++s) {
                    // Lower steps sink further: for a drop of 2 the four steps go down by 2, 1.5,
                    // 1 and 0.5.
                    const float stepDrop = drop * (stair.NoOfSteps - static_cast<float>(s)) / stair.NoOfSteps;
                    for (const int v : stair.StepStrechV3s[s]) {
                        placed.Verts[static_cast<std::size_t>(v)].y -= stepDrop;
                    }
                }
            }
            AppendRecord(pieces, placed);
        }
    }
    CreateDecorationObject(pieces, false, WallColMat);
}

// Puts a single stair at the template's own origin, with TestMat and without reading any maze
// node.
void MazeCreatorCls::CreateTestLadder() {
    StairArguments arguments;
    arguments.AccentUV = Vec2{0.4f, 0.4f};
    const LadderCls stair = MakeStair(arguments);
    VertTrisUVComb pieces(StairVertexRoom);
    AppendRecord(pieces, stair.MeVaLadder);
    CreateDecorationObject(pieces, false, TestMat);
}

} // namespace tw

/*
 * Drives a level from its number to scene objects: the node graph is completed first, world
 * positions are derived from it, and slabs, bridges and decorations are then built from those
 * positions. DrawPlatforms works through two shared sets of node numbers, one with the possible
 * starts of runs along the current axis, the other with nodes no walk has left behind yet. Walk
 * takes nodes out of both, and LeftoverPass deals with what remains in the second. Slabs are
 * shaped in scratch members such as VArr and E3V, so they are built one at a time, and they gather
 * in MGC until CreateGO is called.
 */
#include "maze/generation/MazeCreatorCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "maze/generation/MazeLevelTable.h"
#include "maze/generation/MazePieces.h"
#include "maze/generation/SlabSeams.h"

#include <algorithm>
#include <string>

namespace tw {

namespace {
// Equal to NodeCapacity: each pick removes its node, so a full set is still emptied.
constexpr int PickLimit = 1000;
constexpr int WalkLimit = 100;
constexpr float DeepSlabLevels = 20.0f;
constexpr float ThinSlabLevels = 0.3f;
constexpr float RunUVUnit = 20.0f;
constexpr float SquareUVUnit = 1.0f;
// A run along z reaches a little further past its ends.
constexpr float RunEndPastA = 0.001f;
constexpr float RunEndPastB = 0.01f;
constexpr int BridgeVertexRoom = 5000;
const Vec2 BridgeMainUV{0.9f, 0.1f};
const Vec2 BridgeStepUV{0.9f, 0.4f};
const Vec2 BridgeAccentUV{0.4f, 0.4f};
constexpr float BridgeStepHt = 0.2f;
const Vec3 Up{0.0f, 1.0f, 0.0f};

} // namespace

// The order matters. Closing dead ends adds nodes and links that the height and corner steps then
// follow, and SetPathPos needs the final heights and both scales. DrawPlatforms also records the
// stair feet in MNsWithElevator while it walks the runs.
void MazeCreatorCls::Initialize(int LevelV) {
    Level = LevelV;
    MNC.emplace(NodeCapacity, LevelV);
    MGC.emplace();
    MGC->MatV = MatVs;
    SkipHighMesh = MazeSkipHighMesh(LevelV);
    MNC->CreateFullLevel(MazeTargetNodeCount(LevelV));
    MNC->CLoseDeleteafter();
    MNC->AdjustMNHts();
    MNC->SetCornerMNs();
    MScale = 4.0f;
    HtScale = 1.5f;
    IP = Vec3{10.0f, 0.0f, 10.0f};
    PathWidth = 1.4f;
    VArr = {};
    SetPathPos();
    DrawPlatforms();
    DrawColumns();
    DrawGrills();
    DrawLadders();
}

// The height comes from MNHt, not from the layer in MLoc[1]. With scales 4 and 1.5, a node at x =
// 2, z = 3 and height 2 is placed at (8, 3, 12). Later changes to MNHt do not reach PathPos unless
// this runs again.
void MazeCreatorCls::SetPathPos() {
    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        MNode& node = MNC->Node(MNC->ItemVal[static_cast<std::size_t>(k)]);
        node.PathPos =
            Vec3{MScale * static_cast<float>(node.MLoc[0]), HtScale * static_cast<float>(node.MNHt),
                 MScale * static_cast<float>(node.MLoc[2])};
    }
}

Vec3 MazeCreatorCls::GetRealLoc(std::int64_t MNNo) const {
    Vec3 p = MNC->Node(MNNo).PathPos;
    p.y -= 1.0f;
    return p;
}

void MazeCreatorCls::ShowMNNo() const {
    constexpr int fontSize = 500;
    constexpr float scale = 0.02f;
    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        const std::int64_t n = MNC->ItemVal[static_cast<std::size_t>(k)];
        const MNode& node = MNC->Node(n);
        Ref<SceneObject> label = SceneObject::Create();
        Ref<TextMesh> text = label->AddComponent<TextMesh>();
        text->SetText(std::to_string(n));
        text->SetFontSize(fontSize);
        label->SetLocalScale(Vec3{scale, scale, scale});
        label->SetPosition(Vec3{MScale * static_cast<float>(node.MLoc[0]),
                                HtScale * static_cast<float>(node.MNHt),
                                MScale * static_cast<float>(node.MLoc[2])});
    }
}

// Gives the ground node for an upper one and the upper node for a ground one, or -1 if that cell
// is empty.
std::int64_t MazeCreatorCls::Partner(std::int64_t MNNo) const {
    const auto& m = MNC->Node(MNNo).MLoc;
    const std::int64_t ground = MNC->Cell(m[0], 0, m[2]);
    return ground != MNNo ? ground : MNC->Cell(m[0], 1, m[2]);
}

// The greater height makes the deck, not the layer, so this holds only once AdjustMNHts has
// separated the two nodes of a column.
bool MazeCreatorCls::IsDeckNode(std::int64_t MNNo) const {
    const MNode& node = MNC->Node(MNNo);
    if (!node.IsOnOverpass) {
        return false;
    }
    const std::int64_t partner = Partner(MNNo);
    return partner != -1 && node.MNHt > MNC->Node(partner).MNHt;
}

void MazeCreatorCls::DrawPlatforms() {
    MNsWithElevator.emplace(NodeCapacity);
    MNsForCrPlatform.emplace(NodeCapacity);
    MNsWithoutPlatform.emplace(NodeCapacity);
    NoOfPGO = 0;
    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        MNsForCrPlatform->AddItem(MNC->ItemVal[static_cast<std::size_t>(k)]);
        MNsWithoutPlatform->AddItem(MNC->ItemVal[static_cast<std::size_t>(k)]);
    }
    StraightRunPass(RunAxis::X);
    // The x pass has emptied this set, so the z pass gets every node as a possible start again.
    // MNsWithoutPlatform is not refilled, because it must remember what the x pass covered.
    MNsForCrPlatform.emplace(NodeCapacity);
    for (std::int64_t k = 0; k < MNC->NoOfItems; ++k) {
        MNsForCrPlatform->AddItem(MNC->ItemVal[static_cast<std::size_t>(k)]);
    }
    StraightRunPass(RunAxis::Z);
    LeftoverPass();
    for (auto& bucket : MGC->combine) {
        MendSlabSeams(bucket);
    }
    MGC->CreateGO();
}

// Besides finding the end of the run, this takes the nodes it leaves out of both sets, records
// stair feet and switches off gems around bridges. On a level run 5-6-7, Walk(5, 0) removes 5 and
// 6 and returns 7.
std::int64_t MazeCreatorCls::Walk(std::int64_t S, int Side) {
    std::int64_t C = S;
    for (int step = 0; step < WalkLimit; ++step) {
        const std::int64_t N = MNC->Link(C, Side);
        if (N == -1) {
            return C;
        }
        MNode& next = MNC->Node(N);
        const MNode& current = MNC->Node(C);
        if (next.MNHt != current.MNHt) {
            // The foot of a stair.
            if (current.MNHt < next.MNHt) {
                MNsWithElevator->AddItem(C);
            }
            return C;
        }
        if (next.IsOnOverpass) {
            const std::int64_t P = Partner(N);
            if (next.MNHt > MNC->Node(P).MNHt) {
                // A deck ahead: the node under it gets no gem, and the run stops short of it.
                MNC->Node(P).CreateDiamond = false;
                return C;
            }
            // The neighbour is the lower node of its column, so it loses its gem while the run
            // carries on beneath the deck.
            next.CreateDiamond = false;
        }
        // The end node of a walk stays in both sets, so runs are walked again from their ends.
        MNsForCrPlatform->DeleteItemByVal(C);
        // Keeps LeftoverPass from giving C a square. The end node drops out later, when it is
        // picked itself and walked away from.
        MNsWithoutPlatform->DeleteItemByVal(C);
        C = N;
    }
    return C;
}

void MazeCreatorCls::StraightRunPass(RunAxis Axis) {
    const int backwards = Axis == RunAxis::X ? 1 : 3;
    const int forwards = Axis == RunAxis::X ? 0 : 2;
    for (int pick = 0; pick < PickLimit && MNsForCrPlatform->Alist.NoOfItems > 0; ++pick) {
        const std::int64_t S = MNsForCrPlatform->GetItemByLoc(0);
        MNsForCrPlatform->DeleteItemByVal(S);
        // Decks get no slab; they stay in MNsWithoutPlatform, where LeftoverPass finds them.
        if (IsDeckNode(S)) {
            continue;
        }
        const std::int64_t B = Walk(S, backwards);
        const std::int64_t A = Walk(S, forwards);
        // No run on this axis. The node may still join one on the other axis, and otherwise it is
        // left over.
        if (A == S && B == S) {
            continue;
        }
        BuildSlab(A, B, Axis, RunUVUnit);
    }
}

// The slab reaches half a path width past both end nodes: with D = 0.7, a run from x = 4 to x = 12
// covers 3.3 to 12.7. A and B may be the same node, which gives a square. B alone supplies the row
// and the height group.
void MazeCreatorCls::BuildSlab(std::int64_t A, std::int64_t B, RunAxis Axis, float UVUnitLength) {
    const float D = HalfWidth();
    const Vec3 a = MNC->Node(A).PathPos;
    MNodeV = MNC->Node(B);
    HighV3 = MNodeV.PathPos;
    const Vec3 b = HighV3;
    int crossIndex = 0;
    if (Axis == RunAxis::X) {
        VArr = {a + Vec3{D, 0.0f, D}, a + Vec3{D, 0.0f, -D}, b + Vec3{-D, 0.0f, -D}, b + Vec3{-D, 0.0f, D}};
        crossIndex = MNC->Node(B).MLoc[2];
    } else {
        VArr = {a + Vec3{-D, 0.0f, D + RunEndPastA}, a + Vec3{D, 0.0f, D + RunEndPastA},
                b + Vec3{D, 0.0f, -(D + RunEndPastB)}, b + Vec3{-D, 0.0f, -(D + RunEndPastB)}};
        crossIndex = MNC->Node(B).MLoc[0];
    }
    // With SkipHighMesh at 4, rows 0, 4 and 8 go 30 units down and the others 0.45. SkipHighMesh
    // must not be 0, since it is the divisor.
    const float depth = HtScale * (crossIndex % SkipHighMesh == 0 ? DeepSlabLevels : ThinSlabLevels);
    UPD = PosDi2r(VArr[0], Up);
    V3V = VArr[0] - Vec3{0.0f, depth, 0.0f};
    LPD = PosDi2r(V3V, Up);
    // Starts from an empty solid so that nothing of the previous slab carries over.
    E3V = Edge3d2O{};
    E3V.CreateEdge3d2OViaPolyAndPlanes(VArr, UPD, LPD, Up);
    // Height levels above the highest group share its object rather than vanish.
    const int group = std::min(MNC->Node(B).MNHt, HighestGroup);
    MGC->AddMesh(group, std::make_shared<Mesh>(E3V.CreateSingleMesh(UVUnitLength)));
}

// Handles decks and nodes without a run on either axis. It has to come after both run passes,
// which thin out the set, and before CreateGO, because its squares go into MGC too.
void MazeCreatorCls::LeftoverPass() {
    using Catalogue = PrimitiveCatalogue<PolySecondVariant>;
    const MeshVariblesCls overPass = RecordOfPiece(Catalogue::OverPass(
        BridgeMainUV, BridgeStepUV, BridgeAccentUV, MScale, HtScale, BridgeStepHt, PathWidth));
    const MeshVariblesCls bridgeOnly = RecordOfPiece(Catalogue::BrigeOnly(
        BridgeMainUV, BridgeStepUV, BridgeAccentUV, MScale, HtScale, BridgeStepHt, PathWidth));
    // Per side +x, -x, +z, -z: the template and its turn about the vertical, so that its local +z
    // points at the neighbour. Only the OverPass pieces carry the deck's corner posts.
    const std::array<const MeshVariblesCls*, 4> pieceOf{&overPass, &bridgeOnly, &overPass, &bridgeOnly};
    constexpr std::array<float, 4> turnOf{90.0f, 270.0f, 0.0f, 180.0f};
    VertTrisUVComb bridges(BridgeVertexRoom);

    for (int pick = 0; pick < PickLimit && MNsWithoutPlatform->Alist.NoOfItems > 0; ++pick) {
        const std::int64_t T = MNsWithoutPlatform->GetItemByLoc(0);
        MNsWithoutPlatform->DeleteItemByVal(T);
        const MNode& node = MNC->Node(T);
        int pieces = 0;
        if (node.IsOnOverpass) {
            for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
                const std::int64_t n = MNC->Link(T, side);
                // Bridge pieces go only towards neighbours at the same height; a step up or down
                // gets none here.
                if (n == -1 || MNC->Node(n).MNHt != node.MNHt) {
                    continue;
                }
                const MeshVariblesCls piece = pieceOf[static_cast<std::size_t>(side)]->GetModifiedMeshV(
                    node.PathPos, 0.0f, 0.0f, turnOf[static_cast<std::size_t>(side)]);
                AppendRecord(bridges, piece);
                ++pieces;
            }
        }
        // A column node without a neighbour of its own height would carry nothing: it gets the
        // square of the other leftover nodes, so nobody stands on air.
        if (pieces == 0) {
            BuildSlab(T, T, RunAxis::Z, SquareUVUnit);
        }
    }

    // All bridge pieces share this one object, which is created even if no piece was placed.
    Ref<SceneObject> object = SceneObject::Create("Mesh3");
    object->SetLocalScale(Vec3::One());
    object->AddComponent<MeshFilter>(std::make_shared<Mesh>(bridges.CrMesh()));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(MediterraneanMat);
}

} // namespace tw

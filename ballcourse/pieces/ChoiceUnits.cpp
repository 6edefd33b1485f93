/*
 * Lays out composite units in a single pass, each piece starting from the exit pose of the one
 * before, and publishes the final poses as alternative exits. The units with a shuttling box
 * depend on a strict order: assign the box's variables, connect the units that leave it, define
 * the box, and only then define those units, which take their entries from the reserved poses. A
 * path can also leave a box unconnected, from an explicit pose. The fall onto spikes is a plain
 * sequence of two units, and its place holder only passes the resulting poses on.
 */
#include "ballcourse/pieces/ChoiceUnits.h"

#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <numbers>

namespace tw {

using namespace units;

namespace {

constexpr float TrackWidth = 0.15f;
constexpr float LowWallHt = 0.08f;
constexpr float LowWallThickness = 0.04f;

// Gives a unit an entry pose of its own, so later changes to the caller's pose do not reach it.
// The roll is assigned explicitly to make sure it is kept.
PosDirRotRef CopyWithRoll(const PosDirRot& source) {
    PosDirRotRef copy = CopyPose(source);
    copy->RotationAngle = source.RotationAngle;
    return copy;
}

// The short path that leads away from a box's end, starting at its reserved exit or at SPDV.
void DefineLeadAway(PlainPathOPH& path, const PosDirRotRef& SPDV, float BottomLevel) {
    // Falls 0.09 over its length of 0.3. SPDV counts only for an unconnected path; a connected one
    // takes its reserved entry, so null is allowed there and nowhere else.
    path.Define(SPDV, BottomLevel, -0.3f, TrackWidth, 0.3f, false, false, LowWallHt, LowWallThickness, true,
                false, nullptr, PlainPathOPH::Straight, false, false, "Beige", false, "default");
}

// A clear pane standing across the track, which stops a ball thrown over the stopper.
Ref<SceneObject> GlassWall(Vec3 position, Vec3 side) {
    Ref<SceneObject> pane = SceneObject::Create("Cube");
    pane->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
    pane->AddComponent<MeshRenderer>()->SetSharedMaterial(
        World::Current().resources().Load<Material>("Materials/Clear Plastic"));
    AddPrimitiveCollider(*pane, PrimitiveType::Cube);
    pane->SetLocalScale({0.3f, 1.0f, 0.02f});
    // Turns the pane's long x axis onto side. The angle comes in radians and Rotate takes degrees,
    // so pi/2 becomes 90.
    const double angle = MiscFunctions::FindAngleCW(Vec3::Zero(), Vec3::Right(), side, Vec3::Up(), 0.0001f);
    pane->Rotate(Vec3::Up(), static_cast<float>(angle * 180.0 / std::numbers::pi), Space::World);
    pane->SetPosition(position);
    return pane;
}

} // namespace

void JumpChoice::Define(const PosDirRotRef& InPDRV, float bottomLevel, float Slope, bool verticalStartWall,
                        std::int32_t out2Orientation) {
    InPDR = CopyWithRoll(*InPDRV);
    if (IsUnsetSmall(bottomLevel)) {
        bottomLevel = InPDR->Position.y - 0.5f;
    }
    SJ = std::make_shared<SlopedJump>();
    SJ->DefineSJ(AsPosDir(*InPDR), bottomLevel, Slope, TrackWidth, 0.3f, verticalStartWall, false, LowWallHt,
                 LowWallThickness, 0.1f, 0.1f, true, 2000.0f, false, "PathFloorMat2");
    const PosDirRot& jumpExit = *SJ->OutPDR;

    PP = std::make_shared<PlainPathOPH>();
    // The two landings are set apart by height. For a jump exit at 2.0 the lower path starts at
    // 1.8 and the upper at 2.25; the upper one's bottom level is 2.05, which leaves 0.25 above the
    // lower entry for a ball that falls short.
    PP->Define(NewPose(jumpExit.Position - Vec3(0.0f, 0.2f, 0.0f), jumpExit.Direction), bottomLevel, -0.5f,
               TrackWidth, 0.3f, verticalStartWall, true, 0.4f, LowWallThickness, true, false, nullptr,
               out2Orientation, false, false, "Beige", false, "default");

    const Vec3 upper = jumpExit.Position + Vec3(0.0f, 0.25f, 0.0f);
    PP2 = std::make_shared<PlainPath>();
    PP2->DefinePP(PosDir(upper, jumpExit.Direction), upper.y - 0.2f, -0.3f, TrackWidth, 0.6f, false, false,
                  LowWallHt, LowWallThickness, true, false, true, true, "Beige", true, "default");
    OutPDR = PP2->OutPDR;
    OutPDR2 = PP->OutPDR;
}

void BoxSideChoice::Define(const PosDirRotRef& InPDRV) {
    InPDR = CopyWithRoll(*InPDRV);
    auto B = std::make_shared<BumpersWithStopOPS>();
    B->DefineBWS(InPDR, -0.3f, UnsetFloat, false, nullptr, 2000.0f, 1.0f, 1.0f, LowWallHt, 0.0f, false,
                 "PathFloorMat2");
    const PosDirRot& stop = *B->OutPDR;

    AxisCls entryFrame;
    entryFrame.Define(Unit(Flat(InPDR->Direction)));
    // The pane is 1.0 high and placed by its centre, so lifting it by 0.5 puts its lower edge
    // level with the stop's exit. At 0.19 ahead it stands beyond the box's line, which runs at
    // 0.095.
    GlassWall(stop.Position + 0.19f * entryFrame.XX + Vec3(0.0f, 0.5f, 0.0f), entryFrame.ZZ);

    // The box runs across the track, from the left of the stop to its right.
    AxisCls stopFrame;
    stopFrame.Define(Flat(stop.Direction));
    // Starting 0.3 to one side and 0.2 below the stop's exit lets the ball drop into the box as it
    // shuttles past.
    const PosDirRotRef boxStart = NewPose(
        stop.Position + 0.095f * stopFrame.XX + 0.3f * stopFrame.ZZ - 0.2f * stopFrame.YY, -stopFrame.ZZ);
    auto box = std::make_shared<HorizontalBoxNoWall>();
    box->PreAssignVariables(HorizontalBoxNoWall::Straight, 0.90000004f, false, nullptr, boxStart, -0.15f);
    auto c = std::make_shared<PlainPathOPH>();
    box->ConnectOPHToExitPref(c, HorizontalBoxNoWall::End, 1);
    box->Define();
    // Needs the finished box: its Define settles the entry that c reads and the BottomLV used
    // here.
    DefineLeadAway(*c, nullptr, box->BottomLV - 0.2f);

    auto o = std::make_shared<PlainPathOPH>();
    // Not connected to the box, so it gets a pose of its own: the box's start with the direction
    // reversed, leading away from the other path.
    DefineLeadAway(*o, NewPose(box->InPDR->Position, -box->InPDR->Direction), box->BottomLV - 0.2f);
    OutPDR = c->OutPDR;
    OutPDR2 = o->OutPDR;
}

void BoxEndChoice::Define(const PosDirRotRef& InPDRV, bool HasWMC, bool HasBV2, bool HasPP) {
    InPDR = InPDRV;
    auto first = std::make_shared<BumperV2OPS>();
    // Works without a predecessor because the entry pose is given explicitly.
    first->Define(nullptr, 0.0f, "Beige", InPDRV);
    auto H = std::make_shared<HorizontalBoxNoWall>();
    H->PreAssignVariables(HorizontalBoxNoWall::TurnedMinus90, 1.35f, HasPP, first, nullptr, 0.095f);
    if (HasWMC) {
        WMC = std::make_shared<WallMoveCatchV2OPS>();
        WMC->PrefferedEntrySide = 1;
        H->ConnectOPHToExitPref(WMC, HorizontalBoxNoWall::UpperSide, 5);
    }
    if (HasBV2) {
        BV2 = std::make_shared<BumperV2OPS>();
        BV2->PrefferedEntrySide = 2;
        H->ConnectOPHToExitPref(BV2, HorizontalBoxNoWall::LowerSide, 1);
    }
    if (HasPP) {
        PP = std::make_shared<PlainPathOPH>();
        H->ConnectOPHToExitPref(PP, HorizontalBoxNoWall::End, 1);
    }
    // All connections have to be made before this call. The units below are then defined with a
    // null predecessor and a null pose, so they rely entirely on the connection.
    H->Define();

    std::vector<PosDirRotRef> exits;
    if (WMC) {
        WMC->Define(nullptr);
        exits.push_back(WMC->OutPDR);
    }
    if (BV2) {
        BV2->Define(nullptr, -10.0f, "Beige", nullptr);
        exits.push_back(BV2->OutPDR);
    }
    if (PP) {
        DefineLeadAway(*PP, nullptr, UnsetFloat);
        exits.push_back(PP->OutPDR);
    }
    // Pads with null poses so the three reads below stay in range. With only the second bumper and
    // the end path present, they become OutPDR and OutPDR2, and OutPDR3 is null; a given exit has
    // no fixed slot.
    exits.resize(3);
    OutPDR = exits[0];
    OutPDR2 = exits[1];
    OutPDR3 = exits[2];
}

void BumperFallSpike::Define(const PosDirRotRef& InPDRV, float AdditionalLengthOnStart) {
    InPDR = CopyWithRoll(*InPDRV);
    auto jump = std::make_shared<BumperOPS>();
    // The jump is always sized as level 5, whose 0.3 length and 0.5 run-in do not vary with the
    // course's difficulty. It must be complete before the fall, which takes it as predecessor.
    jump->DefineBOP(InPDR, -0.2f, InPDR->Position.y - 0.1f, 5, ObsType::BumperV2, false, 2000.0f, 0.0f, 0.0f,
                    LowWallHt, AdditionalLengthOnStart, 0.0f, true, false, true);
    auto fall = std::make_shared<FallSpike>();
    fall->Define(1, jump, true, nullptr, 2.0f);
    OutPDR = fall->OutPDR;
}

void BumperFallSpikeOPH::Define(const PosDirRotRef& InPDRV, float AdditionalLengthOnStart) {
    BFS = std::make_shared<BumperFallSpike>();
    BFS->Define(InPDRV, AdditionalLengthOnStart);
    InPDR = BFS->InPDR;
    OutPDR = BFS->OutPDR;
}

} // namespace tw

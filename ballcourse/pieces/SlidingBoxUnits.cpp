/*
 * Fits two kinds of sliding-box unit onto the unit before them. Each reads the predecessor's type,
 * exit pose and reported properties, derives from them the rail's start, bottom level, catching
 * height and travel limits, and passes these to a box obstacle that does the building. The walled
 * unit does it all in one Define with random sizes. The wall-less one splits the work, so that
 * exits can be reserved between PreAssignVariables and Define. Both then set exit pose, zone box
 * and spawn point, and keep the levels a following box reads back.
 */
#include "ballcourse/pieces/SlidingBoxUnits.h"

#include "ballcourse/pieces/UnitCommon.h"
#include "ballcourse/shell/BoxMovementScr.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <cmath>

namespace tw {

using namespace units;

namespace {

constexpr float Step = 0.15f;
constexpr float TrackWidth = 0.15f;
constexpr float CoverThickness = 0.02f;

struct BoxSize {
    float length;
    float outWidth;
};

// The box length and the width of the exit opening; harder levels have shorter boxes.
BoxSize WalledBoxSize(std::int64_t DLevel) {
    // The opening is at least 0.4 wider than the box at every level: level 1 gives 1.3 for a 0.7
    // box, and level 6 with a 0.35 box gives 0.75 to 0.9. Levels without a case, below 1 as well
    // as above 6, get the shortest boxes.
    switch (DLevel) {
    case 1:
        return {0.7f, 1.3f};
    case 2:
        return {0.6f, RandomFloat(0.6f, 0.7f) + 0.5f};
    case 3:
    case 4:
        return {0.5f, RandomFloat(0.5f, 0.6f) + 0.4f};
    case 5:
        return {0.4f, RandomFloat(0.4f, 0.5f) + 0.4f};
    case 6: {
        const float BL = RandomFloat(0.3f, 0.4f);
        return {BL, RandomFloat(BL, 0.5f) + 0.4f};
    }
    default: {
        const float BL = RandomFloat(0.2f, 0.3f);
        return {BL, RandomFloat(BL, 0.31f) + 0.4f};
    }
    }
}

// Whole steps only, the remainder dropped: a length of 1.0 gives 6, hence a rail of 0.9.
std::int32_t StepsIn(float length) {
    return static_cast<std::int32_t>(std::floor(length / Step));
}

} // namespace

HorizontalBoxMCJAtR::HorizontalBoxMCJAtR() {
    OutOptions = OutOptionsOf({1, 2, 3, 4, 8});
}

// FromObst's type picks the branch in each stage below, and its OutPDR must be set because it is
// dereferenced at once. The successor's type is drawn first, since the end of the travel depends
// on it.
void HorizontalBoxMCJAtR::Define(std::int64_t DLevel, const std::shared_ptr<ObstaclePlaceHolder>& FromObst) {
    ObsTypeNo = ObsType::HorizontalBoxWalled;
    NextObsTypeNo = GetARandomOut();
    BHO = std::make_shared<BoxHorizontalObstacle>();
    const std::int32_t fromType = FromObst->ObsTypeNo;
    const bool afterBox = OneOf(fromType, {5, 6});
    // Mode 1 only follows a box that itself left by mode 1; every other predecessor gives mode 2.
    EntryMode = afterBox && FromObst->OutMode == 1 ? 1 : 2;
    OutMode = RandomInt(1, 3);
    const auto [BL, outWidth] = WalledBoxSize(DLevel);
    OutWidthV = outWidth;

    const PosDirRot& from = *FromObst->OutPDR;
    float A = 0.0f;
    float B = 0.0f;
    bool bottomWalls = true;
    if (fromType >= 1 && fromType <= 4) {
        A = RandomFloat(0.25f, 1.0f);
        // Drawn in its own statement so that it comes after A; two draws in one expression could
        // run in either order.
        const float drop = RandomFloat(0.25f, 1.0f);
        // The catching height A counts up from the bottom B, so it ends up drop below the exit.
        // With the exit at 3, A 0.5 and drop 0.75, B is 1.75 and the catching level 2.25.
        B = from.Position.y - A - drop;
    } else if (afterBox) {
        const OPHOutVariableStorageCls p = FromObst->GetSpecialProperties();
        // A box after a box shares the earlier one's bottom level, so it is built without bottom
        // walls of its own.
        B = p.HBBottomLevel;
        bottomWalls = false;
        if (FromObst->OutMode == 1) {
            A = RandomFloat(0.25f, 2.0f);
        } else {
            // Shifts the catching height 0.4 up or down from the previous box's, so 0.6 becomes
            // 1.0 or 0.2.
            A = p.HBCatcherHtFromBottom + (RandomInt(0, 2) == 1 ? 0.4f : -0.4f);
        }
    } else {
        A = RandomFloat(0.25f, 0.4f);
        // Puts the catching level, B + A, exactly 0.25 below the exit, the height at which the
        // rail starts.
        B = from.Position.y - 0.25f - A;
    }

    PosDir b({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const float L = RandomFloat(3.2f, 4.5f);
    float MS = 0.0f;
    // Only these predecessors tie the rail to their exit; the pose set above stands for others.
    if (OneOf(fromType, {1, 2, 3, 4, 8, 9}) || afterBox) {
        b = PosDir(from.Position - Vec3(0.0f, 0.25f, 0.0f), from.Direction);
        // MS is where the travel begins, measured from the rail's start. For a 0.5 box it is -0.54
        // after another box, so before the start, and 0.29 otherwise, which leaves 0.04 between
        // the start and the box's near end.
        MS = afterBox ? -(BL + 0.04f) : 0.04f + BL / 2.0f;
    }

    float OutXPos = 0.0f;
    float ME = 0.0f;
    if (OutMode == 1) {
        // Keeps the opening in the rail's second half and clear of its end: with L 4 and BL 0.5 it
        // falls between 2.2 and 3.55. Even the shortest rail, 3.2, with the longest box, 0.7,
        // leaves a range of 1.8 to 2.65.
        OutXPos = RandomFloat(0.2f + L / 2.0f, L - (BL / 2.0f + 0.2f));
        ME = NextObsTypeNo >= 1 && NextObsTypeNo <= 9 ? -0.05f - BL / 2.0f : 0.0f;
    } else if (NextObsTypeNo >= 1 && NextObsTypeNo <= 4) {
        // A negative ME stops the box short of the rail's end, a positive one lets it run past.
        ME = -0.05f - BL / 2.0f;
    } else if (NextObsTypeNo >= 5 && NextObsTypeNo <= 9) {
        ME = 0.1f;
    }

    BHO->Define(b, B, TrackWidth, L, EntryMode, OutMode, OutXPos, OutWidthV, CoverThickness, A,
                BoxMovementScr::PressDriven, BL, bottomWalls, !OneOf(NextObsTypeNo, {5, 6}), true, MS, ME,
                true, fromType != ObsType::UpDownAimJump, true);
    fBottomLevel = B;
    fCatcherHtFromBottom = A;

    if (OutMode == 1) {
        OutPDR = BHO->OutPDR;
    } else {
        // The rail's end keeps the height of its start. With direction (0.6, 0.8, 0) and L 4, the
        // exit lies 4 along x and its direction is stored as (0.6, 0, 0).
        const Vec3 d = Flat(b.Direction);
        // The direction is stored flattened, not normalised.
        OutPDR = NewPose(b.Position + L * Unit(d), d);
    }
    const Vec3 out = OutPDR->Position;
    SetZoneBox(*this, {b.Position.x, B, b.Position.z}, {out.x, b.Position.y + 1.0f, out.z});
    SpawnPt = out + Vec3(0.0f, 0.1f, 0.0f);
}

// Meaningful only after Define; until then the three values are zero.
OPHOutVariableStorageCls HorizontalBoxMCJAtR::GetSpecialProperties() {
    OPHOutVariableStorageCls properties = ObstaclePlaceHolder::GetSpecialProperties();
    properties.HBBottomLevel = fBottomLevel;
    properties.HBCatcherHtFromBottom = fCatcherHtFromBottom;
    properties.HBOutWidth = OutWidthV;
    return properties;
}

void HorizontalBoxMCJAtR::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(BHO);
}

HorizontalBoxNoWall::HorizontalBoxNoWall() {
    OutOptions = OutOptionsOf({1, 2, 3, 4, 8});
}

// Has to run before AddExitPref and Define, which read the pose, length and levels fixed here.
// InPDRV may be null only when a predecessor is given.
void HorizontalBoxNoWall::PreAssignVariables(std::int32_t OrientationFromFromObst, float TotalLengthV,
                                             bool BoxWillExceedEndPointV,
                                             const std::shared_ptr<ObstaclePlaceHolder>& FromOPHRefV,
                                             const PosDirRotRef& InPDRV, float MovementLimitFromStartV) {
    ObsTypeNo = ObsType::HorizontalBoxNoWall;
    TotalLength = static_cast<float>(StepsIn(TotalLengthV)) * Step;
    FromOPHRef = FromOPHRefV;
    BoxWillExceedEndPoint = BoxWillExceedEndPointV;
    Orientation = static_cast<float>(OrientationFromFromObst);
    BoxLenghtV = Step;

    const std::int32_t parentType = FromOPHRef ? FromOPHRef->ObsTypeNo : ObsType::Untyped;
    OPHOutVariableStorageCls p;
    if (FromOPHRef && parentType == ObsType::BumperV2) {
        p = FromOPHRef->GetSpecialProperties();
        // With the bumper's centre at height 2, an upright one gives bottom 2 and catching level
        // 2.2, a tilted one bottom 1.9 and catching level 2.
        const bool upright = p.BV2BumperAxis && VectSameDir(p.BV2BumperAxis->YY, Vec3::Up(), 0.001);
        BottomLV = upright ? p.BV2BumperCenter.y : p.BV2BumperCenter.y - 0.1f;
        CatchingHtFromBotV = upright ? 0.2f : 0.1f;
    } else {
        const Vec3 entry = FromOPHRef ? FromOPHRef->OutPDR->Position : InPDRV->Position;
        BottomLV = entry.y - 0.05f;
        CatchingHtFromBotV = 0.25f;
    }

    // Stays in force for a predecessor type or orientation that no branch below handles.
    PD = PosDir({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    MovementLimitFSV = 0.0f;
    MovementLimitFEV = 0.0f;
    const int orientation = OrientationFromFromObst;
    if (!FromOPHRef) {
        PD = AsPosDir(*InPDRV);
        MovementLimitFSV = MovementLimitFromStartV;
    } else if (OneOf(parentType, {1, 3, 4, 8, 9})) {
        const PosDirRot& exit = *FromOPHRef->OutPDR;
        PD = PosDir(exit.Position - Vec3(0.0f, 0.25f, 0.0f), exit.Direction);
        // The same gap as for the walled box: 0.04 plus half of the 0.15 box.
        MovementLimitFSV = 0.04f + 0.075f;
    } else if (OneOf(parentType, {5, 6})) {
        PD = AsPosDir(*FromOPHRef->OutPDR);
        MovementLimitFSV = -(0.15f + 0.04f);
    } else if (parentType == ObsType::BumpersWithStop) {
        MovementLimitFSV = -0.3f;
        const PosDirRot& exit = *FromOPHRef->OutPDR;
        if (orientation == Straight) {
            PD = AsPosDir(exit);
        } else if (orientation == TurnedPlus90 || orientation == TurnedMinus90) {
            PD.Direction = RotateV3AroundPointV3(exit.Direction, Vec3::Zero(), Vec3::Up(),
                                                 orientation == TurnedPlus90 ? 90.0f : -90.0f);
            XZVar = Unit(Flat(exit.Direction));
            // The rail turns about a point 0.15 behind the exit and starts 0.15 from it along the
            // new heading. An exit at (1, 0, 0) heading +x gives the pivot (0.85, 0, 0) and a
            // start 0.15 to one side of it.
            RotPtV = exit.Position - 0.15f * XZVar;
            XZVar = Unit(Flat(PD.Direction));
            PD.Position = RotPtV + 0.15f * XZVar;
        }
    } else if (parentType == ObsType::BumperV2) {
        MovementLimitFSV = -0.12f;
        if (orientation == Straight) {
            PD = AsPosDir(*FromOPHRef->OutPDR);
        } else if ((orientation == TurnedPlus90 || orientation == TurnedMinus90) && p.BV2BumperAxis) {
            // p was filled above for this same predecessor type, so its axis and centre are at
            // hand.
            const Vec3 side = orientation == TurnedPlus90 ? -p.BV2BumperAxis->ZZ : p.BV2BumperAxis->ZZ;
            PD.Direction = Unit(Flat(side));
            PD.Position = p.BV2BumperCenter + 0.095f * PD.Direction;
        }
    }

    if (BoxWillExceedEndPoint) {
        MovementLimitFEV = 0.15f;
        OutLocXPos = 0.15f;
    } else {
        // Half the box is 0.075, so its front end stops 0.05 before the end of the rail.
        MovementLimitFEV = -0.05f - 0.075f;
        OutLocXPos = -0.02f - 0.075f;
    }
    DefaultAtStartV = true;
}

std::int32_t HorizontalBoxNoWall::AddExitPref(std::int32_t TypeV, std::int32_t DiscLoc, PosDirRotRef PDRV,
                                              const std::shared_ptr<ObstaclePlaceHolder>& OPHV) {
    // A ready pose goes straight to the base, without the default for DiscLoc.
    if (PDRV) {
        return ObstaclePlaceHolder::AddExitPref(TypeV, DiscLoc, std::move(PDRV), OPHV);
    }
    if (DiscLoc < 1) {
        DiscLoc = StepsIn(TotalLength);
    }
    PosDirRotRef exit = MakePosDirRot();
    // Middle of the step, counted from the rail's start: step 3 gives 0.525. This is a true
    // distance only if PD.Direction has unit length.
    const float s = (static_cast<float>(DiscLoc) + 0.5f) * Step;
    const Vec3 dir = PD.Direction;
    const auto beside = [&](float lift) {
        // Heights count from the bottom level rather than the rail, and follow the rail's slope.
        return Vec3(PD.Position.x + s * dir.x, BottomLV + s * dir.y + lift, PD.Position.z + s * dir.z);
    };
    switch (TypeV) {
    case End:
        exit->Position = PD.Position + TotalLength * dir;
        exit->Direction = dir;
        break;
    case UpperSide:
        exit->Position = beside(0.25f);
        break;
    case LowerSide:
        exit->Position = beside(-0.2f);
        break;
    default:
        break;
    }
    if (TypeV != End) {
        AxisCls frame;
        frame.Define(Unit(dir));
        const Vec3 Z = frame.ZZ;
        // Without a unit, or with a preferred side of -1 or 1, the exit faces along +ZZ and is
        // moved 0.075, half the track width, that way. Any other value mirrors both, so the exit
        // points away from the rail on either side.
        const bool nearSide = !OPHV || OPHV->PrefferedEntrySide == -1 || OPHV->PrefferedEntrySide == 1;
        exit->Direction = nearSide ? Z : -Z;
        exit->Position += (nearSide ? 0.075f : -0.075f) * Z;
    }
    return ObstaclePlaceHolder::AddExitPref(TypeV, DiscLoc, exit, OPHV);
}

// ExitPrefs is handed over here, so exits must be reserved before this call; later ones do not
// shape the box.
void HorizontalBoxNoWall::Define() {
    InPDR = NewPose(PD.Position, PD.Direction);
    BHO = std::make_shared<BoxHorizontalObstacleV2>();
    BHO->Define(PD, BottomLV, TrackWidth, TotalLength, EntryMode, OutMode, ExitPrefs, OutLocXPos, OutWidthV,
                CoverThickness, CatchingHtFromBotV, BoxMovementScr::Shuttle, BoxLenghtV, false,
                MovementLimitFSV, MovementLimitFEV, DefaultAtStartV);
    fBottomLevel = BottomLV;
    fCatcherHtFromBottom = CatchingHtFromBotV;
    if (OutMode == 1) {
        OutPDR = BHO->OutPDR;
    } else {
        const Vec3 d = Flat(PD.Direction);
        OutPDR = NewPose(PD.Position + TotalLength * Unit(d), d);
    }
    const Vec3 out = OutPDR->Position;
    SetZoneBox(*this, {PD.Position.x, BottomLV, PD.Position.z}, {out.x, PD.Position.y + 1.0f, out.z});
    // Slightly inside the exit: for an exit at (3, 1, 0) heading +x, the point is (2.95, 1.1, 0).
    SpawnPt = out - 0.05f * Unit(PD.Direction) + Vec3(0.0f, 0.1f, 0.0f);
}

OPHOutVariableStorageCls HorizontalBoxNoWall::GetSpecialProperties() {
    OPHOutVariableStorageCls properties = ObstaclePlaceHolder::GetSpecialProperties();
    properties.HBBottomLevel = fBottomLevel;
    properties.HBCatcherHtFromBottom = fCatcherHtFromBottom;
    properties.HBOutWidth = OutWidthV;
    return properties;
}

Vec3 HorizontalBoxNoWall::GetSpawnPt() {
    // Each link is tested, since this may be called before Define or after the box is removed.
    if (BHO && BHO->BxJ && BHO->BxJ->BallCenterPt) {
        return BHO->BxJ->BallCenterPt->position();
    }
    return SpawnPt;
}

void HorizontalBoxNoWall::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(BHO);
}

bool HorizontalBoxNoWall::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return AxisCls::VectSameDir(V1, V2, Tolerance);
}

Vec3 HorizontalBoxNoWall::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                                float RotationInDeg) {
    return AxisCls::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

bool HorizontalBoxNoWall::IsEq(float V1, float V2, float tolerance) {
    return AxisCls::IsEq(V1, V2, tolerance);
}

} // namespace tw

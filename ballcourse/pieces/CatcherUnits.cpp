// The catcher units: the moving aimed jump (type 3) and the two moving-wall catchers (type 4).

#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <algorithm>

namespace tw {

using namespace units;

namespace {

// OutMode counts only for types 5 and 6. UpDownAimJumpOPS::Define tests the same condition on its
// own arguments, so a change here has to be made there as well.
bool LeavesThroughOpening(const ObstaclePlaceHolder& unit) {
    return OneOf(unit.ObsTypeNo, {5, 6}) && unit.OutMode == 1;
}

// The catch bed of the aimed jump: landing paths at low difficulty, spikes more often above.
int CatchBedFor(std::int64_t DLevel) {
    using Bed = MoveJumpAimScr::CatchBed;
    if (DLevel == 1 || DLevel == 2) {
        return Bed::LandingPath;
    }
    // From here the bed depends on chance. Levels 3 and 4 settle it with this one draw, and any
    // level outside 1 to 6, zero included, is treated like 7 and above.
    const int r = RandomInt(0, 10);
    if (DLevel == 3 || DLevel == 4) {
        return r < 6 ? Bed::LandingSpike : Bed::LandingPath;
    }
    const bool highBand = DLevel == 5 || DLevel == 6;
    if (highBand ? r > 5 : r > 4) {
        return Bed::LandingSpike;
    }
    // Reached only when the first draw missed the landing spike. At level 5, r = 5 fails r > 5 and
    // r2 = 5 then gives the spike row; at level 7 the same r = 5 already gives the landing spike.
    // The spike row therefore cannot occur at levels 1 to 4.
    const int r2 = RandomInt(0, 10);
    return (highBand ? r2 < 6 : r2 < 9) ? Bed::SpikeRow : Bed::LandingPath;
}

struct ChamberSize {
    float length;
    float doorHt;
};

// Higher levels get a longer chamber with a lower door. Levels outside 1 to 6 take the last,
// hardest pair.
ChamberSize ChamberFor(std::int64_t DLevel) {
    switch (DLevel) {
    case 1:
    case 2:
        return {0.6f, 0.7f};
    case 3:
    case 4:
        return {0.7f, 0.5f};
    case 5:
    case 6:
        return {0.9f, 0.4f};
    default:
        return {1.1f, 0.3f};
    }
}

} // namespace

UpDownAimJumpOPS::UpDownAimJumpOPS() {
    OutOptions = OutOptionsOf({2, 3, 4, 5, 6, 9});
}

void UpDownAimJumpOPS::Define(const PosDirRotRef& InPDRV, std::int64_t DLevel, std::int64_t FromOBStype,
                              const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, bool HasCovers,
                              float HeightV) {
    ObsTypeNo = ObsType::UpDownAimJump;
    // Drawn before building because the type that follows decides lowJump, and with it the default
    // height and the catcher.
    NextObsTypeNo = GetARandomOut();
    MJA = std::make_shared<MoveJumpAimScr>();
    // A working copy, so the drops applied to it below leave the caller's pose where it was.
    PosDir a = AsPosDir(*InPDRV);
    // Before a catcher or a sliding box the jump stays low and its catcher short.
    const bool lowJump = OneOf(NextObsTypeNo, {4, 5, 6});
    const float defaultHeight = lowJump ? 0.7f : RandomFloat(1.2f, 2.0f);
    // A given height replaces only the default; lowJump still goes to DefineMJA and keeps its
    // effect on the catcher.
    if (IsUnset(HeightV)) {
        HeightV = defaultHeight;
    }
    if (FromOBStype == ObsType::UpDownAimJump) {
        a.Position.y -= 0.1f;
    } else if (OneOf(FromOBStype, {5, 6}) && FromOPH && FromOPH->OutMode == 1) {
        // Relies on HeightV being resolved above. With a height of 0.7 the entry drops by 1.5,
        // which makes room beneath the opening the ball falls through.
        a.Position.y -= HeightV + 0.8f;
    }
    const int bed = CatchBedFor(DLevel);
    MJA->DefineMJA(a, HeightV, -0.12f, 0.15f, 0.15f, 0.2f, bed, lowJump, HasCovers);
    OutPDR = MJA->OutPDR;
    const Vec3 out = OutPDR->Position;
    // Any of the three can be the highest. With entry 2.0, exit 2.4 and height 0.7 they are 2.5,
    // 2.9 and 2.7, so the box ends at 2.9.
    const float top = std::max({a.Position.y + 0.5f, out.y + 0.5f, a.Position.y + HeightV});
    SetZoneBox(*this, {a.Position.x, a.Position.y - 0.12f, a.Position.z}, {out.x, top, out.z});
    SpawnPt = MJA->MJ45->BoxJObj->BallCenterPt->position() + Vec3(0.0f, HeightV, 0.0f);
}

void UpDownAimJumpOPS::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(MJA);
}

WallMoveCatchOPS::WallMoveCatchOPS() {
    OutOptions = OutOptionsOf({1, 2, 3, 5});
}

void WallMoveCatchOPS::Define(const PosDirRotRef& InPDRV, std::int64_t DLevel,
                              const std::shared_ptr<ObstaclePlaceHolder>& FromObst) {
    ObsTypeNo = ObsType::WallMoveCatch;
    NextObsTypeNo = GetARandomOut();
    const std::vector<Vec3> V3Arr;
    auto [Length, DoorHt] = ChamberFor(DLevel);
    const OPHOutVariableStorageCls p = FromObst->GetSpecialProperties();
    const bool afterOpening = LeavesThroughOpening(*FromObst);
    if (afterOpening) {
        // The chamber must be wider than the opening above it. At level 1 an opening of 0.8 raises
        // the length from 0.6 to 1.0. This comes before the entry shift below, which uses half of
        // the final length.
        Length = std::max(Length, p.HBOutWidth + 0.2f);
    }
    const float doorBase = OneOf(FromObst->ObsTypeNo, {4, 8, 9}) ? -0.3f : RandomFloat(-0.3f, 0.05f);
    const float DoorHtPosFromInPDRV = doorBase - DoorHt / 2.0f;
    float HtFromInPD = 1.0f;
    float TopEntryDistanceFromX0 = -1.0f;
    float TopOpeningWidth = 0.2f;
    if (OneOf(FromObst->ObsTypeNo, {5, 6})) {
        if (afterOpening) {
            HtFromInPD = DoorHt + 0.15f;
            TopOpeningWidth = p.HBOutWidth;
            // The ball falls in from above: the entry pose itself moves onto the top opening.
            AxisCls frame;
            frame.Define(Unit(Flat(InPDRV->Direction)));
            // Changes the caller's pose object, so whoever shares it, such as a predecessor whose
            // OutPDR was passed, sees the move. At level 1 the door height 0.7 gives HtFromInPD
            // 0.85; the entry sinks by that much, and the zone box top, entry plus HtFromInPD,
            // lands back at the original height.
            InPDRV->Position -= frame.XX * (Length / 2.0f) + frame.YY * HtFromInPD;
            TopEntryDistanceFromX0 = Length / 2.0f;
        } else if (FromObst->SubTypeNo == 2) {
            HtFromInPD = RandomFloat(0.12f, static_cast<float>(DLevel / 10) + 0.12f);
        }
    }
    // Reaches 0.3 below the door's lower edge, with DoorHtPosFromInPDRV as the door's middle. For
    // a door height of 0.7 and a base of -0.3 the middle is at -0.65, the lower edge at -1.0 and
    // the depth 1.3.
    const float DepthFromInPDR = DoorHt / 2.0f - DoorHtPosFromInPDRV + 0.3f;
    WMC = std::make_shared<WallMoveCatch>();
    const int DefaultPos = RandomInt(0, 2);
    WMC->DefineWMC(InPDRV, V3Arr, Length, 0.15f, DepthFromInPDR, HtFromInPD, DoorHt, DoorHtPosFromInPDRV,
                   DefaultPos, TopEntryDistanceFromX0, TopOpeningWidth, false,
                   FromObst->ObsTypeNo == ObsType::UpDownAimJump);
    InPDR = InPDRV;
    OutPDR = WMC->OutPDR;
    const PosDirRot& in = *InPDR;
    const Vec3 out = OutPDR->Position;
    SetZoneBox(*this, {in.Position.x, in.Position.y - DepthFromInPDR, in.Position.z},
               {out.x, in.Position.y + HtFromInPD, out.z});
    // Unlike the jumps, this spawns the ball at the exit: 0.05 back from it and 0.1 up.
    SpawnPt = out - 0.05f * Unit(in.Direction) + Vec3(0.0f, 0.1f, 0.0f);
}

void WallMoveCatchOPS::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(WMC);
}

WallMoveCatchV2OPS::WallMoveCatchV2OPS() {
    OutOptions = OutOptionsOf({1, 2, 3, 5});
}

void WallMoveCatchV2OPS::Define(const std::shared_ptr<ObstaclePlaceHolder>& FromObst) {
    PosDirRotRef entry;
    // On a first, unconnected call FromObst must not be null. Once FromOPHRef is set the argument
    // is ignored and the reserved pose is used, which is why BoxEndChoice can pass null.
    if (!FromOPHRef) {
        FromOPHRef = FromObst;
        entry = FromObst->OutPDR;
    } else {
        entry = ReservedEntryPose();
    }
    ObsTypeNo = ObsType::WallMoveCatch;
    NextObsTypeNo = GetARandomOut();
    WMCV2 = std::make_shared<WallMoveCatchV2>();
    // In place: the predecessor's exit moves with it.
    entry->Position += 0.07f * entry->Direction;
    WMCV2->DefineWMC(entry, 0.15f, 0.3f, std::nullopt, false, 0.3f, "MovingWallMat");
    InPDR = WMCV2->InPDR;
    OutPDR = WMCV2->OutPDR;
}

void WallMoveCatchV2OPS::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(WMCV2);
}

} // namespace tw

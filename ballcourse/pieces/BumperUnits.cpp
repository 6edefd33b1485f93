// The bumper units: the bumper jump (type 1) with its successor builder, the bumper jump into a
// stopper (type 2) and the stationary bumper (type 11).

#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"

#include <algorithm>

namespace tw {

using namespace units;

namespace {

constexpr float TrackWidth = 0.15f;
constexpr float WallThickness = 0.04f;

struct JumpSize {
    float length;
    float startExtension;
};

// Any level outside 1 to 6 falls to the default, which equals level 5. Levels 3 and 4 share the
// length 0.2 and differ only in the run-in, 0.8 against 0.5. DefineBOP adds the caller's
// AdditionalLengthOnStart to startExtension, so level 1 with 0.2 extra gets a run-in of 1.2.
JumpSize BumperJumpSize(std::int64_t DLevel) {
    switch (DLevel) {
    case 1:
        return {0.3f, 1.0f};
    case 2:
        return {0.3f, 0.8f};
    case 3:
    case 4:
        return {0.2f, DLevel == 3 ? 0.8f : 0.5f};
    case 5:
        return {0.3f, 0.5f};
    case 6:
        return {0.1f, 0.5f};
    default:
        return {0.3f, 0.5f};
    }
}

// The start wall stands upright after most typed units and slants after jumps and spike chains.
bool VerticalStartWall(std::int64_t FromObstType, bool VerticalSWall) {
    if (FromObstType >= 2 && FromObstType <= 8) {
        return true;
    }
    if (OneOf(FromObstType, {1, 9, 10})) {
        return false;
    }
    // Types outside 1 to 10 leave the choice to the caller. BumperFallSpike uses this path: it
    // passes the stationary bumper's type with VerticalSWall false and so gets a slanted start
    // wall.
    return VerticalSWall;
}

} // namespace

BumperOPS::BumperOPS() {
    OutOptions = OutOptionsOf({3, 4, 5, 8});
}

// InPDR shares the pose handed in instead of copying it, so a later change to that pose shows here
// too. The next type is settled here, before anything is built, and SetOutObs later only reads it.
void BumperOPS::DefineBOP(const PosDirRotRef& InPDRV, float Slope, float BottomLevel, std::int64_t DLevel,
                          std::int64_t FromObstType, bool /*HasSpikesAtStopper*/, float BumperForce,
                          float /*InTime*/, float /*OutTime*/, float SideWallHtV,
                          float AdditionalLengthOnStart, float AdditionalLengthOnEnd, bool IsSlopedBottom,
                          bool VerticalSWall, bool VerticalEWall) {
    ObsTypeNo = ObsType::Bumper;
    NextObsTypeNo = GetARandomOut();
    SJ = std::make_shared<SlopedJump>();
    InPDR = InPDRV;
    SlopeBOPS = Slope;
    const JumpSize size = BumperJumpSize(DLevel);
    const PosDirRot& in = *InPDR;
    SJ->DefineSJ(AsPosDir(in), BottomLevel, Slope, TrackWidth, size.length,
                 VerticalStartWall(FromObstType, VerticalSWall), VerticalEWall, SideWallHtV, WallThickness,
                 size.startExtension + AdditionalLengthOnStart, AdditionalLengthOnEnd + 0.01f, true,
                 BumperForce, IsSlopedBottom, "PathFloorMat2");
    OutPDR = SJ->OutPDR;
    const Vec3 out = OutPDR->Position;
    // The top takes the higher of entry and exit because a negative slope puts the exit below the
    // entry. With the entry at 2.0 and the exit at 2.3 the box reaches 2.4.
    SetZoneBox(*this, {in.Position.x, BottomLevel, in.Position.z},
               {out.x, std::max(in.Position.y, out.y) + 0.1f, out.z});
    SpawnPt = in.Position + 0.1f * Unit(in.Direction) + Vec3(0.0f, 0.2f, 0.0f);
}

// Needs DefineBOP to have run, since it switches on NextObsTypeNo and hands on OutPDR. A type
// without a case yields the blank place holder, not a null pointer.
std::shared_ptr<ObstaclePlaceHolder> BumperOPS::SetOutObs(std::int64_t DLevel) {
    auto blank = std::make_shared<ObstaclePlaceHolder>();
    // The successors receive this unit as their predecessor, so it must already be owned by a
    // shared_ptr; otherwise shared_from_this throws.
    const std::shared_ptr<ObstaclePlaceHolder> self = shared_from_this();
    switch (NextObsTypeNo) {
    case ObsType::UpDownAimJump: {
        auto next = std::make_shared<UpDownAimJumpOPS>();
        // The unset height lets the aimed jump choose its own: 0.7 before a catcher or sliding
        // box, else a random value from 1.2 to 2.0.
        next->Define(OutPDR, DLevel, ObsTypeNo, self, true, UnsetFloat);
        return next;
    }
    case ObsType::WallMoveCatch: {
        auto next = std::make_shared<WallMoveCatchOPS>();
        next->Define(OutPDR, DLevel, self);
        return next;
    }
    case ObsType::HorizontalBoxWalled: {
        auto next = std::make_shared<HorizontalBoxMCJAtR>();
        next->Define(DLevel, self);
        return next;
    }
    case ObsType::FallSpike: {
        auto next = std::make_shared<FallSpike>();
        next->Define(DLevel, self, false, nullptr, 0.08f);
        return next;
    }
    case ObsType::SyncSpikes: {
        auto next = std::make_shared<SyncSpikes>();
        next->Define(DLevel, self, false, 0.3f, 0.01f);
        return next;
    }
    default:
        return blank;
    }
}

void BumperOPS::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(SJ);
}

// Builds the jump first and then the stopper from the jump's exit. SideWallHtV reaches only the
// stopper, as the jump's side walls are fixed at 0.08, and MaterialStr does not reach a spiked
// stopper.
void BumpersWithStopOPS::DefineBWS(const PosDirRotRef& InPDRV, float Slope, float BottomLevel,
                                   bool HasSpikesAtStopper,
                                   const std::shared_ptr<ObstaclePlaceHolder>& /*FromOPH*/, float BumperForce,
                                   float InTime, float OutTime, float SideWallHtV, float AdditionalSLength,
                                   bool /*ShortEntry*/, const std::string& MaterialStr) {
    ObsTypeNo = ObsType::BumpersWithStop;
    SJ = std::make_shared<SlopedJump>();
    InPDR = InPDRV;
    const PosDirRot& in = *InPDR;
    if (IsUnset(BottomLevel)) {
        // The 0.3 is the jump length passed to DefineSJ below, so a falling track keeps 0.1 of
        // depth at its lower end. With the entry at 2.0 and slope -0.3 the bottom is 2.0 - 0.09 -
        // 0.1 = 1.81; a level or rising track gives 1.9. Change both lengths together.
        BottomLevel = Slope < 0.0f ? in.Position.y + 0.3f * Slope - 0.1f : in.Position.y - 0.1f;
    }
    const PosDir a = AsPosDir(in);
    SJ->DefineSJ(a, BottomLevel, Slope, TrackWidth, 0.3f, true, true, 0.08f, WallThickness,
                 AdditionalSLength + 0.2f, 0.01f, true, BumperForce, false, MaterialStr);
    const PosDir b = AsPosDir(*SJ->OutPDR);
    if (HasSpikesAtStopper) {
        auto spike = std::make_shared<SpikeCls>();
        spike->DefineSpike(b, BottomLevel, 0.8f, TrackWidth, OutTime, InTime,
                           static_cast<int>(SpikeBaseType::Grooved), true, true, SideWallHtV, WallThickness,
                           0.01f, 0.05f, true, SpikeMovementScr::BallTriggered, 5.0f, true);
        Stopper = spike;
    } else {
        // The stopper climbs at 0.8 over a length of 0.1, a rise of 0.08 that slows the ball after
        // the jump.
        auto path = std::make_shared<PlainPath>();
        path->DefinePP(b, BottomLevel, 0.8f, TrackWidth, 0.1f, true, true, SideWallHtV, WallThickness, true,
                       false, true, true, MaterialStr, false, "default");
        Stopper = path;
    }
    // From here on the unit holds its own entry pose, not the one it was handed.
    InPDR = NewPose(a.Position, a.Direction);
    // The unit's exit is the stopper's, so the successor and the zone box start from the end of
    // the climb and not from the jump's landing edge.
    OutPDR = Stopper->OutPDR;
    const Vec3 out = OutPDR->Position;
    SetZoneBox(*this, {a.Position.x, BottomLevel, a.Position.z},
               {out.x, std::max(a.Position.y, out.y) + 0.1f, out.z});
    SpawnPt = a.Position + 0.1f * Unit(a.Direction) + Vec3(0.0f, 0.2f, 0.0f);
}

void BumpersWithStopOPS::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    DeleteIfBuilt(SJ);
    DeleteIfBuilt(Stopper);
}

BumperV2OPS::BumperV2OPS() {
    // This number marks the unit until Define replaces it with the real type.
    ObsTypeNo = ObsType::BumperV2Undefined;
}

void BumperV2OPS::Define(const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, float AngFromUpCWInDeg,
                         const std::string& MaterialStr, const PosDirRotRef& InPDRV) {
    // Has to be read before FromOPHRef is filled below, or a first call would look like a unit
    // that was already connected.
    const bool direct = FromOPHRef == nullptr;
    if (direct) {
        FromOPHRef = FromOPH;
    }
    ObsTypeNo = ObsType::BumperV2;
    SB = std::make_shared<StationaryBumper>();
    PosDirRotRef entry = InPDRV;
    if (!entry) {
        // An explicit InPDRV wins over both sources. Without one, an unconnected unit needs a
        // non-null FromOPH to take the exit from, while a connected one uses its reserved pose and
        // may be given a null FromOPH, as BoxEndChoice does.
        entry = direct ? FromOPH->OutPDR : ReservedEntryPose();
    }
    SB->Define(entry, AngFromUpCWInDeg, TrackWidth, 0.02f, "Clear Plastic", MaterialStr, true);
    ExitPoints = SB->ExitPoints;
    InPDR = SB->InPDR;
    OutPDR = SB->OutPDR;
}

OPHOutVariableStorageCls BumperV2OPS::GetSpecialProperties() {
    OPHOutVariableStorageCls properties = ObstaclePlaceHolder::GetSpecialProperties();
    // SB exists only after Define; before that the caller gets just the base properties.
    if (SB) {
        properties.BV2BumperAxis = SB->AxisBumper;
        properties.BV2BumperCenter = SB->BumperCenter;
    }
    return properties;
}

} // namespace tw

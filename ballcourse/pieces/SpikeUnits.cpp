// The spike units: the fall onto timed spikes (type 8) and the chain of spikes firing in sequence
// (type 9).

#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"

#include <algorithm>

namespace tw {

using namespace units;

namespace {

// Also the length of a plain trap, since the grille is square: each trap in FallSpike moves the
// exit on by 0.15.
constexpr float TrackWidth = 0.15f;
constexpr float LowWallHt = 0.08f;
constexpr float LowWallThickness = 0.04f;
// The float just above 0.45 and 0.17; the drops are laid out with these values.
constexpr float FallBackAlongX = 0.45000002f;
constexpr float SpikeDrop = 0.17000002f;

// The count must be at least 1, because SyncSpikes::Define takes its exit from the last spike.
// Levels 1, 4 and 5 are fixed; a level outside 1 to 6, even 0 or below, takes the default range.
std::int32_t SyncSpikeCount(std::int64_t DLevel) {
    switch (DLevel) {
    case 1:
        return 1;
    case 2:
        return RandomInt(1, 3);
    case 3:
        return RandomInt(1, 4);
    case 4:
    case 5:
        return 2;
    case 6:
        return RandomInt(3, 6);
    default:
        return RandomInt(3, 7);
    }
}

} // namespace

FallSpike::FallSpike() {
    OutOptions = OutOptionsOf({2, 3, 4, 5});
}

// Without FromObst the entry comes from InPDRV, which must then be set because it is read right
// away.
void FallSpike::Define(std::int64_t /*DLevel*/, const std::shared_ptr<ObstaclePlaceHolder>& FromObst,
                       bool ShorterSpikes, const PosDirRotRef& InPDRV, float WallHt) {
    ObsTypeNo = ObsType::FallSpike;
    NextObsTypeNo = GetARandomOut();
    if (FromObst) {
        const PosDirRot& from = *FromObst->OutPDR;
        Vec3 position;
        if (OneOf(FromObst->ObsTypeNo, {1, 2, 3, 4, 8, 9})) {
            position = from.Position;
        } else if (OneOf(FromObst->ObsTypeNo, {5, 6})) {
            // The offsets follow the world axes, not the heading. With OutMode 1, an exit at (2,
            // 1, 0) gives an entry at about (1.55, 0.2, 0).
            position = from.Position + (FromObst->OutMode == 1 ? Vec3(-FallBackAlongX, -0.8f, 0.0f)
                                                               : Vec3(0.0f, -0.1f, 0.0f));
        }
        InPDR = NewPose(position, from.Direction);
    } else {
        InPDR = InPDRV;
    }
    const PosDirRot& in = *InPDR;
    // The traps lie 0.3 below the entry, which makes the fall, and the common bottom is 0.4 lower
    // still.
    PosDir d({in.Position.x, in.Position.y - 0.3f, in.Position.z}, Flat(in.Direction));
    const float BottomLevel = d.Position.y - 0.4f;
    // Each call moves d to the new trap's exit, so the order of calls is the order along the
    // track. Four traps start at 0, 0.15, 0.3 and 0.45.
    const auto spikeAt = [&](float sideWallHt) {
        auto spike = std::make_shared<SpikeCls>();
        spike->DefineSpike(d, BottomLevel, 0.0f, TrackWidth, 5.0f, 0.0f,
                           static_cast<int>(SpikeBaseType::Plain), true, true, sideWallHt, LowWallThickness,
                           0.02f, 0.02f, false, SpikeMovementScr::Timed, 3.0f, true);
        d.Position = spike->OutPDR->Position;
        return spike;
    };
    // The shorter form skips these two, so the row is 0.3 long instead of 0.6.
    if (!ShorterSpikes) {
        Spike1 = spikeAt(LowWallHt);
        Spike2 = spikeAt(WallHt);
    }
    Spike3 = spikeAt(LowWallHt);
    Spike4 = spikeAt(LowWallHt);
    // Lifts the path's start to 0.15 above the unit's entry: 0.3 down to the traps, then 0.45 up.
    d.Position = Spike4->OutPDR->Position + Vec3(0.0f, 0.45f, 0.0f);
    PP = std::make_shared<PlainPath>();
    PP->DefinePP(d, BottomLevel, -0.4f, TrackWidth, 0.5f, false, true, LowWallHt, LowWallThickness, true,
                 false, true, true, "Beige", false, "default");
    OutPDR = PP->OutPDR;
    const Vec3 out = OutPDR->Position;
    SetZoneBox(*this, {in.Position.x, BottomLevel, in.Position.z},
               {out.x, std::max(in.Position.y, out.y) + 0.1f, out.z});
    // d still holds the path's start, so this point lies past the spikes, just above the path.
    SpawnPt = d.Position + 0.05f * Unit(d.Direction) + Vec3(0.0f, 0.1f, 0.0f);
}

void FallSpike::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    for (const auto& piece : {Spike1, Spike2, Spike3, Spike4}) {
        DeleteIfBuilt(piece);
    }
    DeleteIfBuilt(PP);
}

SyncSpikes::SyncSpikes() {
    OutOptions = OutOptionsOf({1, 2, 3, 4, 6});
}

// FromObst is required here, as there is no other source for the entry.
void SyncSpikes::Define(std::int64_t DLevel, const std::shared_ptr<ObstaclePlaceHolder>& FromObst,
                        bool SlantLastWall, float SLengthV, float ELength) {
    ObsTypeNo = ObsType::SyncSpikes;
    NextObsTypeNo = GetARandomOut();
    const PosDirRot& from = *FromObst->OutPDR;
    const bool level = OneOf(FromObst->ObsTypeNo, {1, 2, 3, 4, 8, 9});
    InPDR = NewPose(from.Position - Vec3(0.0f, level ? 0.0f : 0.1f, 0.0f), from.Direction);
    NoOfSpikes = SyncSpikeCount(DLevel);
    const auto N = static_cast<std::size_t>(NoOfSpikes);
    SC.assign(N, nullptr);
    const PosDir b = AsPosDir(*InPDR);
    // One bottom serves the whole chain, so it is set from the full descent first. Each link
    // counts for 0.17, a grille of 0.15 plus two ends of 0.01. Two spikes give 0.3 * 0.64 + 0.1,
    // or 0.292 below the entry.
    const float BottomLevel =
        b.Position.y - 0.3f * (0.3f + SpikeDrop * static_cast<float>(NoOfSpikes)) - 0.1f;
    PosDir at = b;
    for (std::size_t k = 0; k < N; ++k) {
        const bool last = k + 1 == N;
        // A lone spike keeps its upright end wall even when SlantLastWall is set.
        const bool slanted = last && N > 1 && SlantLastWall;
        SC[k] = std::make_shared<SpikeCls>();
        // Only the chain's outer ends get SLengthV and ELength; inner joints have 0.01 on each
        // side, so neighbouring grilles are 0.02 apart. InTime grows by 0.1 per link: 2.0, 2.1,
        // 2.2.
        SC[k]->DefineSpike(at, BottomLevel, -0.3f, TrackWidth, 0.1f, 2.0f + 0.1f * static_cast<float>(k),
                           static_cast<int>(SpikeBaseType::Grooved), true, !slanted, LowWallHt,
                           LowWallThickness, k == 0 ? SLengthV : 0.01f, last ? ELength : 0.01f, true,
                           SpikeMovementScr::Timed, 3.0f, true);
        // The exit direction is already tilted, but DefineSpike flattens it before applying the
        // slope, so the tilt does not build up from link to link.
        at = AsPosDir(*SC[k]->OutPDR);
    }
    OutPDR = SC.back()->OutPDR;
    const Vec3 out = OutPDR->Position;
    const PosDirRot& in = *InPDR;
    SetZoneBox(*this, {in.Position.x, BottomLevel, in.Position.z},
               {out.x, std::max(in.Position.y, out.y) + 0.1f, out.z});
    // Measured back from the exit, so it lies beyond the last grille only if ELength is clearly
    // longer than 0.05.
    SpawnPt = out - 0.05f * Unit(in.Direction) + Vec3(0.0f, 0.1f, 0.0f);
}

void SyncSpikes::DeleteGOs() {
    ObstaclePlaceHolder::DeleteGOs();
    for (const auto& spike : SC) {
        DeleteIfBuilt(spike);
    }
}

} // namespace tw

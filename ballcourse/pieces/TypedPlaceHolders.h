#pragma once

// The typed obstacle units: each carries a type number and the types allowed to follow it, and
// builds its pieces at once in its define operation, leaving InPDR and OutPDR for its neighbours
// (UpDownAimJumpOPS sets only OutPDR). A bumper jump also builds its own successor. Lengths are
// world units, slopes tangents, times seconds; DLevel is the difficulty. The units own their
// pieces; the scene owns the objects, which DeleteGOs removes (except for the stationary bumper,
// which removes nothing). The sliding-box units of types 5 and 10 are in SlidingBoxUnits.h.

#include "ballcourse/pieces/MovingAimedJump.h"
#include "ballcourse/pieces/MovingWall.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "ballcourse/pieces/SpikeCls.h"
#include "ballcourse/pieces/StationaryBumper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// Type 1: a bumper jump. Successors 3, 4, 5, 8.
class BumperOPS : public ObstaclePlaceHolder {
public:
    BumperOPS();
    // InPDR is InPDRV itself. HasSpikesAtStopper, InTime and OutTime have no effect.
    void DefineBOP(const PosDirRotRef& InPDRV, float Slope, float BottomLevel, std::int64_t DLevel,
                   std::int64_t FromObstType, bool HasSpikesAtStopper, float BumperForce, float InTime,
                   float OutTime, float SideWallHtV, float AdditionalLengthOnStart,
                   float AdditionalLengthOnEnd, bool IsSlopedBottom, bool VerticalSWall, bool VerticalEWall);
    // Builds the successor of the drawn type from this unit's exit; types without a builder give
    // a blank unit.
    std::shared_ptr<ObstaclePlaceHolder> SetOutObs(std::int64_t DLevel) override;
    void DeleteGOs() override;

    std::shared_ptr<SlopedJump> SJ;
    // The slope it was defined with; the level builders slope the following path by it.
    float SlopeBOPS = 0.0f;
};

// Type 2: a bumper jump into a stopper, with or without spikes. No successors.
class BumpersWithStopOPS : public ObstaclePlaceHolder {
public:
    // BottomLevel may be unset. FromOPH and ShortEntry have no effect; InPDR becomes a copy.
    void DefineBWS(const PosDirRotRef& InPDRV, float Slope, float BottomLevel, bool HasSpikesAtStopper,
                   const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, float BumperForce, float InTime,
                   float OutTime, float SideWallHtV, float AdditionalSLength, bool ShortEntry,
                   const std::string& MaterialStr);
    void DeleteGOs() override;

    std::shared_ptr<SlopedJump> SJ;
    std::shared_ptr<SingleObsCls> Stopper;
};

// Type 3: the moving aimed jump. Successors 2, 3, 4, 5, 6, 9.
class UpDownAimJumpOPS : public ObstaclePlaceHolder {
public:
    UpDownAimJumpOPS();
    // HeightV (the box's top limit above the entry) may be unset. InPDR stays unassigned.
    void Define(const PosDirRotRef& InPDRV, std::int64_t DLevel, std::int64_t FromOBStype,
                const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, bool HasCovers, float HeightV);
    void DeleteGOs() override;

    std::shared_ptr<MoveJumpAimScr> MJA;
};

// Type 4: the moving-wall catcher with its spiked chamber. Successors 1, 2, 3, 5.
class WallMoveCatchOPS : public ObstaclePlaceHolder {
public:
    WallMoveCatchOPS();
    // After a sliding box that leaves through its opening, InPDRV itself is moved back and down
    // onto the chamber's top entry.
    void Define(const PosDirRotRef& InPDRV, std::int64_t DLevel,
                const std::shared_ptr<ObstaclePlaceHolder>& FromObst);
    void DeleteGOs() override;

    std::shared_ptr<WallMoveCatch> WMC;
};

// Type 4, second form: the moving wall alone above its entry. Successors 1, 2, 3, 5.
class WallMoveCatchV2OPS : public ObstaclePlaceHolder {
public:
    WallMoveCatchV2OPS();
    // Starts at a reserved exit of FromOPHRef, or else at FromObst's exit; that pose object is
    // moved 0.07 along its direction in place.
    void Define(const std::shared_ptr<ObstaclePlaceHolder>& FromObst);
    void DeleteGOs() override;

    std::shared_ptr<WallMoveCatchV2> WMCV2;
};

// Type 8: two timed spikes after a drop, and a path up out of them. Successors 2, 3, 4, 5.
class FallSpike : public ObstaclePlaceHolder {
public:
    FallSpike();
    // ShorterSpikes builds Spike3 and Spike4 only, else all four. Without FromObst the unit starts
    // at InPDRV itself. DLevel and WallHt have no effect.
    void Define(std::int64_t DLevel, const std::shared_ptr<ObstaclePlaceHolder>& FromObst, bool ShorterSpikes,
                const PosDirRotRef& InPDRV, float WallHt);
    void DeleteGOs() override;

    std::shared_ptr<SpikeCls> Spike1;
    std::shared_ptr<SpikeCls> Spike2;
    std::shared_ptr<SpikeCls> Spike3;
    std::shared_ptr<SpikeCls> Spike4;
    std::shared_ptr<PlainPath> PP;
};

// Type 9: a downhill chain of spikes that pop out one after another. Successors 1, 2, 3, 4, 6.
class SyncSpikes : public ObstaclePlaceHolder {
public:
    SyncSpikes();
    void Define(std::int64_t DLevel, const std::shared_ptr<ObstaclePlaceHolder>& FromObst, bool SlantLastWall,
                float SLengthV, float ELength);
    void DeleteGOs() override;

    std::vector<std::shared_ptr<SpikeCls>> SC;
    std::int32_t NoOfSpikes = 0;
};

// Type 11 (-1 until defined): a stationary bumper disc closing the track. No successors.
class BumperV2OPS : public ObstaclePlaceHolder {
public:
    BumperV2OPS();
    // The entry is InPDRV when given, else the reserved exit of FromOPHRef, else FromOPH's exit.
    void Define(const std::shared_ptr<ObstaclePlaceHolder>& FromOPH, float AngFromUpCWInDeg,
                const std::string& MaterialStr, const PosDirRotRef& InPDRV);
    // Adds the bumper's frame and centre, from which sliding boxes start.
    OPHOutVariableStorageCls GetSpecialProperties() override;

    std::shared_ptr<StationaryBumper> SB;
};

} // namespace tw

#pragma once

// The choice units hand on two or three exits (OutPDR, OutPDR2, OutPDR3) between which play
// decides: JumpChoice, a bumper jump whose landing splits into an upper path (reached with a kick)
// and a lower one; BoxSideChoice, a bumper jump with stop into a shuttling box across the track
// with a path leaving each end; BoxEndChoice, a stationary bumper into a shuttling box with up to
// three exits along it. BumperFallSpike is a bumper jump over a short fall onto spikes, and
// BumperFallSpikeOPH lets it stand in a chain. None has a type number; none removes its scene
// objects. Lengths are world units, slopes tangents.

#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"

#include <cstdint>
#include <memory>

namespace tw {

class JumpChoice : public ObstaclePlaceHolder {
public:
    // bottomLevel equal to the small unset value lies 0.5 below the entry. OutPDR is the upper
    // exit, OutPDR2 the lower; out2Orientation turns the lower path.
    void Define(const PosDirRotRef& InPDRV, float bottomLevel, float Slope, bool verticalStartWall,
                std::int32_t out2Orientation);

    std::shared_ptr<PlainPathOPH> PP;
    std::shared_ptr<SlopedJump> SJ;
    std::shared_ptr<PlainPath> PP2;
    PosDirRotRef OutPDR2;
};

class BoxSideChoice : public ObstaclePlaceHolder {
public:
    // OutPDR leaves the box's far end, OutPDR2 its start end, facing the other way.
    void Define(const PosDirRotRef& InPDRV);

    PosDirRotRef OutPDR2;
};

class BoxEndChoice : public ObstaclePlaceHolder {
public:
    // The exits present (wall catcher, second bumper, end path, in that order) fill OutPDR,
    // OutPDR2 and OutPDR3; with none, OutPDR stays null. InPDR is InPDRV itself.
    void Define(const PosDirRotRef& InPDRV, bool HasWMC, bool HasBV2, bool HasPP);

    PosDirRotRef OutPDR2;
    PosDirRotRef OutPDR3;
    std::shared_ptr<WallMoveCatchV2OPS> WMC;
    std::shared_ptr<BumperV2OPS> BV2;
    std::shared_ptr<PlainPathOPH> PP;
};

class BumperFallSpike : public PieceOf<BumperFallSpike> {
public:
    // The jump's run-in is 0.5 + AdditionalLengthOnStart long.
    void Define(const PosDirRotRef& InPDRV, float AdditionalLengthOnStart);
};

class BumperFallSpikeOPH : public ObstaclePlaceHolder {
public:
    void Define(const PosDirRotRef& InPDRV, float AdditionalLengthOnStart);

    std::shared_ptr<BumperFallSpike> BFS;
};

} // namespace tw

#pragma once

// The records of the random level's plan: the generator's own type codes, one end of a link
// between two nodes, a node of the chain and an entry of the build walk's stack. Ids are slots of
// the plan's id pool; -1 means none. The plan owns every record; a node's place-holder is shared
// with the scene objects it built.

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// What a node becomes. These are the generator's codes, not the pieces' type numbers.
namespace RLCType {
inline constexpr std::int32_t BumperWithStop = 1;    // a bumper jump into a stopper
inline constexpr std::int32_t AngledBumper = 2;      // an angled stationary bumper
inline constexpr std::int32_t BumperFallSpike = 101; // a bumper jump over falling spikes
inline constexpr std::int32_t SideBumpRamp = 102;    // a turning track into a side-bumper ramp
inline constexpr std::int32_t SyncSpikes = 104;      // spikes from the previous node's exit
inline constexpr std::int32_t FallCatcher = 105;     // a fall shaft over a moving-wall catcher
inline constexpr std::int32_t BoxSideChoice = 302;   // a turning track into a sideways box choice
inline constexpr std::array<std::int32_t, 7> All{BumperWithStop, AngledBumper, BumperFallSpike, SideBumpRamp,
                                                 SyncSpikes,     FallCatcher,  BoxSideChoice};
} // namespace RLCType

// The link's sides: 1 a node's in records, 2 its out records.
namespace RLCSide {
inline constexpr std::int32_t None = -1;
inline constexpr std::int32_t In = 1;
inline constexpr std::int32_t Out = 2;
} // namespace RLCSide

// One end of a link: the node at the other end, the side there and that side's record index.
class ConnDataRLC {
public:
    ConnDataRLC() : RealPDR(MakePosDirRot()) {}

    std::int64_t ObsNoConn = -1;
    std::int32_t ConnectedAtInOrOut = -1;
    std::int32_t ConnNo = -1;
    // This end's pose once the node is built: a pose object of the built piece.
    PosDirRotRef RealPDR;
};

class ObsForRLC {
public:
    // The type, one in record linked to FromObstNo's side InOrOut, record connNo, and one free out
    // record; a code outside the seven records nothing.
    void PreDefine(std::int32_t obsType, std::int64_t FromObstNo, std::int32_t InOrOut, std::int32_t connNo);

    std::vector<ConnDataRLC> InConn;
    std::vector<ConnDataRLC> OutConn;
    std::vector<PosDirRotRef> OutPDR; // declared, not used
    std::int32_t ObsType = 0;
    std::int32_t ListNo = 0; // declared, not used
    bool IsAlreadyCreated = false;
    // The place-holder built for the node; null until then.
    std::shared_ptr<ObstaclePlaceHolder> OPH;
};

// An entry of the build walk: a built node and the out record it examines next.
struct DataClsForObsCrStack {
    std::int64_t ObsNo = -1;
    std::int32_t CurrConnInAnalysis = 0;
};

} // namespace tw

/*
 * Plans a random level as a chain of obstacle nodes, each planned with one entry and one exit
 * record. AddFirstObstacle starts the chain, AddConnectionAtEnd appends a type allowed after the
 * current last node, and AddFinishObject appends the closing node. LastObjNo carries the end of
 * the chain between these calls, so AddFirstObstacle must come first: with LastObjNo at -1 the
 * lookup in Node throws. Ids index Obstacles directly, and an id of -1 in a record marks it as
 * unconnected.
 */
#include "ballcourse/levels/ObsListRLC.h"

#include <algorithm>

namespace tw {

void ObsForRLC::PreDefine(std::int32_t obsType, std::int64_t FromObstNo, std::int32_t InOrOut,
                          std::int32_t connNo) {
    // A type outside RLCType::All leaves the node's type and records as they were.
    if (std::find(RLCType::All.begin(), RLCType::All.end(), obsType) == RLCType::All.end()) {
        return;
    }
    ObsType = obsType;
    InConn.assign(1, ConnDataRLC());
    InConn[0].ObsNoConn = FromObstNo;
    InConn[0].ConnectedAtInOrOut = InOrOut;
    InConn[0].ConnNo = connNo;
    // The exit starts as a default record; the call that appends the next node fills it in.
    OutConn.assign(1, ConnDataRLC());
}

// Obstacles gets its full size here, so references to nodes stay valid while the plan grows. The
// generator is kept by pointer and must outlive the list.
ObsListRLC::ObsListRLC(std::int64_t MaxNoOfItems, Random& random)
    : ArrayLisst(MaxNoOfItems), Obstacles(static_cast<std::size_t>(MaxNoOfItems)), FirstPDR(MakePosDirRot()),
      random_(&random) {
    FirstPDR->Position = Vec3(30.0f, 10.0f, 30.0f);
    FirstPDR->Direction = Vec3(1.0f, 0.0f, 0.0f);
    MainPathDirSPt = FirstPDR->Position;
}

void ObsListRLC::AddFirstObstacle() {
    const std::int32_t draw = random_->Range(1, 4);
    const std::int32_t type = draw == 1   ? RLCType::BumperWithStop
                              : draw == 2 ? RLCType::AngledBumper
                                          : RLCType::SideBumpRamp;
    // The three -1 values say that nothing leads into the first node.
    FirstObsNo = AddNewObstacle(type, -1, -1, -1);
    LastObjNo = FirstObsNo;
}

std::int64_t ObsListRLC::AddNewObstacle(std::int32_t OType, std::int64_t ConnectToObsNo,
                                        std::int32_t ConnectedToInOrOutOfFrom, std::int32_t ConnNo) {
    const std::int64_t id = AddNewItem();
    ObsForRLC& node = Node(id);
    // Clears whatever the slot held before, so no old connection survives under this id.
    node = ObsForRLC();
    node.ObsType = OType;
    node.PreDefine(OType, ConnectToObsNo, ConnectedToInOrOutOfFrom, ConnNo);
    return id;
}

std::int64_t ObsListRLC::AddConnectionAtEnd() {
    const std::int32_t type = ChooseNextObstacleType(Node(LastObjNo).ObsType);
    // Links are written from both ends. If node 4 is last and the new id is 5, this call sets node
    // 5's entry to (4, Out, 0) and the lines below set node 4's exit to (5, In, 0). LastObjNo
    // moves on only afterwards, because both links need its old value.
    const std::int64_t next = AddNewObstacle(type, LastObjNo, RLCSide::Out, 0);
    ConnDataRLC& out = Node(LastObjNo).OutConn.at(0);
    out.ObsNoConn = next;
    out.ConnectedAtInOrOut = RLCSide::In;
    out.ConnNo = 0;
    LastObjNo = next;
    return next;
}

std::int64_t ObsListRLC::AddFinishObject() {
    // The type is fixed, so no draw is made and the successor table is not consulted: the finish
    // may follow a BumperWithStop, after which the table allows no AngledBumper.
    const std::int64_t finish = AddNewObstacle(RLCType::AngledBumper, LastObjNo, RLCSide::Out, 0);
    ConnDataRLC& out = Node(LastObjNo).OutConn.at(0);
    out.ObsNoConn = finish;
    out.ConnectedAtInOrOut = RLCSide::In;
    out.ConnNo = 0;
    LastObjNo = finish;
    return finish;
}

std::int32_t ObsListRLC::ChooseNextObstacleType(std::int32_t obsType) {
    SetPossibleNextObstacle(obsType);
    // Each list entry is one candidate, so after BumperWithStop the index selects between two
    // types. An empty list would make the at() below throw.
    const std::int32_t index = random_->Range(0, static_cast<int>(PossibleNextObstacle.size()));
    return PossibleNextObstacle.at(static_cast<std::size_t>(index));
}

// Replaces the candidate list with the types allowed after obsType. FallCatcher may follow every
// type listed here, SyncSpikes only the two bumpers BumperWithStop and AngledBumper, and just
// BumperFallSpike and FallCatcher may follow themselves. An unlisted type keeps the previous list.
void ObsListRLC::SetPossibleNextObstacle(std::int32_t obsType) {
    using namespace RLCType;
    switch (obsType) {
    case BumperWithStop:
        PossibleNextObstacle = {SyncSpikes, FallCatcher};
        break;
    case AngledBumper:
        PossibleNextObstacle = {SyncSpikes, FallCatcher, BoxSideChoice};
        break;
    case BumperFallSpike:
    case SyncSpikes:
    case FallCatcher:
        PossibleNextObstacle = {BumperWithStop, AngledBumper, BumperFallSpike,
                                SideBumpRamp,   FallCatcher,  BoxSideChoice};
        break;
    case SideBumpRamp:
        PossibleNextObstacle = {BumperWithStop, AngledBumper, BumperFallSpike, FallCatcher, BoxSideChoice};
        break;
    case BoxSideChoice:
        PossibleNextObstacle = {BumperWithStop, AngledBumper, BumperFallSpike, SideBumpRamp, FallCatcher};
        break;
    default:
        break;
    }
}

// Can splice a node into a link. Say node 7's entry is held by node 5's exit and node 3's exit is
// connected to it: 3 and 7 now point at each other, and if node 3's entry is free, node 5's exit
// is joined to it, giving 5, 3, 7.
void ObsListRLC::ConnectObs(std::int64_t FromObsNo, std::int32_t FrInOut, std::int32_t FConnNo,
                            std::int64_t ToObsNo, std::int32_t ToInOut, std::int32_t ToConnNo) {
    auto side = [this](std::int64_t id, std::int32_t inOut) -> std::vector<ConnDataRLC>& {
        ObsForRLC& node = Node(id);
        return inOut == RLCSide::In ? node.InConn : node.OutConn;
    };
    auto link = [](ConnDataRLC& record, std::int64_t id, std::int32_t inOut, std::int32_t no) {
        record.ObsNoConn = id;
        record.ConnectedAtInOrOut = inOut;
        record.ConnNo = no;
    };
    link(side(FromObsNo, FrInOut).at(static_cast<std::size_t>(FConnNo)), ToObsNo, ToInOut, ToConnNo);
    ConnDataRLC& target = side(ToObsNo, ToInOut).at(static_cast<std::size_t>(ToConnNo));
    // The old partner is copied out first because the link call below overwrites the target
    // record.
    const std::int64_t partner = target.ObsNoConn;
    const std::int32_t partnerSide = target.ConnectedAtInOrOut;
    const std::int32_t partnerNo = target.ConnNo;
    link(target, FromObsNo, FrInOut, FConnNo);
    if (partner == -1) {
        return;
    }
    // The old partner moves to the From node's first free record on the side facing it.
    const std::int32_t freeSide = partnerSide == RLCSide::In ? RLCSide::Out : RLCSide::In;
    std::vector<ConnDataRLC>& records = side(FromObsNo, freeSide);
    const auto free =
        std::find_if(records.begin(), records.end(), [](const ConnDataRLC& r) { return r.ObsNoConn == -1; });
    if (free == records.end()) {
        return;
    }
    const auto k = static_cast<std::int32_t>(free - records.begin());
    // Both ends are rewritten again, so the partner and the From node name each other's side and
    // record number.
    link(side(partner, partnerSide).at(static_cast<std::size_t>(partnerNo)), FromObsNo, freeSide, k);
    link(*free, partner, partnerSide == RLCSide::In ? RLCSide::In : RLCSide::Out, partnerNo);
}

} // namespace tw

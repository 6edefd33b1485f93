/*
 * Steps an enemy from node to node, with the link from SMN to EMN as the current segment.
 * UpdateLoc has no effect until both a graph and a node are set. It then advances the position
 * until a step overshoots EMN, makes EMN the new SMN and picks the next side, at a junction
 * through Decide, which takes its target from Goal. StartLink rebuilds the segment's end points,
 * length and unit direction, on which the distance test of the following steps relies.
 */
#include "maze/play/CharacterEnemyMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "maze/generation/MNodeColl.h"

#include <array>

namespace tw {

namespace {
// The head's yaw in degrees for sides 0, 1, 2, 3.
constexpr std::array<float, 4> SideYaw{90.0f, 270.0f, 0.0f, 180.0f};
} // namespace

void CharacterEnemyMovement::Start() {
    PrevActNo = 0;
    CurrDir = -1;
    AddY = 0.6f;
    MovementV3 = Vec3::Zero();
    MovementMode = ScatterMode;
}

void CharacterEnemyMovement::Initialize(const MNodeColl& MNCV) {
    MNC = &MNCV;
}

void CharacterEnemyMovement::ForceMoveToMN(std::int64_t MNNo) {
    const Vec3 p = MNC->Node(MNNo).PathPos;
    object().SetPosition(p);
    SMN = EMN = MNNo;
    SPt = EPt = p;
    MovementV3 = Vec3::Zero();
    Speed = StartSpeed;
}

void CharacterEnemyMovement::ForceMoveToFirstMn() {
    ForceMoveToMN(MNC->CornerMns[1]);
}

void CharacterEnemyMovement::StartLink(int Dir) {
    CurrDir = Dir;
    EMN = MNC->Link(SMN, Dir);
    SPt = MNC->Node(SMN).PathPos;
    EPt = MNC->Node(EMN).PathPos;
    SToEDist = Vec3::Distance(SPt, EPt);
    MovementV3 = Vec3::Normalize(EPt - SPt);
}

void CharacterEnemyMovement::UpdateLoc() {
    if (MNC == nullptr || SMN == -1) {
        return; // not yet placed on a maze
    }
    if (CurrDir == -1) {
        for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
            if (MNC->Link(SMN, side) != -1) {
                StartLink(side);
                MNNoV = EMN;
                break;
            }
        }
    }
    const Vec3 pos = object().position();
    NextPosV = pos + MovementV3 * Speed;
    NextDistFromS = Vec3::Distance(NextPosV, SPt);
    ExtraDist = NextDistFromS - SToEDist;
    if (!(ExtraDist > 0.0f)) {
        NextDistFromE = Vec3::Distance(EPt, NextPosV);
        ExtraDist = NextDistFromE - SToEDist;
        object().SetPosition(NextPosV);
        return;
    }

    // Passed EMN: count its horizontal links and note the last one, in slot order, that is not SMN.
    int links = 0;
    int otherSide = -1;
    for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
        const std::int64_t n = MNC->Link(EMN, side);
        if (n == -1) {
            continue;
        }
        ++links;
        if (n != SMN) {
            otherSide = side;
        }
    }
    if (links == 2) {
        // A corridor or a bend: no draw, no query, and the decision's from-node stays.
        SMN = EMN;
        StartLink(otherSide);
    } else {
        // The node being left must be saved before SMN is overwritten, because the path query
        // needs it. Decide also runs before StartLink replaces CurrDir, so it still sees the
        // direction of arrival.
        FromMNNoForClosestDirCrawl = SMN;
        SMN = EMN;
        StartLink(Decide());
    }
    // The overshoot is carried into the new link, so speed stays even across nodes. On a link of
    // length 1 entered exactly at its node, step 14 at 0.075 reaches 1.05, and the enemy is put
    // 0.05 beyond the node along the new side.
    NextPosV = MNC->Node(SMN).PathPos + DirToV3(CurrDir) * ExtraDist;
    if (HLScr) {
        HLScr->TargetYRot = SideYaw[static_cast<std::size_t>(CurrDir)];
    }
    object().SetPosition(NextPosV);
}

std::int64_t CharacterEnemyMovement::Goal() const {
    if (MovementMode != PursuitMode) {
        return CorenerMNNo;
    }
    if (!TMN) {
        return -1;
    }
    const int r = World::Current().random().Range(0, 10);
    if (r < LeavingNodeChances) {
        return TMN->T[4];
    }
    // A TargetMNNo outside 0 to 4 makes at() throw std::out_of_range.
    return TMN->T.at(static_cast<std::size_t>(TargetMNNo));
}

int CharacterEnemyMovement::Decide() {
    const std::int64_t goal = Goal();
    const int d = MNC->ClosestDirFromTo(SMN, goal, FromMNNoForClosestDirCrawl);
    DirV = d;
    const int back = OppSide(CurrDir);
    if (d != -1 && d != back) {
        return d;
    }
    // Without a usable answer from the query, the lowest-numbered linked side other than the way
    // back is taken.
    for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
        if (side != back && MNC->Link(SMN, side) != -1) {
            return side;
        }
    }
    // A dead end leaves only the way back.
    return back;
}

} // namespace tw

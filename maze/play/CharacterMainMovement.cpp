#include "maze/play/CharacterMainMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "maze/generation/MNodeColl.h"
#include "maze/play/ControlClass.h"
#include "maze/play/HeadLookScr.h"

#include <array>

namespace tw {

namespace {

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// The first node in a horizontal slot of MNNo, trying the sides from a random start side, that is
// none of the excluded nodes; -1 when there is none.
std::int64_t RandomOtherLink(const MNodeColl& g, std::int64_t MNNo, std::int64_t Ex1, std::int64_t Ex2) {
    const int start = World::Current().random().Range(0, 4);
    for (int k = 0; k < 4; ++k) {
        const std::int64_t n = g.Link(MNNo, (start + k) % 4);
        if (n != -1 && n != Ex1 && n != Ex2) {
            return n;
        }
    }
    return -1;
}

} // namespace

void CharacterMainMovement::Start() {
    PrevActNo = 0;
    AddY = 0.6f;
    CurrDir = -1;
    NextDir = -1;
    MovementV3 = Vec3::Zero();
}

void CharacterMainMovement::FixedUpdate() {
    TakeCommand();
    UpdateLoc();
}

void CharacterMainMovement::Initialize(const MNodeColl& MNCV) {
    MNC = &MNCV;
    TMN = std::make_shared<TargetMns>();
}

void CharacterMainMovement::ForceMoveToMN(std::int64_t MNNo) {
    const Vec3 p = MNC->Node(MNNo).PathPos;
    object().SetPosition(p);
    SMN = EMN = MNNo;
    SPt = EPt = p;
    MovementV3 = Vec3::Zero();
    Speed = 0.1f;
}

void CharacterMainMovement::ForceMoveToFirstMn() {
    ForceMoveToMN(MNC->ItemVal[0]);
}

Vec3 CharacterMainMovement::DirToV3(int Dir) {
    switch (Dir) {
    case 0:
        return Vec3::Right();
    case 1:
        return Vec3::Left();
    case 2:
        return Vec3::Forward();
    case 3:
        return Vec3::Back();
    default:
        return Vec3::Zero();
    }
}

int CharacterMainMovement::OppSide(int Side) {
    return MazeSides::OppSide(Side);
}
int CharacterMainMovement::Opp90(int Side) {
    return MazeSides::Opp90(Side);
}
int CharacterMainMovement::OppN90(int Side) {
    return MazeSides::OppN90(Side);
}

void CharacterMainMovement::TakeCommand() {
    if (CUI != nullptr && CUI->ActionNo != PrevActNo) {
        NextDir = CUI->CDir;
        PrevActNo = CUI->ActionNo;
    }
}

void CharacterMainMovement::StartSegment(std::int64_t Start, std::int64_t End) {
    SMN = Start;
    EMN = End;
    SPt = MNC->Node(SMN).PathPos;
    EPt = MNC->Node(EMN).PathPos;
    SToEDist = Vec3::Distance(SPt, EPt);
    MovementV3 = Vec3::Normalize(EPt - SPt);
}

void CharacterMainMovement::UpdateLoc() {
    if (CurrDir == -1) {
        if (NextDir == -1) {
            return;
        }
        MNNoV = MNC->Link(SMN, NextDir);
        if (MNNoV == -1) {
            return;
        }
        EMN = MNNoV;
        CurrDir = NextDir;
        EPt = MNC->Node(EMN).PathPos;
        SToEDist = Vec3::Distance(SPt, EPt);
        MovementV3 = Vec3::Normalize(EPt - SPt);
        return;
    }

    if (NextDir >= 0 && NextDir <= 5 && CurrDir == OppSide(NextDir)) {
        CurrDir = NextDir;
        MovementV3 = -MovementV3;
    } else if (NextDir != -1 && (NextDir == Opp90(CurrDir) || NextDir == OppN90(CurrDir))) {
        const Vec3 here = object().position();
        V3XZ1 = Flat(here);
        const std::array<std::pair<Vec3, std::int64_t>, 2> ends{{{SPt, SMN}, {EPt, EMN}}};
        for (const auto& [nodePos, node] : ends) {
            V3XZ2 = Flat(nodePos);
            // The node counts as passed only when it lies behind the ghost along its motion. Along
            // the motion (not merely horizontally) because arrival is measured along the link: a
            // ghost resting off a ramp's line has crossed the foot node horizontally a step
            // before it arrives there, and must not be sent back then. Strictly behind, because a
            // ghost sent back to a node may stand level with it before it arrives.
            const bool passed = Vec3::Dot(MovementV3, nodePos - here) < 0.0f;
            if (Vec3::Distance(V3XZ1, V3XZ2) < LateTurnDistance && passed && MNC->Link(node, NextDir) != -1) {
                CurrDir = OppSide(CurrDir);
                MovementV3 = -MovementV3;
            }
        }
    }

    const Vec3 pos = object().position();
    NextPosV = pos + MovementV3 * Speed;
    NextDistFromS = Vec3::Distance(SPt, NextPosV);
    ExtraDist = NextDistFromS - SToEDist;
    if (ExtraDist > 0.0f) {
        Arrive(EMN, SMN);
        return;
    }
    NextDistFromE = Vec3::Distance(EPt, NextPosV);
    ExtraDist = NextDistFromE - SToEDist;
    if (ExtraDist > 0.0f) {
        Arrive(SMN, EMN);
        return;
    }
    object().SetPosition(NextPosV);
}

void CharacterMainMovement::Arrive(std::int64_t R, std::int64_t F) {
    int c = 0;
    int s = -1;
    std::int64_t n = -1;
    for (int side = 0; side < 4; ++side) {
        const std::int64_t link = MNC->Link(R, side);
        if (link == -1) {
            continue;
        }
        ++c;
        if (link != F) {
            s = side;
            n = link;
        }
    }
    std::int64_t next = R;
    if (c == 2) {
        next = n;
        if (s != CurrDir) {
            NextDir = s;
        }
        CurrDir = s;
    } else if (NextDir >= 0 && NextDir < 4 && MNC->Link(R, NextDir) != -1) {
        next = MNC->Link(R, NextDir);
        CurrDir = NextDir;
    } else if (MNC->Link(R, CurrDir) != -1) {
        next = MNC->Link(R, CurrDir);
    } else {
        CurrDir = -1;
        NextDir = -1;
    }
    StartSegment(R, next);
    if (CurrDir != -1) {
        NextPosV = MNC->Node(R).PathPos + DirToV3(CurrDir) * ExtraDist;
    }
    SetTargetMN();
    if (CurrDir != -1 && HLScr) {
        static constexpr std::array<float, 4> Yaw{90.0f, 270.0f, 0.0f, 180.0f};
        HLScr->TargetYRot = Yaw[static_cast<std::size_t>(CurrDir)];
    }
    object().SetPosition(NextPosV);
}

void CharacterMainMovement::SetTargetMN() {
    auto& T = TMN->T;
    T[0] = EMN;
    if (const std::int64_t n = RandomOtherLink(*MNC, EMN, SMN, SMN); n != -1) {
        T[1] = n;
    }
    if (MNC->Node(EMN).CountTheXZConn() >= 3) {
        for (int side = 0; side < 4; ++side) {
            const std::int64_t n = MNC->Link(EMN, side);
            if (n != -1 && n != SMN && n != T[1]) {
                T[3] = n;
                break;
            }
        }
    } else if (T[1] != -1) {
        // T[1] is still unset only when no node has offered one yet; the entry then waits.
        if (const std::int64_t n = RandomOtherLink(*MNC, T[1], EMN, EMN); n != -1) {
            T[3] = n;
        }
    }
    if (T[3] != -1) {
        if (const std::int64_t n = RandomOtherLink(*MNC, T[3], EMN, T[1]); n != -1) {
            T[2] = n;
        }
    }
    T[4] = SMN;
}

} // namespace tw

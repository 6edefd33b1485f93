#pragma once

// The player's ghost moving along the links of the maze graph, 0.1 units per physics step, from
// node to node. A wanted direction (from the input's move commands) is taken at once when it
// reverses the ghost and otherwise at the next node that has that link; corridors and bends are
// followed without a command; the ghost stops at a node where it can go neither the wanted way nor
// straight on. At every node reached it predicts five nodes the player is heading for, which the
// enemies pursue. Directions are link sides: 0 (+x), 1 (-x), 2 (+z), 3 (-z); -1 none.
//
// The component moves the scene object it sits on. The maze graph, the input object and the
// head-turning component are not owned; the predicted targets are created by Initialize and shared
// with the enemies.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "maze/play/HeadLookScr.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tw {

class ControlClass;
class MNodeColl;

// The five predicted node numbers, -1 until found. T[0] the next node, T[1] a node beyond it,
// T[3] another branch near it, T[2] a node beyond T[3], T[4] the node just reached.
class TargetMns {
public:
    std::array<std::int64_t, 5> T{-1, -1, -1, -1, -1};
};

// The ghost's status: 0 normal, 1 down after a hit.
class MainCharStatusMonitor {
public:
    int Status = 0;
};

class CharacterMainMovement : public ComponentOf<CharacterMainMovement> {
public:
    void Start() override;
    void FixedUpdate() override;

    void Initialize(const MNodeColl& MNCV);
    void ForceMoveToMN(std::int64_t MNNo);
    void ForceMoveToFirstMn();
    void UpdateLoc();
    void SetTargetMN();

    static Vec3 DirToV3(int Dir);
    static int OppSide(int Side);
    static int Opp90(int Side);
    static int OppN90(int Side);

    float Speed = 0.1f;
    int CurrDir = -1;
    int NextDir = -1;
    Vec3 SPt{};
    Vec3 EPt{};
    const MNodeColl* MNC = nullptr;
    float AddY = 0.0f;
    float NNDistCheck = 0.0f;
    Vec3 NextPosV{};
    float NextDistFromS = 0.0f;
    float NextDistFromE = 0.0f;
    float SToEDist = 0.0f;
    float PrevSEDist = 0.0f;
    std::int64_t SMN = -1;
    std::int64_t EMN = -1;
    std::int64_t MNNoV = -1;
    bool DirFound = false;
    Vec3 MovementV3{};
    float MNTraveOffset = 0.0f;
    float ExtraDist = 0.0f;
    ControlClass* CUI = nullptr;
    std::uint64_t PrevActNo = 0;
    std::shared_ptr<TargetMns> TMN;
    Ref<HeadLookScr> HLScr;
    Vec3 V3XZ1{};
    Vec3 V3XZ2{};

    // Horizontal distance within which a node just passed can still take a quarter turn.
    static constexpr float LateTurnDistance = 0.5f;

private:
    void TakeCommand();
    void Arrive(std::int64_t R, std::int64_t F);
    void StartSegment(std::int64_t Start, std::int64_t End);
};

} // namespace tw

#pragma once

// An enemy moving along the links of the maze graph at Speed units per physics step (0.075, and
// 0.1 late in a level). It follows corridors and bends on its own; at a junction it asks the
// graph's shortest-path query for the first step towards its goal (in pursuit one of the ghost's
// predicted nodes, in scatter its own corner) and never turns back on its way, except at a dead
// end, where turning back is the only way on. Sides are 0 (+x), 1 (-x), 2 (+z), 3 (-z); -1 none.
//
// The component moves the scene object it sits on (the enemy's body root). The maze graph and the
// head-turning component are not owned; the predicted targets are shared with the ghost's mover.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/HeadLookScr.h"

#include <cstdint>
#include <memory>

namespace tw {

class MNodeColl;

class CharacterEnemyMovement final : public ComponentOf<CharacterEnemyMovement> {
public:
    static constexpr float StartSpeed = 0.075f;
    static constexpr int PursuitMode = 1;
    static constexpr int ScatterMode = 2;
    // Out of ten junctions in pursuit, how many head for the node the ghost is just leaving.
    static constexpr int LeavingNodeChances = 3;

    void Start() override;
    void FixedUpdate() override { UpdateLoc(); }

    void ForceMoveToMN(std::int64_t MNNo);
    // Puts the enemy on the graph's corner 1 (every enemy starts there).
    void ForceMoveToFirstMn();
    // No caller in the game: the scene controller sets MNC itself.
    void Initialize(const MNodeColl& MNCV);
    // One movement step.
    void UpdateLoc();

    static Vec3 DirToV3(int Dir) { return CharacterMainMovement::DirToV3(Dir); }
    static int OppSide(int Side) { return CharacterMainMovement::OppSide(Side); }
    static int Opp90(int Side) { return CharacterMainMovement::Opp90(Side); }
    static int OppN90(int Side) { return CharacterMainMovement::OppN90(Side); }

    float Speed = StartSpeed;
    int CurrDir = -1;
    Vec3 SPt{};
    Vec3 EPt{};
    const MNodeColl* MNC = nullptr;
    float AddY = 0.0f; // not read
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
    int DirV = -1;
    float MNTraveOffset = 0.0f;
    float ExtraDist = 0.0f;
    std::uint64_t PrevActNo = 0;
    // Which entry of the predicted targets this enemy pursues (enemy k has k - 1).
    int TargetMNNo = 0;
    std::shared_ptr<TargetMns> TMN;
    // The node left at the last decision, which the path query must not pass through.
    std::int64_t FromMNNoForClosestDirCrawl = -1;
    int MovementMode = ScatterMode;
    // This enemy's scatter corner.
    std::int64_t CorenerMNNo = -1;
    Ref<HeadLookScr> HLScr;

private:
    // A new link from SMN along side Dir.
    void StartLink(int Dir);
    // The goal of a decision at a junction; draws from the engine's generator in pursuit only.
    std::int64_t Goal() const;
    // The side taken at a junction or dead end reached along CurrDir.
    int Decide();
};

} // namespace tw

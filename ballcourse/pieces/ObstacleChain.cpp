/*
 * Grows and trims a chain of obstacle units, one step per frame. A call of Update either tests the
 * head of a full chain for removal or appends one unit, never both. Each unit after the first
 * comes from its predecessor's SetOutObs, found through the linked array's Parent entry, so one id
 * indexes both the links and OPHs. Until Start has created the chain, Update does nothing.
 */
#include "ballcourse/pieces/ObstacleChain.h"

#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "ballcourse/shell/MainBallLoc.h"

#include <cmath>

namespace tw {

using namespace units;

OPHCOllection::OPHCOllection(std::int64_t MaxNoOfItems)
    : SimpleLinkedArrayLisst(MaxNoOfItems), OPHs(static_cast<std::size_t>(MaxNoOfItems)) {}

std::int64_t OPHCOllection::AddItemOPHC(std::int64_t DLevel, std::int64_t GameLevel) {
    const std::int64_t id = AddNewItem();
    std::shared_ptr<ObstaclePlaceHolder>& unit = OPHs.at(static_cast<std::size_t>(id));
    // AddNewItem has already counted the new entry, so a count of 1 means the chain was empty and
    // there is no parent to ask.
    if (NoOfItems == 1) {
        // Built for its scene objects only; the chain starts from the unit after it.
        auto jump = std::make_shared<BumperOPS>();
        jump->DefineBOP(NewPose({1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f}), -0.4f, 0.0f, 1, 5, true, 2000.0f,
                        1.0f, 1.0f, 0.08f, 0.0f, 0.0f, false, false, true);
        auto first = std::make_shared<BumpersWithStopOPS>();
        first->DefineBWS(NewPose({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), -0.4f, -1.0f, false, nullptr,
                         2000.0f, 1.0f, 1.0f, 0.08f, 0.0f, false, "PathFloorMat2");
        unit = first;
    } else {
        unit = OPHs.at(static_cast<std::size_t>(Parent.at(static_cast<std::size_t>(id))))->SetOutObs(DLevel);
    }
    unit->OPHGameLevelNo = GameLevel;
    return id;
}

void OPHCOllection::DeleteFirstItemOPH() {
    if (FirstEntry < 0) {
        return;
    }
    // The scene objects go first, while FirstEntry still names the unit being removed.
    OPHs.at(static_cast<std::size_t>(FirstEntry))->DeleteGOs();
    DeleteFirstItem();
}

std::shared_ptr<ObstaclePlaceHolder> OPHCOllection::FirstUnit() const {
    return FirstEntry < 0 ? nullptr : OPHs.at(static_cast<std::size_t>(FirstEntry));
}

void ObstacleCreatorScr::Start() {
    OPHColl.emplace(Capacity);
    DifficultyLevel = 1;
}

void ObstacleCreatorScr::Update() {
    if (!OPHColl) {
        return;
    }
    if (OPHColl->NoOfItems >= WindowSize) {
        // A blank unit has no exit to measure from: the test waits until one with an exit leads.
        const std::shared_ptr<ObstaclePlaceHolder> first = OPHColl->FirstUnit();
        if (first && first->OutPDR &&
            Vec3::Distance(MainBallLoc::Loc, first->OutPDR->Position) > DropDistance) {
            OPHColl->DeleteFirstItem();
        }
        // A full window ends the frame here even after a removal; the refill waits for the next
        // Update.
        return;
    }
    ++GameLevelCOunter;
    // The integer division runs first, so llround receives a whole number: levels 1 to 19 give 0 +
    // 1 = 1, level 20 gives 1 + 1 = 2.
    DifficultyLevel = std::llround(static_cast<float>(GameLevelCOunter / UnitsPerDifficulty)) + 1;
    OPHColl->AddItemOPHC(DifficultyLevel, GameLevelCOunter);
}

void ObstacleCreatorScr::SetPathSeed(std::int32_t SeedV) {
    // The cast sign-extends a negative seed: -1 becomes 2^64 - 1.
    World::Current().random().Seed(static_cast<std::uint64_t>(SeedV));
    PathSeed = SeedV;
}

} // namespace tw

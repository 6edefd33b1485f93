// The endless chain: it fills to 20 units one per frame, stamps each with its game level, drops
// the oldest once the ball is far from its exit, waits on units without an exit, and removes the
// first unit's objects only when there is one.

#include "ballcourse/pieces/ObstacleChain.h"
#include "PieceFixture.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "ballcourse/shell/MainBallLoc.h"

namespace tw::test {
namespace {

class ObstacleChain : public PieceFixture {
protected:
    ObstacleChain() {
        MainBallLoc::Loc = Vec3::Zero();
        holder = SceneObject::Create("ObstacleCreator");
        creator = holder->AddComponent<ObstacleCreatorScr>();
    }
    Ref<SceneObject> holder;
    Ref<ObstacleCreatorScr> creator;
};

TEST_F(ObstacleChain, FillsToTwentyFromOneBuiltUnitAndHoldsWhileTheBallIsNear) {
    Frames(1);
    ASSERT_TRUE(creator->OPHColl);
    OPHCOllection& chain = *creator->OPHColl;
    ASSERT_EQ(chain.NoOfItems, 1);
    auto first = std::dynamic_pointer_cast<BumpersWithStopOPS>(chain.FirstUnit());
    ASSERT_TRUE(first) << "a bumper jump with stop leads";
    EXPECT_TRUE(Near(first->InPDR->Position, Vec3::Zero(), 1e-6f));
    EXPECT_EQ(first->OPHGameLevelNo, 1);
    Frames(30);
    EXPECT_EQ(chain.NoOfItems, 20) << "one unit a frame, up to 20";
    EXPECT_EQ(creator->GameLevelCOunter, 20);
    EXPECT_EQ(creator->DifficultyLevel, 2) << "the 20th unit is the first of difficulty 2";
    std::int64_t id = chain.Child.at(static_cast<std::size_t>(chain.FirstEntry));
    for (std::int64_t level = 2; level <= 20; ++level) {
        const auto& unit = chain.OPHs.at(static_cast<std::size_t>(id));
        EXPECT_EQ(unit->OPHGameLevelNo, level);
        EXPECT_EQ(unit->ObsTypeNo, ObsType::Untyped) << "a bumper jump with stop builds no successor";
        EXPECT_FALSE(unit->OutPDR);
        id = chain.Child.at(static_cast<std::size_t>(id));
    }
    // Exactly 10 away from the leading exit holds.
    MainBallLoc::Loc = first->OutPDR->Position + Vec3(10.0f, 0, 0);
    Frames(5);
    EXPECT_EQ(chain.NoOfItems, 20);
    EXPECT_EQ(chain.FirstUnit(), first);
}

TEST_F(ObstacleChain, DropsTheFarUnitThenWaitsOnUnitsWithoutAnExit) {
    Frames(25);
    OPHCOllection& chain = *creator->OPHColl;
    const auto first = chain.FirstUnit();
    MainBallLoc::Loc = first->OutPDR->Position + Vec3(10.5f, 0, 0);
    Frames(1);
    EXPECT_EQ(chain.NoOfItems, 19) << "dropped from the chain";
    EXPECT_TRUE(std::dynamic_pointer_cast<BumpersWithStopOPS>(first)->SJ->BaseGO) << "its objects stay";
    Frames(1);
    EXPECT_EQ(chain.NoOfItems, 20);
    EXPECT_EQ(creator->GameLevelCOunter, 21);
    EXPECT_EQ(chain.OPHs.at(static_cast<std::size_t>(chain.LastEntry))->OPHGameLevelNo, 21);
    // The blank unit now leading has no exit to measure from: the chain holds, frame after frame.
    MainBallLoc::Loc = Vec3(1000, 0, 0);
    Frames(10);
    EXPECT_EQ(chain.NoOfItems, 20);
    EXPECT_EQ(creator->GameLevelCOunter, 21);
}

TEST_F(ObstacleChain, DeletingTheFirstUnitRemovesItsObjectsAndIsHarmlessOnAnEmptyChain) {
    OPHCOllection chain(25);
    chain.DeleteFirstItemOPH();
    EXPECT_EQ(chain.NoOfItems, 0) << "nothing to delete";
    chain.AddItemOPHC(1, 1);
    const auto first = std::dynamic_pointer_cast<BumpersWithStopOPS>(chain.FirstUnit());
    ASSERT_TRUE(first);
    chain.DeleteFirstItemOPH();
    Frames(1);
    EXPECT_EQ(chain.NoOfItems, 0);
    EXPECT_FALSE(first->SJ->BaseGO);
    EXPECT_FALSE(first->Stopper->OutPDR == nullptr) << "the fields stay";
    chain.DeleteFirstItemOPH();
    chain.AddItemOPHC(1, 7);
    ASSERT_EQ(chain.NoOfItems, 1);
    EXPECT_NE(chain.FirstUnit(), first) << "a new first unit is built";
    EXPECT_EQ(chain.FirstUnit()->OPHGameLevelNo, 7);
}

} // namespace
} // namespace tw::test

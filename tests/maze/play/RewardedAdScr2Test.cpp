// The maze's rewarded adverts against a scripted advertising service.

#include "maze/play/RewardedAdScr2.h"
#include "maze/play/MazeConfig.h"
#include "tests/maze/play/MazeSceneFixture.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

using Call = ScriptedAdvertService::Call;

class AdvertTest : public MazeScene {
protected:
    // Looks the scene's GameWorld up on each call, so it is usable only after Load().
    int Lives() { return gw().GSMo->NoOfLifeAvailable; }
    RewardedAdScr2& ads() { return *gw().AdScr; }
};

TEST_F(AdvertTest, AFailedFirstLoadIsRetriedOnceAfterTenRealSecondsWithTheSecondIdentifier) {
    adverts_->ScriptLoad({.succeeds = false, .message = "no fill"});
    // Both results are queued before Load(), because the first advert is requested while the scene
    // starts.
    adverts_->ScriptLoad({.succeeds = false, .message = "still none"});
    Load();
    Frames(2);
    EXPECT_TRUE(world_.log().Contains("HandleRewardedAdFailedToLoad event received with message: no fill"));
    ASSERT_EQ(adverts_->CountCalls(Call::Kind::CreateRewarded), 1);
    EXPECT_EQ(adverts_->calls()[1].unitId, mazeconfig::FirstRewardedUnitId);
    // Paused play does not hold the retry back.
    gw().PauseGame();
    // Nine seconds must bring no retry; the next 62 frames pass the ten-second mark with a small
    // margin.
    Frames(9 * 60);
    EXPECT_EQ(adverts_->CountCalls(Call::Kind::CreateRewarded), 1);
    Frames(62);
    EXPECT_EQ(adverts_->CountCalls(Call::Kind::CreateRewarded), 2);
    EXPECT_EQ(ads().rewardedAd->unitId(), mazeconfig::LaterRewardedUnitId);
    // The replacement's failure reaches no handler: no further retry.
    Frames(11 * 60);
    // Eleven seconds exceed the retry delay, so a second retry would have raised the count to 3.
    EXPECT_EQ(adverts_->CountCalls(Call::Kind::CreateRewarded), 2);
}

TEST_F(AdvertTest, OnlyTheFirstAdvertPaysAtOpeningAndEveryRewardPaysSeven) {
    // Only the first show is scripted to be skipped; the second runs with the service's default
    // outcome, which pays the reward.
    adverts_->ScriptShow({.outcome = AdShowScript::Outcome::Skipped});
    Load({{"Life", 1}});
    Frames(2);
    ads().UserChoseToWatchAd();
    Frames(3);
    // The stored single life plus one for opening makes 2.
    EXPECT_EQ(Lives(), 2); // opened, closed before its reward
    EXPECT_TRUE(world_.log().Contains("HandleRewardedAdClosed event received"));
    // Closing the first advert has already put a new one in place, which the next show uses.
    EXPECT_EQ(ads().rewardedAd->unitId(), mazeconfig::LaterRewardedUnitId);
    ads().UserChoseToWatchAd();
    Frames(3);
    // 2 + 7 = 9: the 10 coins reported by the service, logged below, do not set the number of
    // lives.
    EXPECT_EQ(Lives(), 9); // no life at opening, 7 for the reward
    EXPECT_TRUE(world_.log().Contains("HandleRewardedAdRewarded event received for 10 coins"));
}

TEST_F(AdvertTest, AShowWithNothingLoadedDoesNothing) {
    adverts_->ScriptLoad({.succeeds = false});
    Load({{"Life", 2}});
    Frames(2);
    ads().UserChoseToWatchAd();
    Frames(3);
    // An advert that opened would have paid one life and given 3; the count below shows the
    // service was not even asked to show one.
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(adverts_->CountCalls(Call::Kind::Show), 0);
}

} // namespace
} // namespace tw::testing

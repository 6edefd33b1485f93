// The local advert card: it loads at once, holds the game while it shows, closes on its button and
// raises the advert events in order, with the reward only for a card that stayed up long enough.

#include "engine/ui/AdvertCard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Plays the advert card through a whole world, with touches and keys queued as input and frames
// run by hand. LoadedRewarded records each advert event as a string in events, so a test can
// compare the full order at the end. The tests then call Show, run frames and close the card, by
// TapClose or by the escape key, and check view(), which is null when no card is up.
class AdvertCardTest : public ::testing::Test {
protected:
    AdvertCardTest() : world(Services()) {
        world.log().SetEcho(false);
        // A frame of 1/60 s then holds at least three physics steps, so touches move on to their
        // next phase in each frame.
        world.time().fixedDeltaTime = 0.005f;
        Screen::SetSize(1280, 720);
        card = dynamic_cast<AdvertCard*>(&world.adverts());
    }
    static WorldServices Services() {
        WorldServices s;
        s.adverts = std::make_unique<AdvertCard>();
        return s;
    }

    std::shared_ptr<RewardedAd> LoadedRewarded() {
        auto ad = world.adverts().CreateRewarded("unit");
        ad->OnAdLoaded += [this](RewardedAd&, const AdEventArgs&) {
            events.push_back("loaded");
        };
        ad->OnAdOpening += [this](RewardedAd&, const AdEventArgs&) {
            events.push_back("opening");
        };
        ad->OnUserEarnedReward += [this](RewardedAd&, const Reward& r) {
            events.push_back("reward " + r.type);
        };
        ad->OnAdClosed += [this](RewardedAd&, const AdEventArgs&) {
            events.push_back("closed");
        };
        // The handlers are added first, or "loaded" could be missed. The frame after it lets the
        // load finish before the caller shows the advert.
        ad->LoadAd({});
        world.RunFrame(1.0 / 60.0);
        return ad;
    }
    // Needs a card on show. The point is copied before the touches, because the view is gone once
    // the card closes. Press and release get a frame each, and one more runs before the caller
    // checks the result.
    void TapClose() {
        ASSERT_NE(card->view(), nullptr);
        const Vec2 at = card->view()->close.Center();
        world.input().Queue({InputEvent::Kind::TouchDown, "", 0, at});
        world.RunFrame(1.0 / 60.0);
        world.input().Queue({InputEvent::Kind::TouchUp, "", 0, at});
        world.RunFrame(1.0 / 60.0);
        world.RunFrame(1.0 / 60.0);
    }

    World world;
    AdvertCard* card = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdvertCardTest, AWatchedCardRewardsAndReleasesTheGame) {
    auto ad = LoadedRewarded();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    world.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(world.suspended());
    ASSERT_NE(card->view(), nullptr);
    EXPECT_TRUE(card->view()->rewarded);
    for (int i = 0; i < 40; ++i) {
        world.RunFrame(0.1); // four seconds of real time
    }
    EXPECT_FLOAT_EQ(card->view()->progress, 1.0f);
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward lives", "closed"}));
    EXPECT_EQ(card->view(), nullptr);
    EXPECT_FALSE(world.suspended());
}

// Only six frames of 1/60 s, about 0.1 s, pass between Show and the end of TapClose, against four
// seconds in the test above.
TEST_F(AdvertCardTest, ACardClosedEarlyGivesNoReward) {
    auto ad = LoadedRewarded();
    ad->Show();
    world.RunFrame(1.0 / 60.0);
    // A tap beside the close button does nothing.
    world.input().Queue({InputEvent::Kind::TouchDown, "", 0, {10.0f, 10.0f}});
    world.RunFrame(1.0 / 60.0);
    world.input().Queue({InputEvent::Kind::TouchUp, "", 0, {10.0f, 10.0f}});
    world.RunFrame(1.0 / 60.0);
    EXPECT_NE(card->view(), nullptr);
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_FALSE(world.suspended());
}

TEST_F(AdvertCardTest, TheCardFitsAPortraitWindow) {
    Screen::SetSize(720, 1280);
    auto ad = LoadedRewarded();
    ad->Show();
    world.RunFrame(1.0 / 60.0);
    const auto* v = card->view();
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->panel.min.x, 0.0f);
    EXPECT_LE(v->panel.max.x, 720.0f);
    EXPECT_GE(v->close.Size().x, 48.0f); // a finger can hit it
    world.input().Queue({InputEvent::Kind::KeyDown, "escape"});
    world.RunFrame(1.0 / 60.0);
    world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(card->view(), nullptr);
    // The screen size lives outside the world, so it would otherwise outlast this test.
    Screen::SetSize(1280, 720);
}

} // namespace
} // namespace tw

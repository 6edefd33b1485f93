/*
 * Drives a World's scripted advert service frame by frame and checks which advert events arrive,
 * in what order and in which frame. The Subscribe overloads turn events into lines of text in a
 * Journal, so a test can compare a whole history with one list. LoadAd, Show and CloseShowing
 * raise nothing themselves: their events wait for the next World::RunFrame, so a frame has to run
 * between a request and the check of its result. The fixture starts in scene "A" with an
 * UpdateCounter, which tells whether play goes on while an advert is open.
 */
#include "engine/core/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr double Frame = 1.0 / 60.0;

using Journal = std::vector<std::string>;

// The handlers hold the journal by reference, so it must outlive any advert that can still raise
// an event.
void Subscribe(RewardedAd& ad, Journal& journal) {
    ad.OnAdLoaded += [&](RewardedAd&, const AdEventArgs&) {
        journal.push_back("loaded");
    };
    ad.OnAdFailedToLoad += [&](RewardedAd&, const AdErrorEventArgs& e) {
        journal.push_back("failed to load: " + e.message);
    };
    ad.OnAdOpening += [&](RewardedAd&, const AdEventArgs&) {
        journal.push_back("opening");
    };
    ad.OnAdFailedToShow += [&](RewardedAd&, const AdErrorEventArgs& e) {
        journal.push_back("failed to show: " + e.message);
    };
    // The cast to int drops decimals, so an amount of 10 always reads "reward coins 10" whatever
    // number type the reward uses.
    ad.OnUserEarnedReward += [&](RewardedAd&, const Reward& r) {
        journal.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    };
    ad.OnAdClosed += [&](RewardedAd&, const AdEventArgs&) {
        journal.push_back("closed");
    };
}

// Uses the same wording as the rewarded overload, so expected journals read alike. There is no
// reward line here; a "leaving" line can stand between "opening" and "closed".
void Subscribe(InterstitialAd& ad, Journal& journal) {
    ad.OnAdLoaded += [&](InterstitialAd&, const AdEventArgs&) {
        journal.push_back("loaded");
    };
    ad.OnAdFailedToLoad += [&](InterstitialAd&, const AdErrorEventArgs& e) {
        journal.push_back("failed to load: " + e.message);
    };
    ad.OnAdOpening += [&](InterstitialAd&, const AdEventArgs&) {
        journal.push_back("opening");
    };
    ad.OnAdClosed += [&](InterstitialAd&, const AdEventArgs&) {
        journal.push_back("closed");
    };
    ad.OnAdLeavingApplication += [&](InterstitialAd&, const AdEventArgs&) {
        journal.push_back("leaving");
    };
}

class UpdateCounter : public ComponentOf<UpdateCounter> {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class AdvertsTest : public ::testing::Test {
protected:
    // Both scenes get the same builder, so leaving "A" for "B" gives a new counter that starts at
    // 0. The tests load them by name.
    AdvertsTest() {
        world.log().SetEcho(false);
        for (const char* name : {"A", "B"}) {
            world.RegisterScene({name, -1, [](World&) {
                                     SceneObject::Create("counter")->AddComponent<UpdateCounter>();
                                 }});
        }
        world.LoadScene("A");
    }
    // The cast is unchecked: it holds only as long as a World creates the scripted service by
    // default.
    ScriptedAdvertService& adverts() { return static_cast<ScriptedAdvertService&>(world.adverts()); }
    // Looks the counter up on each call instead of keeping a handle, because a scene load replaces
    // it. A scene with a counter must be loaded.
    int updates() { return world.FindObjectOfType<UpdateCounter>()->updates; }

    Journal journal; // outlives the world and the handlers that write to it
    World world;
};

TEST_F(AdvertsTest, EventsArriveInOrderAtTheNextFrameStart) {
    auto ad = adverts().CreateRewarded("rewarded-unit");
    Subscribe(*ad, journal);
    ad->LoadAd(AdRequest{});
    EXPECT_TRUE(journal.empty()) << "nothing is raised inside the load call";
    EXPECT_FALSE(ad->IsLoaded());
    world.RunFrame(Frame);
    EXPECT_EQ(journal, Journal{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    // Show uses the advert up at once, before any event is delivered, so game code can't start a
    // second show in the same frame.
    EXPECT_FALSE(ad->IsLoaded()) << "an advert serves one show";
    EXPECT_EQ(journal.size(), 1u);
    world.RunFrame(Frame);
    // With nothing scripted, a show completes and pays 10 coins, and its three events arrive in
    // one frame in this order.
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "reward coins 10", "closed"}));
    EXPECT_EQ(ad->state(), AdvertState::Closed);
    EXPECT_FALSE(world.suspended());

    // A second load or show of a used advert does nothing.
    ad->LoadAd(AdRequest{});
    ad->Show();
    world.RunFrame(Frame);
    EXPECT_EQ(journal.size(), 4u);

    using Kind = ScriptedAdvertService::Call::Kind;
    // Five requests followed the creation or came with it, but the repeated load and show leave no
    // record: create, load and show make 3.
    ASSERT_EQ(adverts().calls().size(), 3u);
    EXPECT_EQ(adverts().calls()[0].kind, Kind::CreateRewarded);
    EXPECT_EQ(adverts().calls()[0].unitId, "rewarded-unit");
    EXPECT_EQ(adverts().calls()[1].kind, Kind::Load);
    EXPECT_EQ(adverts().calls()[2].kind, Kind::Show);
}

// Each case scripts the service, then runs the same steps: create, subscribe, load, frame, show,
// two frames. The journal must match exactly, so an extra event fails a case just as a lost one
// does.
TEST_F(AdvertsTest, ScriptedOutcomes) {
    using Outcome = AdShowScript::Outcome;
    struct Case {
        const char* name;
        bool rewarded;
        AdLoadScript load;
        AdShowScript show;
        Journal expected;
    };
    // Empty braces take the default scripts: the load succeeds and the show completes.
    const Case cases[] = {
        {"rewarded completes",
         true,
         {},
         {Outcome::Completes, {"gems", 7}},
         {"loaded", "opening", "reward gems 7", "closed"}},
        {"rewarded skipped", true, {}, {Outcome::Skipped}, {"loaded", "opening", "closed"}},
        {"rewarded fails to show",
         true,
         {},
         {Outcome::FailsToShow, {}, "expired"},
         {"loaded", "failed to show: expired"}},
        {"load fails", true, {false, "no fill"}, {}, {"failed to load: no fill"}},
        {"interstitial completes", false, {}, {}, {"loaded", "opening", "closed"}},
        {"interstitial leaves",
         false,
         {},
         {Outcome::LeavesApplication},
         {"loaded", "opening", "leaving", "closed"}},
        {"interstitial load fails", false, {false, "offline"}, {}, {"failed to load: offline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        adverts().ScriptLoad(c.load);
        // After a failed load no show request is made, so a show script queued here would be left
        // over and taken by the next case.
        if (c.load.succeeds) {
            adverts().ScriptShow(c.show); // scripts are taken per show request
        }
        // Subscribing needs the concrete advert type, while loading and showing go through the
        // shared base, so the steps below serve both kinds.
        std::shared_ptr<Advert> ad;
        if (c.rewarded) {
            auto rewarded = adverts().CreateRewarded("r");
            Subscribe(*rewarded, journal);
            ad = rewarded;
        } else {
            auto interstitial = adverts().CreateInterstitial("i");
            Subscribe(*interstitial, journal);
            ad = interstitial;
        }
        ad->LoadAd(AdRequest{});
        world.RunFrame(Frame);
        ad->Show(); // does nothing when the load failed
        world.RunFrame(Frame);
        world.RunFrame(Frame);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(world.suspended());
    }
}

TEST_F(AdvertsTest, PlayIsSuspendedWhileTheAdvertShows) {
    adverts().ScriptShow({AdShowScript::Outcome::StaysOpen});
    auto ad = adverts().CreateRewarded("r");
    Subscribe(*ad, journal);
    ad->LoadAd(AdRequest{});
    world.RunFrame(Frame);
    ad->Show();
    world.RunFrame(Frame); // opening
    // Taken after the opening frame, so that updates made before the suspension don't count
    // against the check below.
    const int before = updates();
    for (int i = 0; i < 5; ++i) {
        world.RunFrame(Frame);
    }
    EXPECT_TRUE(world.suspended());
    EXPECT_EQ(updates(), before) << "no game callbacks while the card is up";

    adverts().CloseShowing(); // the player closes the card
    // Closing the card only queues the reward and the closing event; play stays suspended until
    // the next frame delivers them.
    EXPECT_EQ(journal, (Journal{"loaded", "opening"}));
    world.RunFrame(Frame);
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "reward coins 10", "closed"}));
    EXPECT_FALSE(world.suspended());
    // One more frame runs before the check, so the test doesn't fix whether the frame that
    // delivers "closed" already updates the game.
    world.RunFrame(Frame);
    EXPECT_GT(updates(), before);
}

TEST_F(AdvertsTest, SceneLoadCancelsTheOldScenesEvents) {
    // Events queued before the load are dropped.
    auto pending = adverts().CreateRewarded("r");
    Subscribe(*pending, journal);
    pending->LoadAd(AdRequest{});
    // An advert on screen when the scene changes releases the suspension.
    adverts().ScriptShow({AdShowScript::Outcome::StaysOpen});
    // This advert gets no handlers, so the journal hears from the rewarded adverts alone.
    auto shown = adverts().CreateInterstitial("i");
    shown->LoadAd(AdRequest{});
    world.RunFrame(Frame);
    shown->Show();
    world.RunFrame(Frame);
    ASSERT_TRUE(world.suspended());
    // The first advert's "loaded" arrived in the frames above. Clearing it leaves the journal to
    // show only what comes after this point.
    journal.clear();
    pending = adverts().CreateRewarded("r2");
    Subscribe(*pending, journal);
    pending->LoadAd(AdRequest{});

    // Two things are open at this moment: the load result of "r2" is still queued, and the
    // interstitial is still on screen.
    world.LoadScene("B");
    adverts().CloseShowing(); // closing events of the old scene's card
    world.RunFrame(Frame);
    EXPECT_TRUE(journal.empty());
    // An advert counts as loaded once its event is delivered, so a dropped event leaves it
    // unloaded as well as silent.
    EXPECT_FALSE(pending->IsLoaded());
    EXPECT_FALSE(world.suspended());
    EXPECT_EQ(adverts().pendingEvents(), 0u);

    // The new scene's adverts work as before.
    auto fresh = adverts().CreateRewarded("r3");
    Subscribe(*fresh, journal);
    fresh->LoadAd(AdRequest{});
    world.RunFrame(Frame);
    EXPECT_EQ(journal, Journal{"loaded"});
}

TEST_F(AdvertsTest, ReplacedAdvertsStillReachTheirHandlersAndExceptionsAreContained) {
    auto first = adverts().CreateRewarded("r");
    // Subscribed before the journal's handlers, so the throw comes first and would cut them off if
    // it weren't caught per handler.
    first->OnAdLoaded += [](RewardedAd&, const AdEventArgs&) {
        throw std::runtime_error("boom");
    };
    Subscribe(*first, journal);
    first->LoadAd(AdRequest{});
    // This drops the test's own pointer to the first advert while its load event is still queued.
    // The event must still find the advert alive, or the journal would hold one "loaded" instead
    // of two.
    first = adverts().CreateRewarded("r"); // the game keeps only its newest advert
    Subscribe(*first, journal);
    first->LoadAd(AdRequest{});
    bool initialised = false;
    // The callback of Initialize waits for the frame start like the advert events do.
    adverts().Initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    world.RunFrame(Frame);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(journal, (Journal{"loaded", "loaded"})) << "the first advert's later handler ran too";
    EXPECT_EQ(world.errorCount(), 1);
}

} // namespace
} // namespace tw

// The scene controller: lives from the store, deaths, the end of a run, the countdown, the
// continue with and without adverts, the finish and the buttons.

#include "ShellFixture.h"

#include "ballcourse/shell/FinishScr.h"
#include "ballcourse/shell/LivesControllerCls.h"
#include "engine/audio/AudioListener.h"

#include <optional>

namespace tw::test {
namespace {

// Drives a whole course through its scene controller and checks how lives, game state, stored
// settings and buttons change together. A test first writes stored values and scripts the adverts,
// then builds the course, because both are used from the first frames on. Deaths bring the lives
// down to zero, and one more turns play into a countdown. From there either the countdown runs out
// and deals new lives, or a continue pays some, depending on which advert has loaded. Reaching the
// finish is the other way out of play.
class GameWorldTest : public ShellFixture {
protected:
    Course course;

    // The one frame lets the controller deal the lives, so stored credits must be set before this
    // call.
    void Build(int gameCredits = 2) {
        course = BuildCourse(gameCredits);
        Frames(1);
    }
    LivesControllerCls& lives() { return *course.controller->lifeCont(); }
    int ShownIcons() {
        int shown = 0;
        for (const auto& icon : lives().LifeGO) {
            shown += icon->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // A death, and the frame in which the ball is put back.
    void Die() {
        course.death->Ded();
        Frames(1);
    }
    // Dies until the run ends with the continue on offer.
    void EndRun() {
        // With two lives this takes three deaths: two down to zero and a third that ends the run.
        // It must not be used after the finish, where deaths take no life and the loop would not
        // end.
        while (course.controller->GameState != GameWorldScr::Countdown) {
            Die();
        }
    }
};

// An empty value means that the key is not written at all, which is a different start from a
// stored 0.
struct StoredCredits {
    std::optional<int> stored;
    int lives;
};

class StoredCreditsTest : public GameWorldTest, public ::testing::WithParamInterface<StoredCredits> {};

TEST_P(StoredCreditsTest, ResetDealsLivesFromTheStoreAndKeepsItEqual) {
    if (GetParam().stored) {
        world.settings().SetInt("GameCredits", *GetParam().stored);
    }
    // The 5 is not among the expected results, so lives dealt from this argument instead of the
    // store would show up.
    Build(5);
    EXPECT_EQ(lives().Lives, GetParam().lives);
    EXPECT_EQ(ShownIcons(), GetParam().lives);
    EXPECT_EQ(StoredLives(), GetParam().lives);
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Play);
}

// The stored number is held between 2 and 9: 7 stays, 12 is cut to 9, and 1, 0, -4 or a missing
// key give 2.
INSTANTIATE_TEST_SUITE_P(Credits, StoredCreditsTest,
                         ::testing::Values(StoredCredits{std::nullopt, 2}, StoredCredits{0, 2},
                                           StoredCredits{1, 2}, StoredCredits{7, 7}, StoredCredits{12, 9},
                                           StoredCredits{-4, 2}));

TEST_F(GameWorldTest, LifeIconsSitInARowOnTheCanvas) {
    Build();
    for (int i = 0; i < LivesControllerCls::IconCount; ++i) {
        const auto& icon = lives().LifeGO[static_cast<std::size_t>(i)];
        EXPECT_EQ(icon->parent(), &course.controller->CanvasRef->object());
        const Vec2 at = icon->GetComponent<RectTransform>()->anchoredPosition();
        // The row starts 20 from the edge with a pitch of 20, so the fourth icon (i = 3) is at 80.
        EXPECT_FLOAT_EQ(at.x, 20.0f + 20.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(at.y, -20.0f);
    }
}

TEST_F(GameWorldTest, PlayGoesOnAtZeroLivesAndTheNextDeathEndsTheRun) {
    world.settings().SetInt("GameCredits", 9);
    Build();
    // Nine deaths use up nine lives, the last of them leaving zero with play still going on.
    for (int death = 1; death <= 9; ++death) {
        Die();
        EXPECT_EQ(lives().Lives, 9 - death);
        EXPECT_EQ(ShownIcons(), 9 - death);
        EXPECT_EQ(StoredLives(), 9 - death);
        EXPECT_EQ(course.controller->GameState, GameWorldScr::Play);
    }
    EXPECT_TRUE(course.ball->activeSelf());
    Die();
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Countdown);
    EXPECT_FALSE(course.ball->activeSelf());
    EXPECT_TRUE(course.controller->ContinueButton->activeSelf());
    EXPECT_EQ(lives().Lives, 0);
    // The death that ended the run is counted too, although it had no life left to take.
    EXPECT_EQ(world.stats().deaths, 10);
}

TEST_F(GameWorldTest, CountdownShowsWholeSecondsAndEndsInAResetAtTheLastCheckPoint) {
    Build();
    // A later checkpoint, where the ball dies.
    auto later = TriggerBox("CheckPoint2", {1.0f, BallRadius, 0.0f}, {0.15f, 0.15f, 0.15f}, 15);
    course.checkPoints->LastCheckPoint = later;
    EndRun();
    // The moment the run ended, in game time, from which the length of the offer is measured
    // below.
    const float ended = lives().DEDTime;
    Text& text = *course.controller->ContinueCountDown;
    // Readings are taken at half seconds, so that a frame more or less cannot change the digit: 30
    // - 0.5 = 29.5 is shown as 29, and 30 - 20.5 = 9.5 as 9.
    GameSeconds(0.5f);
    EXPECT_EQ(text.text(), "29");
    GameSeconds(20.0f);
    EXPECT_EQ(text.text(), "9");
    while (course.controller->GameState == GameWorldScr::Countdown) {
        Frames(1);
    }
    // The formula closes the offer just after 29 s, showing "0" last.
    const float lasted = world.time().time - ended;
    EXPECT_GT(lasted, 29.0f);
    EXPECT_LT(lasted, 29.1f);
    EXPECT_EQ(text.text(), "0");
    // Leaving the countdown and being back in play are separate steps, so the new lives and the
    // ball are checked one frame later.
    Frames(1);
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Play);
    EXPECT_EQ(lives().Lives, 2);
    EXPECT_FALSE(course.controller->ContinueButton->activeSelf());
    EXPECT_TRUE(course.ball->activeSelf());
    // The pending put-back moves the ball from the start to its last checkpoint.
    Frames(1);
    EXPECT_NEAR(course.ball->position().x, 1.0f, 1e-3f);
}

// Lives are compared twice, directly after the continue and again once the advert's events have
// arrived, because a rewarded advert pays in parts.
struct ContinueCase {
    const char* name;
    bool rewardedLoads;
    bool interstitialLoads;
    int livesAtOnce;
    int livesAfterEvents;
};

class ContinueTest : public GameWorldTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, ContinuePaysInLives) {
    const ContinueCase& c = GetParam();
    // The rewarded advert is made first (its component comes first), then the interstitial.
    services.adverts->ScriptLoad({c.rewardedLoads});
    services.adverts->ScriptLoad({c.interstitialLoads});
    Build();
    Frames(2); // the loads complete
    EndRun();
    Frames(1);
    course.controller->ContinueGame();
    EXPECT_EQ(lives().Lives, c.livesAtOnce);
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Play);
    EXPECT_TRUE(course.ball->activeSelf());
    // Enough frames for a shown advert to open, pay its reward and close.
    Frames(5);
    EXPECT_EQ(lives().Lives, c.livesAfterEvents);
    EXPECT_EQ(StoredLives(), c.livesAfterEvents);
    EXPECT_EQ(course.controller->RewardedVideoShown, c.rewardedLoads);
}

// The run ends with zero lives. Without an advert the continue pays 1; a loaded interstitial makes
// it 8 at once. With both loaded the rewarded one is preferred: 2 at once, then 1 for the opening
// and 7 for the reward, 10 in all, capped at 9.
INSTANTIATE_TEST_SUITE_P(Adverts, ContinueTest,
                         ::testing::Values(ContinueCase{"none", false, false, 1, 1},
                                           ContinueCase{"interstitial", false, true, 8, 8},
                                           ContinueCase{"rewarded", true, true, 2, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorldTest, RewardedContinuePaysOneAtTheFirstOpeningThenSevenForTheReward) {
    services.adverts->ScriptLoad({true});
    services.adverts->ScriptLoad({false});
    // The advert is kept open until the test closes it, so that the life for the opening can be
    // seen apart from the reward.
    services.adverts->ScriptShow({AdShowScript::Outcome::StaysOpen});
    Build();
    Frames(2);
    EndRun();
    course.controller->ContinueGame();
    EXPECT_EQ(lives().Lives, 2);
    Frames(1);
    EXPECT_EQ(lives().Lives, 3); // opening
    services.adverts->CloseShowing();
    Frames(2);
    EXPECT_EQ(lives().Lives, 9); // 10, capped
    // The 10 in the log line is the advert's own reward amount; the lives paid are a fixed 7.
    EXPECT_TRUE(services.log->Contains("HandleRewardedAdRewarded event received for 10 coins"));

    // The next rewarded advert has no opening handler: 2 + 7.
    while (lives().Lives > 0) {
        Die();
    }
    EndRun();
    Frames(2);
    course.controller->ContinueGame();
    EXPECT_EQ(lives().Lives, 2);
    Frames(5);
    EXPECT_EQ(lives().Lives, 9);
}

TEST_F(GameWorldTest, FinishStoresTheKeyAndAPressLoadsTheNextScene) {
    bool nextLoaded = false;
    world.RegisterScene({"Next", -1, [&](World&) {
                             nextLoaded = true;
                         }});
    Build();
    auto finish = TriggerBox("Finish", {0.5f, BallRadius, 0.0f}, {0.2f, 0.2f, 0.2f}, 0);
    auto finishScr = finish->AddComponent<FinishScr>();
    finishScr->GWGO = course.controllerObject;
    finishScr->LevelName = "L3";
    // The ball has to roll from the start to the finish box, whose near face is at x = 0.4; at a
    // speed of 1 the second below is ample.
    course.ballBody->SetVelocity({1.0f, 0.0f, 0.0f});
    GameSeconds(1.0f);
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Finished);
    EXPECT_EQ(world.settings().GetInt("L3"), 1);
    EXPECT_TRUE(world.stats().finished);
    EXPECT_TRUE(course.controller->MoreGamesGO->activeSelf());
    EXPECT_TRUE(course.controller->FinishKwento->activeSelf());

    // After the finish deaths take no life, but still put the ball back.
    const int before = lives().Lives;
    course.death->Ded();
    EXPECT_EQ(lives().Lives, before);
    Frames(1);
    EXPECT_NEAR(course.ball->position().y, BallRadius + 0.3f, 1e-3f);

    // The frames since the finish have not loaded the scene, so it is the press that does it.
    EXPECT_FALSE(nextLoaded);
    PressKey();
    Frames(1);
    EXPECT_TRUE(nextLoaded);
}

TEST_F(GameWorldTest, APressHeldAcrossTheFinishLoadsTheNextSceneAtOnce) {
    bool nextLoaded = false;
    world.RegisterScene({"Next", -1, [&](World&) {
                             nextLoaded = true;
                         }});
    Build();
    // The key goes down before the finish and is not pressed again, so the controller must look at
    // whether it is held, not at a new press.
    PressKey();
    Frames(3);
    EXPECT_FALSE(nextLoaded);
    course.controller->LevelFInish();
    Frames(1);
    EXPECT_TRUE(nextLoaded);
}

TEST_F(GameWorldTest, TheLastLevelNeverLoadsANextScene) {
    world.RegisterScene({"Next", -1, [](World&) {
                             // Loading the scene is itself the failure, so no flag has to be
                             // checked afterwards.
                             FAIL() << "the last level loaded a scene";
                         }});
    Build();
    course.controller->IsLastLevel = true;
    course.controller->LevelFInish();
    PressKey();
    Frames(3);
    EXPECT_EQ(course.controller->GameState, GameWorldScr::Finished);
}

TEST_F(GameWorldTest, ButtonsOpenTheirLinksAndToggleTheSound) {
    Build();
    GameWorldScr& gw = *course.controller;
    int tuskorn = 0;
    // At 40 % the expected count is 80 of 200 with a standard deviation of about 7. The bounds lie
    // 25 to either side, more than three deviations, so chance alone rarely fails the test.
    for (int i = 0; i < 200; ++i) {
        gw.LinkToOtherGame();
        tuskorn += services.application->openedLinks().back() == GameWorldScr::OtherGameLinkA ? 1 : 0;
    }
    // r uniform in [0.1, 1.1], below 0.5 about 40 % of the time.
    EXPECT_GT(tuskorn, 55);
    EXPECT_LT(tuskorn, 105);
    gw.ToRate();
    EXPECT_EQ(services.application->openedLinks().back(), "market://details?id=com.Tesmor.Zo7k");
    gw.ToMusic();
    EXPECT_EQ(services.application->openedLinks().back(), gw.MusicCreditsLink);

    EXPECT_TRUE(gw.SoundButtonRed->object().activeSelf());
    // Despite its name the call is a toggle. The pause flag is static, not part of this world, so
    // the second call also leaves the sound running for later tests.
    gw.TurnOffSound();
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(gw.SoundButtonGrey->object().activeSelf());
    EXPECT_FALSE(gw.SoundButtonRed->object().activeSelf());
    gw.TurnOffSound();
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(gw.SoundButtonRed->object().activeSelf());

    gw.ExitProgram();
    EXPECT_EQ(services.application->quitRequests(), 1);
}

} // namespace
} // namespace tw::test

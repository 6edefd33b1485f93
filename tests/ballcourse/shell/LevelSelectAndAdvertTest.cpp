// The level select's unlocking and hiding, and the advert components' requests, retries and log
// lines.

#include "ShellFixture.h"

#include "ballcourse/shell/FinishScr.h"
#include "ballcourse/shell/HideLevelSelect.h"
#include "ballcourse/shell/SceneButtonScrs.h"
#include "engine/ui/Image.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tw::test {
namespace {

// Follows the stored level keys from both sides: how the level select shows, colours and hides its
// buttons by them, and how a finished level writes one that outlives a restart. Between these,
// scripted adverts are made to fail, open or close, and the tests count the requests and read the
// log lines that follow. Two clocks matter here. The panel's delay is stepped in game time, while
// the advert retries run on real time and go on with the game clock stopped. Scripted loads are
// used up in the order of the requests, so they are queued before the course is built.
class LevelSelectTest : public ShellFixture {
protected:
    Ref<HideLevelSelect> select;
    Ref<SceneObject> panel;

    void Build(const std::vector<std::string>& keys) {
        // The keys go into the store before the component exists, so its first look at them
        // already finds them.
        for (const std::string& key : keys) {
            world.settings().SetInt(key, 1);
        }
        panel = SceneObject::Create("LevelSelect");
        select = panel->AddComponent<HideLevelSelect>();
        // The component sits on the panel it hides, so once hidden it is inactive itself.
        select->Objhide = panel;
        // The select must already be set here, because buttons() reaches through it to its
        // members.
        for (Ref<SceneObject>* button : buttons()) {
            *button = SceneObject::Create("LevelButton");
            (*button)->SetParent(panel.get());
            (*button)->AddComponent<Image>()->SetColor(Color::White());
            (*button)->AddComponent<Button>();
        }
        // Only the source of the yellow look; it is inactive and not among the buttons, so
        // Yellow() does not find it.
        auto yellow = SceneObject::Create("Yellow");
        yellow->SetActive(false);
        select->YellowButtonImg = yellow->AddComponent<Image>();
        select->YellowButtonImg->SetColor(Color{1.0f, 0.85f, 0.1f, 1.0f});
        Frames(1);
    }
    // Gives pointers to the component's own members, so Build can fill them through this list. The
    // order is that of the digits in Shown() and of the index from Yellow(), and it is not the
    // order of the names: Scene5Button comes third, before B4.
    std::vector<Ref<SceneObject>*> buttons() {
        HideLevelSelect& s = *select;
        return {&s.B2, &s.B3, &s.Scene5Button, &s.B4, &s.B5, &s.Scene6Button};
    }
    // Which buttons are shown, and which one is yellow (-1 for none).
    std::string Shown() {
        std::string shown;
        for (Ref<SceneObject>* button : buttons()) {
            shown += (*button)->activeSelf() ? '1' : '0';
        }
        return shown;
    }
    int Yellow() {
        const auto list = buttons();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Plain buttons are white with a blue of 1, the yellow has 0.1, so blue alone tells
            // them apart.
            if ((*list[i])->GetComponent<Image>()->color().b < 0.5f) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// One digit for each button in the order of buttons(), 1 for shown, and the index of the yellow
// one.
struct UnlockCase {
    std::vector<std::string> keys;
    std::string shown;
    int yellow;
};

class UnlockTest : public LevelSelectTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, ButtonsUpToTheHighestLevelReachedAreShownThatOneYellow) {
    Build(GetParam().keys);
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(Yellow(), GetParam().yellow);
}

// With L1 and L3 the first and third buttons are shown, but the yellow stays on index 0, before
// the gap, and does not go to the highest. With the six keys stored no button is yellow.
INSTANTIATE_TEST_SUITE_P(
    Keys, UnlockTest,
    ::testing::Values(UnlockCase{{"L1"}, "100000", 0}, UnlockCase{{"L1", "L2"}, "110000", 1},
                      UnlockCase{{"L1", "L2", "L3", "Scene5Finished", "L4", "L5"}, "111111", -1},
                      // A gap hides only its own button.
                      UnlockCase{{"L1", "L3"}, "101000", 0}));

TEST_F(LevelSelectTest, ThePanelGoesOneSecondAfterTheFirstPress) {
    Build({"L1"});
    // Time alone does not start the delay; the three seconds pass without effect until a key is
    // pressed.
    GameSeconds(3.0f);
    EXPECT_TRUE(panel->activeSelf());
    PressKey();
    Frames(1);
    EXPECT_TRUE(select->HideB);
    // The two waits bracket the second: about 0.96 s after the press the panel is still there, at
    // about 1.06 s it is gone.
    GameSeconds(0.95f);
    EXPECT_TRUE(panel->activeSelf());
    GameSeconds(0.1f);
    EXPECT_FALSE(panel->activeSelf());
}

// With no level finished no level can be chosen, also while the clock stands still during the
// build: the panel is gone from the first frame.
TEST_F(LevelSelectTest, WithNoLevelFinishedThePanelIsGoneAtOnce) {
    world.time().timeScale = 0.0f;
    Build({});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(select->HideB);
}

TEST_F(LevelSelectTest, ASceneButtonLoadsItsScene) {
    std::string loaded;
    world.RegisterScene({"Scene4", -1, [&](World& w) {
                             loaded = w.activeSceneName();
                         }});
    auto button = SceneObject::Create("Button")->AddComponent<LoadSceneScrForButton>();
    button->NextScene = "Scene4";
    // No frame is run before the check, so the scene has to be loaded within this call, with its
    // name already active when its setup runs.
    button->ChangScene();
    EXPECT_EQ(loaded, "Scene4");
}

class AdvertTest : public ShellFixture {
protected:
    Course course;

    int Made(ScriptedAdvertService::Call::Kind kind) const { return services.adverts->CountCalls(kind); }
    // Steps unscaled frame time, so it advances the same with a time scale of 0, where waiting for
    // game time would get nowhere. It may run over by up to a frame.
    void RealSeconds(double seconds) {
        for (double t = 0.0; t < seconds; t += FrameSeconds) {
            world.RunFrame(FrameSeconds);
        }
    }
};

TEST_F(AdvertTest, AFailedRewardedLoadAtStartIsRetriedOnceAfterTenRealSeconds) {
    using Kind = ScriptedAdvertService::Call::Kind;
    services.adverts->ScriptLoad({false, "no fill"}); // the rewarded advert made at start
    services.adverts->ScriptLoad({true});             // the interstitial
    services.adverts->ScriptLoad({false, "no fill"}); // the retry, which has no failure handler
    course = BuildCourse();
    world.time().timeScale = 0.0f; // real time still runs
    Frames(2);
    EXPECT_EQ(Made(Kind::CreateRewarded), 1);
    EXPECT_TRUE(services.log->Contains("HandleRewardedAdFailedToLoad event received with message: no fill"));
    EXPECT_TRUE(services.log->Contains("HandleAdLoaded event received"));
    // With the two frames before it this comes to about 9.83 s, just short of the retry; the next
    // 0.3 s carries it past 10.
    RealSeconds(9.8);
    EXPECT_EQ(Made(Kind::CreateRewarded), 1);
    RealSeconds(0.3);
    EXPECT_EQ(Made(Kind::CreateRewarded), 2);
    // Long enough for two more waits of ten seconds, so a retry that followed the failed retry
    // would be counted.
    RealSeconds(25.0);
    EXPECT_EQ(Made(Kind::CreateRewarded), 2);
    // The second request for an advert must not start the service again.
    EXPECT_EQ(Made(Kind::Initialize), 1);
}

TEST_F(AdvertTest, AContinueWithoutAnInterstitialRequestsAnotherTenSecondsLater) {
    using Kind = ScriptedAdvertService::Call::Kind;
    // Set as the default and not queued, since the later requests have to fail as well.
    services.adverts->SetDefaultLoad({false, "no fill"});
    course = BuildCourse();
    Frames(2);
    const int before = Made(Kind::CreateInterstitial);
    EXPECT_EQ(before, 1);
    // Its failed load already asked for one retry; the continue asks for another.
    course.controller->ContinueGame();
    // Covers both waits of ten seconds, which gives 1 + 2 = 3 requests, but ends before a further
    // failure could lead to a fourth.
    RealSeconds(10.2);
    EXPECT_EQ(Made(Kind::CreateInterstitial), 3);
    EXPECT_TRUE(services.log->Contains("HandleFailedToReceiveAd event received with message: no fill"));
}

TEST_F(AdvertTest, AShownInterstitialLogsItsEventsAndIsReplacedAfterItCloses) {
    using Kind = ScriptedAdvertService::Call::Kind;
    services.adverts->ScriptLoad({false}); // no rewarded advert
    services.adverts->ScriptShow({AdShowScript::Outcome::LeavesApplication});
    course = BuildCourse();
    Frames(2);
    // Two deaths use up the two lives and the third opens the countdown, in which the continue is
    // offered.
    while (course.controller->GameState != GameWorldScr::Countdown) {
        course.death->Ded();
        Frames(1);
    }
    course.controller->ContinueGame();
    EXPECT_EQ(course.controller->lifeCont()->Lives, 8);
    Frames(3);
    for (const char* line : {"HandleAdOpened event received", "HandleAdLeavingApplication event received",
                             "HandleAdClosed event received"}) {
        EXPECT_TRUE(services.log->Contains(line)) << line;
    }
    // Counted after the advert has closed but before the ten seconds are over, so the replacement
    // is the one request added. The rewarded advert's own retry is of another kind and does not
    // count.
    const int made = Made(Kind::CreateInterstitial);
    RealSeconds(10.2);
    EXPECT_EQ(Made(Kind::CreateInterstitial), made + 1);
}

TEST_F(AdvertTest, AFailedShowIsOnlyLogged) {
    services.adverts->ScriptLoad({true});
    services.adverts->ScriptLoad({false});
    services.adverts->ScriptShow({AdShowScript::Outcome::FailsToShow, {}, "not ready"});
    course = BuildCourse();
    Frames(2);
    course.death->Ded();
    Frames(1);
    course.death->Ded();
    Frames(1);
    course.death->Ded();
    Frames(2);
    course.controller->ContinueGame();
    Frames(3);
    EXPECT_TRUE(
        services.log->Contains("HandleRewardedAdFailedToShow event received with message: not ready"));
    // Just the 2 paid at once by the continue. A show that fails brings neither the life for the
    // opening nor the 7 for the reward.
    EXPECT_EQ(course.controller->lifeCont()->Lives, 2);
}

} // namespace
} // namespace tw::test

namespace tw::test {
namespace {

// A run on a settings file: finish the level, close the game, start again.
TEST(FinishKeyTest, TheFinishKeySurvivesARestartAndUnlocksItsButton) {
    const std::string path = ::testing::TempDir() + "/tumbleway-shell-finish-key.txt";
    // A file left behind by a broken run would already hold the key and let the test pass without
    // a finish.
    std::remove(path.c_str());
    // Declared outside the block, so that the error count at the end covers both openings of the
    // file.
    Log fileLog;
    fileLog.SetEcho(false);
    {
        // The block ends the first world and its store before the same file is opened again, as
        // closing the game would.
        WorldServices services;
        services.settings = SettingsStore::Open(path, fileLog);
        World world(std::move(services));
        PhysicsWorld physics(world);
        world.time().timeScale = CourseTimeScale;
        world.time().fixedDeltaTime = CourseStep;
        Course course = BuildCourse();
        world.RunFrame(FrameSeconds);
        // The box stands around the origin, where the ball starts, so the finish is reached
        // without setting the ball rolling.
        auto finish = TriggerBox("Finish", {0.0f, BallRadius, 0.0f}, {0.3f, 0.3f, 0.3f}, 0);
        auto scr = finish->AddComponent<FinishScr>();
        scr->GWGO = course.controllerObject;
        scr->LevelName = "L1";
        for (int i = 0; i < 10; ++i) {
            world.RunFrame(FrameSeconds);
        }
        ASSERT_EQ(course.controller->GameState, GameWorldScr::Finished);
    }
    WorldServices services;
    services.settings = SettingsStore::Open(path, fileLog);
    World world(std::move(services));
    EXPECT_EQ(world.settings().GetInt("L1"), 1);
    // The lives dealt at the first start were stored as well and come back with the key.
    EXPECT_EQ(world.settings().GetInt("GameCredits"), 2);
    auto panel = SceneObject::Create("LevelSelect");
    auto select = panel->AddComponent<HideLevelSelect>();
    // Two buttons are enough: L1 is stored and shows B2, while B3 stays hidden for want of L2. The
    // other references are left unset.
    for (Ref<SceneObject>* button : {&select->B2, &select->B3}) {
        *button = SceneObject::Create("LevelButton");
    }
    world.RunFrame(FrameSeconds);
    EXPECT_TRUE(select->B2->activeSelf());
    EXPECT_FALSE(select->B3->activeSelf());
    EXPECT_EQ(fileLog.errorCount(), 0);
    std::remove(path.c_str());
}

} // namespace
} // namespace tw::test

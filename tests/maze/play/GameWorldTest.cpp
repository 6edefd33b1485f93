// The maze controller's rules in the real scene: settings and levels, lives and hits, game over
// and continue, the end of a level, enemy modes, the stasis charge, sound, pause and links.

#include "engine/audio/AudioListener.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/GhostCls.h"
#include "maze/play/IcosahedronControlCls.h"
#include "maze/play/MazeSettings.h"
#include "tests/maze/play/MazeSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::testing {
namespace {

using GameWorldTest = MazeScene;

// The live-list positions that carry a gem.
std::vector<int> GemPositions(GameWorld& gw) {
    const MNodeColl& graph = *gw.MazeC->MNC;
    std::vector<int> positions;
    for (std::int64_t i = 1; i < graph.NoOfItems; ++i) {
        if (graph.Node(graph.ItemVal[static_cast<std::size_t>(i)]).CreateDiamond) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

int EnemiesOf(GameWorld& gw) {
    int n = 0;
    for (bool exists : gw.EnIsExisting) {
        n += exists ? 1 : 0;
    }
    return n;
}

TEST_F(GameWorldTest, FirstLaunchPlaysLevelOneAndWritesEveryKey) {
    Load();
    EXPECT_EQ(gw().CurrLevel, 1);
    EXPECT_EQ(gw().LevelIndicatorText->text(), "LEVEL 1");
    EXPECT_EQ(Setting("ForceChangeLevel"), -1);
    EXPECT_EQ(Setting("TopLevel"), 0);
    EXPECT_EQ(Setting("LastGStat"), 0);
    EXPECT_EQ(Setting("SoundOn"), 1);
    EXPECT_EQ(Setting("ICOSTutorNeeded"), 0);
    EXPECT_EQ(Setting("Life"), 5);
    EXPECT_EQ(LivesShown(), 5);
    EXPECT_EQ(EnemiesOf(gw()), 1);
    EXPECT_FLOAT_EQ(world_.time().fixedDeltaTime, 0.02f);
    // Every gem stands on a marked node other than the start.
    EXPECT_GT(gw().NoOfGemsCreated, 10);
    EXPECT_EQ(gw().NoOfGemsRemaining, gw().NoOfGemsCreated);
    EXPECT_EQ(world_.errorCount(), 0);
}

TEST_F(GameWorldTest, LevelsBringMoreEnemiesAndTheirOwnMusic) {
    struct Case {
        int level;
        int enemies;
    };
    for (const Case c : {Case{3, 1}, Case{4, 2}, Case{9, 2}, Case{10, 3}, Case{15, 4}}) {
        Load({{"ForceChangeLevel", c.level}});
        EXPECT_EQ(gw().CurrLevel, c.level);
        EXPECT_EQ(EnemiesOf(gw()), c.enemies) << "level " << c.level;
        // The music of level n is entry n modulo 4.
        EXPECT_EQ(gw().ASMusic->clip(), gw().MusicClips[static_cast<std::size_t>(c.level % 4)]);
    }
}

TEST_F(GameWorldTest, AStoredLevelBelowOneIsPlayedAndShownAsOne) {
    Load({{"ForceChangeLevel", -7}});
    EXPECT_EQ(gw().CurrLevel, 1);
    EXPECT_EQ(gw().LevelIndicatorText->text(), "LEVEL 1");
    Load({{"TopLevel", -4}});
    EXPECT_EQ(gw().CurrLevel, 1);
    EXPECT_EQ(gw().LevelIndicatorText->text(), "LEVEL 1");
}

TEST_F(GameWorldTest, AStoredLifeCountOutsideTheIconsIsClamped) {
    Load({{"Life", 60}});
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 10);
    EXPECT_EQ(LivesShown(), 10);
    Load({{"Life", -3}});
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 0);
    EXPECT_EQ(LivesShown(), 0);
    gw().DED(); // no spare life: the game ends, and nothing indexes outside the icons
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::GameOver);
    EXPECT_EQ(world_.errorCount(), 0);
}

TEST_F(GameWorldTest, EnteringTheMazeLiftsTheGlobalSoundPause) {
    AudioListener::SetPause(true);
    Load();
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(GameWorldTest, TwoHitsInOneStepCostOneLifeAndTheDownTimeEndsAfterFourSeconds) {
    Load({{"Life", 1}});
    gw().DED();
    gw().DED(); // a second enemy entering in the same step
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 0);
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::Down);
    EXPECT_EQ(Setting("Life"), 0);
    EXPECT_EQ(gw().MainCharDetectorGO->layer(), GameWorld::OutOfPlayLayer);
    EXPECT_EQ(Setting("ICOSTutorNeeded"), -1);
    GameSeconds(3.9f);
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::Down);
    GameSeconds(0.2f);
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::Playing);
    EXPECT_EQ(gw().MainCharDetectorGO->layer(), GameWorld::GhostDetectorLayer);
    // The next hit finds no spare life.
    gw().DED();
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::GameOver);
    EXPECT_EQ(Setting("LastGStat"), 2);
    EXPECT_TRUE(gw().GameOverGO->activeSelf());
    EXPECT_FALSE(gw().CUI->ControlActive);
}

TEST_F(GameWorldTest, RealContactWithTwoOverlappingEnemiesCostsOneLife) {
    // From level 4 two enemies start together on one corner; send the ghost into them.
    Load({{"ForceChangeLevel", 4}, {"Life", 1}});
    Frames(2);
    GhostCls& ghost = *gw().GC;
    CharacterEnemyMovement& enemy = *gw().En[0]->CharMovRef;
    ghost.CMM->ForceMoveToMN(enemy.SMN);
    for (int i = 0; i < 60 && gw().GSMo->Status == GameStatusMonitor::Playing; ++i) {
        Frames(1);
    }
    Frames(10);
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::Down);
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 0);
    // Four seconds later the ghost is back in play, and the next real contact ends the game.
    GameSeconds(4.0f);
    ASSERT_EQ(gw().GSMo->Status, GameStatusMonitor::Playing);
    for (int i = 0; i < 60 && gw().GSMo->Status == GameStatusMonitor::Playing; ++i) {
        ghost.CMM->ForceMoveToMN(enemy.EMN);
        Frames(1);
    }
    EXPECT_EQ(gw().GSMo->Status, GameStatusMonitor::GameOver);
    EXPECT_EQ(Setting("LastGStat"), 2);
}

TEST_F(GameWorldTest, ContinueGivesThreeLivesOrTenWithAWatchedAdvert) {
    // No advert: the first load fails.
    adverts_->ScriptLoad({.succeeds = false});
    Load({{"Life", 0}});
    gw().DED();
    ASSERT_EQ(gw().GSMo->Status, GameStatusMonitor::GameOver);
    gw().Continue();
    Frames(2);
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 3);
    EXPECT_EQ(Setting("LastGStat"), 0);
    EXPECT_FALSE(gw().GameOverGO->activeSelf());

    // A fully watched first advert: 1 at its opening and 7 for its reward, capped at 10.
    Load({{"Life", 0}});
    Frames(2); // the advert loads
    gw().DED();
    gw().Continue();
    Frames(3);
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 10);
    EXPECT_EQ(Setting("Life"), 10);
}

TEST_F(GameWorldTest, AGameOverLeftBehindGivesThreeLivesAtTheNextStart) {
    Load({{"Life", 0}});
    gw().DED();
    ASSERT_EQ(Setting("LastGStat"), 2);
    Load();
    EXPECT_EQ(gw().GSMo->NoOfLifeAvailable, 3);
    EXPECT_EQ(Setting("LastGStat"), 0);
}

TEST_F(GameWorldTest, TheLastGemCompletesTheLevelAndTheNextOneLoadsThreeSecondsLater) {
    Load({{"ForceChangeLevel", 7}, {"TopLevel", 9}});
    GameWorld& level = gw();
    const int gems = level.NoOfGemsCreated;
    const int fifth = gems / 5;
    for (const int i : GemPositions(level)) {
        level.RemoveAGem(i);
        level.RemoveAGem(i); // a second contact changes nothing
        const float speed = level.En[0]->CharMovRef->Speed;
        EXPECT_FLOAT_EQ(speed, level.NoOfGemsRemaining < fifth ? 0.1f : 0.075f);
    }
    EXPECT_EQ(level.NoOfGemsRemaining, 0);
    Frames(1);
    EXPECT_TRUE(level.LevelCompleteGo->activeSelf());
    EXPECT_TRUE(world_.stats().finished);
    EXPECT_EQ(Setting("TopLevel"), 9);
    EXPECT_EQ(Setting("ForceChangeLevel"), 8);
    GameSeconds(2.9f);
    EXPECT_EQ(&gw(), &level);
    GameSeconds(0.2f);
    Frames(1);
    EXPECT_EQ(gw().CurrLevel, 8);
    EXPECT_EQ(Setting("TopLevel"), 9);
}

TEST_F(GameWorldTest, CompletingANewLevelRaisesTheTopLevel) {
    Load();
    for (const int i : GemPositions(gw())) {
        gw().RemoveAGem(i);
    }
    Frames(1);
    EXPECT_EQ(Setting("TopLevel"), 1);
    EXPECT_EQ(gw().TopLevel, 1);
    GameSeconds(3.1f);
    Frames(1);
    EXPECT_EQ(gw().CurrLevel, 2);
    EXPECT_EQ(gw().LevelIndicatorText->text(), "LEVEL 2");
}

TEST_F(GameWorldTest, EnemiesScatterAtTheFirstStepAndPursueAfterFourHundredMore) {
    Load();
    // Enemy 1 scatters to the ghost's start node: keep the resting ghost out of reach of hits.
    gw().MainCharDetectorGO->SetLayer(GameWorld::OutOfPlayLayer);
    // The first frame ran one step or none; run steps one by one from here.
    const std::int64_t first = world_.time().stepCount;
    CharacterEnemyMovement& enemy = *gw().En[0]->CharMovRef;
    while (world_.time().stepCount == first) {
        Frames(1);
    }
    EXPECT_EQ(enemy.MovementMode, GameWorld::Scatter);
    const std::int64_t scatterFrom = world_.time().stepCount - gw().ChangeModeCOunt;
    while (enemy.MovementMode == GameWorld::Scatter) {
        Frames(1);
    }
    EXPECT_EQ(world_.time().stepCount - gw().ChangeModeCOunt - scatterFrom, 401);
}

TEST_F(GameWorldTest, AFireCommandWhileChargingIsDroppedNotKept) {
    Load();
    Frames(2);
    gw().ICOSActivationCount = 1590;
    PressKey();
    Frames(2);
    ReleaseKey();
    // Charged again after ten more steps: the old command must not fire the field.
    GameSeconds(0.5f);
    EXPECT_GE(gw().ICOSActivationCount, GameWorld::StasisRecharge);
    EXPECT_EQ(gw().GC->IcoC->Mode, 0);
    // A fresh one does.
    PressKey();
    Frames(2);
    ReleaseKey();
    EXPECT_LE(gw().ICOSActivationCount, 2); // released, and recharging since
    EXPECT_NE(gw().GC->IcoC->Mode, 0);
    EXPECT_EQ(Setting("ICOSTutorNeeded"), 2);
}

TEST_F(GameWorldTest, BannerInstructionsAndStasisHintFollowTheClockAndThePlayer) {
    Load({{"ICOSTutorNeeded", -1}});
    GameWorld& g = gw();
    g.MainCharDetectorGO->SetLayer(GameWorld::OutOfPlayLayer); // no hits while the ghost waits
    EXPECT_FALSE(g.ICOSTutorialTextGO->activeSelf());
    GameSeconds(1.6f);
    EXPECT_FALSE(g.LevelIndicatorGO->activeSelf());
    GameSeconds(0.2f);
    EXPECT_TRUE(g.LevelIndicatorGO->activeSelf());
    EXPECT_FALSE(g.InstructionsGO->activeSelf());
    GameSeconds(4.3f);
    EXPECT_FALSE(g.LevelIndicatorGO->activeSelf());
    EXPECT_TRUE(g.InstructionsGO->activeSelf());
    // The first move command takes the instructions away.
    world_.input().Queue({InputEvent::Kind::KeyDown, "right"});
    Frames(2);
    world_.input().Queue({InputEvent::Kind::KeyUp, "right"});
    Frames(1);
    EXPECT_FALSE(g.InstructionsGO->activeSelf());
    // The hint shows once an enemy shares a node with the ghost while the field is ready, and
    // goes when the counter is no longer negative.
    g.GC->CMM->ForceMoveToMN(g.En[0]->CharMovRef->EMN);
    Frames(2);
    EXPECT_TRUE(g.ICOSTutorialTextGO->activeSelf());
    g.ICOSTutorNeeded = 0;
    Frames(1);
    EXPECT_FALSE(g.ICOSTutorialTextGO->activeSelf());
}

TEST_F(GameWorldTest, TheGameOverPanelTakesBothHintsAwayAndContinueBringsThemBack) {
    Load({{"ICOSTutorNeeded", -1}, {"Life", 0}});
    GameWorld& g = gw();
    g.MainCharDetectorGO->SetLayer(GameWorld::OutOfPlayLayer); // no hits while the ghost waits
    GameSeconds(6.1f);
    g.GC->CMM->ForceMoveToMN(g.En[0]->CharMovRef->EMN);
    Frames(2);
    ASSERT_TRUE(g.InstructionsGO->activeSelf());
    ASSERT_TRUE(g.ICOSTutorialTextGO->activeSelf());
    g.DED();
    ASSERT_EQ(g.GSMo->Status, GameStatusMonitor::GameOver);
    Frames(1);
    EXPECT_TRUE(g.GameOverGO->activeSelf());
    EXPECT_FALSE(g.InstructionsGO->activeSelf());
    EXPECT_FALSE(g.ICOSTutorialTextGO->activeSelf());
    // Moving hands no command to a game that is over.
    g.GC->CMM->ForceMoveToMN(g.En[0]->CharMovRef->EMN);
    Frames(30);
    EXPECT_FALSE(g.InstructionsGO->activeSelf());
    EXPECT_FALSE(g.ICOSTutorialTextGO->activeSelf());
    // After a continue no move has been made yet, so the instructions are still needed.
    g.Continue();
    Frames(2);
    EXPECT_TRUE(g.InstructionsGO->activeSelf());
}

TEST_F(GameWorldTest, SoundPauseAndLinks) {
    Load();
    GameWorld& g = gw();
    g.ToggleSound();
    EXPECT_EQ(Setting("SoundOn"), 0);
    EXPECT_TRUE(g.SoundTick->activeSelf());
    EXPECT_FLOAT_EQ(g.ASDiamond->volume(), 0.0f);
    EXPECT_FLOAT_EQ(g.ASMusic->volume(), 0.0f);
    g.ToggleSound();
    EXPECT_EQ(Setting("SoundOn"), 1);
    EXPECT_FALSE(g.SoundTick->activeSelf());
    EXPECT_FLOAT_EQ(g.ASDiamond->volume(), 1.0f);
    EXPECT_FLOAT_EQ(g.ASMusic->volume(), 0.4f);

    g.PauseGame();
    EXPECT_FLOAT_EQ(world_.time().timeScale, 0.0f);
    EXPECT_TRUE(g.MenuCanvas->activeSelf());
    EXPECT_FALSE(g.GameCanvas->activeSelf());
    g.UnPause();
    EXPECT_FLOAT_EQ(world_.time().timeScale, 1.0f);
    EXPECT_FALSE(g.MenuCanvas->activeSelf());

    g.RateThisGame();
    g.LinkToOtherGame();
    g.ToMusic();
    const auto& links = application_->openedLinks();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0], "market://details?id=com.Tesmor.Wendlip");
    EXPECT_TRUE(links[1] == "market://details?id=com.Tesmor.Zo7k" ||
                links[1] == "market://details?id=com.Tesmor.Grumhollow");
    EXPECT_EQ(links[2], "docs/music-credits.md");
}

} // namespace
} // namespace tw::testing

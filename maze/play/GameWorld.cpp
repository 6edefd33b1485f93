/*
 * Drives a maze level from its start to the reload of the scene. Start reads the settings, builds
 * the maze and the actors and then the play status. Physics steps count the enemy modes and the
 * stasis charge, while frames run the status timer, the banners, the hints and the end of the
 * level. The ghost's detector reports hits and gems; a hit changes the status, the detector's
 * layer and the stored lives together. What must outlast a reload, such as lives, top level and
 * next level, goes through the settings store.
 */
#include "maze/play/GameWorld.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "maze/play/ChangeLevelUIControl.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/GhostCls.h"
#include "maze/play/IcosahedronControlCls.h"
#include "maze/play/MazeConfig.h"
#include "maze/play/MazeSettings.h"
#include "maze/play/RewardedAdScr2.h"
#include "maze/play/TargetAndMoveRoutin2e.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tw {

GameWorld::GameWorld() = default;
GameWorld::~GameWorld() = default;

std::shared_ptr<Component> GameWorld::CloneComponent() const {
    throw std::logic_error("the maze controller owns its level and cannot be cloned");
}

float GameWorld::Now() const {
    return object().world().time().time;
}

void GameWorld::SetDetectorLayer(int layer) {
    if (MainCharDetectorGO) {
        MainCharDetectorGO->SetLayer(layer);
    }
}

// ---- start ----

void GameWorld::Start() {
    World& world = object().world();
    // The ball course's pause of all sound has no button here: entering the maze lifts it.
    AudioListener::SetPause(false);
    world.time().timeScale = 1.0f;
    // Has to come first because it picks CurrLevel, from which the maze is built. AtLevelStart2
    // has to wait until CUI and GSMo exist, as it uses both without a check.
    AtLevelStart();
    MazeC = std::make_unique<MazeCreatorCls>();
    MazeC->MatV = PlatformMat;
    for (std::size_t i = 0; i < MatV.size(); ++i) {
        MazeC->MatVs[i] = MatV[i];
    }
    MazeC->OverpassMat = OverpassMat;
    MazeC->WallColMat = WallColMat;
    MazeC->MediterraneanMat = WallColMat;
    CurrLevel = std::max(CurrLevel, 1);
    MazeC->Initialize(CurrLevel);
    Count = 0;
    CUI = std::make_unique<ControlClass>();
    CreateAGC();
    CreateEnemy();
    // The first physics step switches every enemy to scatter.
    EnemyMovementMode = Pursuit;
    ChangeModeCOunt = 2000;
    FindEffects();
    GSMo = std::make_unique<GameStatusMonitor>();
    GSMo->GW = this;
    GiveStatusToGhost();
    AtLevelStart2();
    if (AdGO) {
        AdScr = AdGO->GetComponent<RewardedAdScr2>();
    }
    InitialCallAfterAllGOStart = false;
    if (InstructionsGO) {
        InstructionsGO->SetActive(false);
    }
    InstructionsTime = Now();
    InstructionsStillNeeded = true;
    // Taking over the present count means that only a change after this point is seen as a fire
    // command.
    DoubleTapCounter = CUI->DoubleTapActNo;
    // 2800 is above StasisRecharge, so the field is ready from the first step; after a release the
    // count restarts at 0.
    ICOSActivationCount = StasisChargedAtStart;
    if (ICOCIconGO) {
        ICOCIconGO->SetActive(true);
    }
    world.time().fixedDeltaTime = 0.02f;
}

// Chooses the level: a forced level in the store wins over the progress and is used up here by
// writing -1 back. With a stored top level of 6 the level is 7, but with 3 forced it is 3.
void GameWorld::AtLevelStart() {
    SettingsStore& settings = object().world().settings();
    int forced = -1;
    if (settings.HasKey(mazekeys::ForceChangeLevel)) {
        forced = settings.GetInt(mazekeys::ForceChangeLevel);
    } else {
        settings.SetInt(mazekeys::ForceChangeLevel, -1);
    }
    int level = 1;
    if (forced == -1) {
        if (settings.HasKey(mazekeys::TopLevel)) {
            // Held to MaxLevel, so that no sum with it overflows.
            TopLevel = std::min(settings.GetInt(mazekeys::TopLevel), MaxLevel);
            level = TopLevel + 1;
        } else {
            settings.SetInt(mazekeys::TopLevel, 0);
            TopLevel = 0;
            level = 1;
        }
    } else {
        level = forced;
        if (settings.HasKey(mazekeys::TopLevel)) {
            TopLevel = std::min(settings.GetInt(mazekeys::TopLevel), MaxLevel);
        } else {
            settings.SetInt(mazekeys::TopLevel, 0);
        }
    }
    // A stored level below 1 is played as 1 and one above MaxLevel as MaxLevel; the banner names
    // the level played.
    CurrLevel = std::clamp(level, 1, MaxLevel);
    if (ChangeUIGO) {
        CLUI = ChangeUIGO->GetComponent<ChangeLevelUIControl>();
    }
    settings.SetInt(mazekeys::ForceChangeLevel, -1);
    if (!settings.HasKey(mazekeys::LastGStat)) {
        settings.SetInt(mazekeys::LastGStat, 0);
    }
    if (settings.HasKey(mazekeys::SoundOn)) {
        SoundIsOn = settings.GetInt(mazekeys::SoundOn);
        if (SoundIsOn == 1) {
            SetSoundOn();
        } else {
            SetSoundOff();
        }
    } else {
        settings.SetInt(mazekeys::SoundOn, 1);
        SoundIsOn = 1;
        SetSoundOn();
    }
    if (settings.HasKey(mazekeys::ICOSTutorNeeded)) {
        ICOSTutorNeeded = settings.GetInt(mazekeys::ICOSTutorNeeded);
    } else {
        settings.SetInt(mazekeys::ICOSTutorNeeded, 0);
        ICOSTutorNeeded = 0;
    }
    UnPause();
    LevelLoadTime = Now();
    LevelIndicatorDone = false;
    if (LevelIndicatorText) {
        LevelIndicatorText->SetText("LEVEL " + std::to_string(CurrLevel));
    }
    SwooshForInPlayed = false;
}

// Serves both the start and a continue. The return to normal play must come before Life is read,
// because it may add lives and store them: after a game over with 0 lives, 3 are stored first and
// then read back here.
void GameWorld::AtLevelStart2() {
    GSMo->SetToDefaultGameRun();
    SettingsStore& settings = object().world().settings();
    if (!settings.HasKey(mazekeys::Life)) {
        settings.SetInt(mazekeys::Life, StartLives);
    }
    // A damaged store must not index outside the icons: 0 to 10 spare lives.
    GSMo->NoOfLifeAvailable = std::clamp(settings.GetInt(mazekeys::Life), 0, MaxLives);
    UpdateLifeDispaly();
    CUI->ControlActive = true;
    if (GameOverGO) {
        GameOverGO->SetActive(false);
    }
    // A value that is not positive means the level is not complete yet; Update relies on this.
    LevelCompleteTime = -1.0f;
    if (LevelCompleteGo) {
        LevelCompleteGo->SetActive(false);
    }
    if (LevelIndicatorGO) {
        LevelIndicatorGO->SetActive(false);
    }
    UnPause();
}

// Called through GSMo, which has already set Status to playing. It undoes what a hit did to the
// ghost and its detector.
void GameWorld::SetToDefaultGameRun() {
    SetGhostStatus(0);
    SetDetectorLayer(GhostDetectorLayer);
    if (CUI) {
        CUI->ControlActive = true;
    }
    SettingsStore& settings = object().world().settings();
    // The value 2 is left by SetToGameOver. Clearing it below makes sure the extra lives are given
    // once for each game over.
    if (settings.GetInt(mazekeys::LastGStat) == 2) {
        AddLives(LivesAfterGameOver);
    }
    settings.SetInt(mazekeys::LastGStat, 0);
}

// ---- physics steps ----

void GameWorld::FixedUpdate() {
    CUI->UpdateCall();
    ++ChangeModeCOunt;
    if (EnemyMovementMode == Pursuit && ChangeModeCOunt > PursuitSteps) {
        SwitchEnemyModes(Scatter);
    } else if (EnemyMovementMode == Scatter && ChangeModeCOunt > ScatterSteps) {
        SwitchEnemyModes(Pursuit);
    }
    // Must run before the tap counter is brought level below, or no tap would ever look new to it.
    StasisCharge();
    // A fire command made while the field is not ready, or while the ghost is down, is dropped.
    if (CUI->DoubleTapActNo != DoubleTapCounter) {
        DoubleTapCounter = CUI->DoubleTapActNo;
    }
}

void GameWorld::SwitchEnemyModes(int mode) {
    EnemyMovementMode = mode;
    ChangeModeCOunt = 0;
    SetEnemyModes(mode);
}

// Counts one up per physics step and returns until the field is charged. After a release at count
// 0, 1600 steps bring the count to 1600, so the 1601st step is the first that can release again.
void GameWorld::StasisCharge() {
    if (ICOSActivationCount < StasisRecharge) {
        if (ICOCIconGO && ICOCIconGO->activeSelf()) {
            ICOCIconGO->SetActive(false);
        }
        ++ICOSActivationCount;
        return;
    }
    if (ICOCIconGO && !ICOCIconGO->activeSelf()) {
        ICOCIconGO->SetActive(true);
    }
    if (CUI->DoubleTapActNo != DoubleTapCounter && !GhostIsDown()) {
        ReleaseStasisField();
        ICOSActivationCount = 0;
        SettingsStore& settings = object().world().settings();
        IntV = settings.GetInt(mazekeys::ICOSTutorNeeded);
        // Each release raises the hint counter by 2 until it passes 9: 9 becomes 11, and 10 or
        // more stays as it is. The lower bound of 2 lifts a negative counter, so -1 becomes 2 and
        // not 1.
        if (IntV <= 9) {
            ICOSTutorNeeded = std::max(IntV + 2, 2);
            settings.SetInt(mazekeys::ICOSTutorNeeded, ICOSTutorNeeded);
        }
    }
}

// ---- frames ----

void GameWorld::Update() {
    World& world = object().world();
    AnimateGhost();
    GSMo->UpdateCall();
    if (!InitialCallAfterAllGOStart) {
        InitialCallAfterAllGOStart = true;
        if (CLUI) {
            CLUI->SetValues(TopLevel + 1);
        }
        if (ASMusic) {
            // CurrLevel is at least 1, so the remainder is 0 to 3 and fits the four clips; level 5
            // plays clip 1.
            ASMusic->SetClip(MusicClips[static_cast<std::size_t>(CurrLevel % 4)]);
            ASMusic->Play();
        }
    }
    if (!SwooshForInPlayed) {
        SwooshForInPlayed = true;
        if (ASSwooshFOrIn) {
            ASSwooshFOrIn->Play();
        }
    }
    if (NoOfGemsRemaining <= 0) {
        // The first frame without gems runs LevelComplete, which sets the time. Later frames wait
        // until more than 3 s have passed and then ask for the scene once; reloadRequested_ stops
        // a second request if more frames run before the change.
        if (LevelCompleteTime > 0.0f) {
            if (Now() > LevelCompleteTime + LevelEndSeconds && !reloadRequested_) {
                reloadRequested_ = true;
                world.LoadScene(MazeSceneIndex);
            }
        } else {
            LevelComplete();
        }
        const float fade = MusicFadePerSecond * world.time().deltaTime;
        // The fade stops just short of zero. From the 0.4 set by SetSoundOn, at 0.2 per second, it
        // takes about 2 s and so ends before the reload.
        if (ASMusic && ASMusic->volume() > 0.01f && ASMusic->volume() - fade > 0.0f) {
            ASMusic->SetVolume(ASMusic->volume() - fade);
        }
    }
    if (!LevelIndicatorDone && LevelIndicatorGO) {
        if (Now() > LevelLoadTime + BannerUntil) {
            if (LevelIndicatorGO->activeSelf()) {
                LevelIndicatorGO->SetActive(false);
                LevelIndicatorDone = true;
            }
        } else if (Now() > LevelLoadTime + BannerFrom && !LevelIndicatorGO->activeSelf()) {
            LevelIndicatorGO->SetActive(true);
        }
    }
    // Under the game-over panel the controls are off, so neither hint applies; both come back
    // by their own rules after a continue.
    if (GSMo->Status == GameStatusMonitor::GameOver) {
        HideHintsAtGameOver();
        return;
    }
    if (InstructionsStillNeeded) {
        if (InstructionsGO && Now() > InstructionsTime + InstructionsAfter) {
            InstructionsGO->SetActive(true);
        }
        // An action within the first 6 s clears the need before the panel is due, so the panel is
        // not shown at all.
        if (CUI->ActionNo != 0) {
            InstructionsStillNeeded = false;
        }
    }
    if (!InstructionsStillNeeded && InstructionsGO && InstructionsGO->activeSelf()) {
        InstructionsGO->SetActive(false);
    }
    ShowStasisHint();
}

void GameWorld::HideHintsAtGameOver() {
    for (SceneObject* hint : {InstructionsGO.get(), ICOSTutorialTextGO.get()}) {
        if (hint && hint->activeSelf()) {
            hint->SetActive(false);
        }
    }
}

void GameWorld::ShowStasisHint() {
    if (!ICOSTutorialTextGO || !GameCanvas) {
        return;
    }
    const bool canvasActive = GameCanvas->activeSelf();
    // The hint is held back while the counter is 0 or more. From 0, the value of a new store, one
    // hit gives -1 and allows it; a release then lifts the counter to 2, which hides it again.
    if (ICOSTutorNeeded >= 0) {
        if (canvasActive && ICOSTutorialTextGO->activeSelf()) {
            ICOSTutorialTextGO->SetActive(false);
        }
    } else if (canvasActive && !ICOSTutorialTextGO->activeSelf() && ICOCIconGO && ICOCIconGO->activeSelf() &&
               EnemySharesNodeWithGhost()) {
        ICOSTutorialTextGO->SetActive(true);
    }
}

// ---- hits, lives and game over ----

void GameWorld::DED() {
    // Two enemies can enter in one step, and enemies start together: only a hit in play counts.
    if (GSMo->Status != GameStatusMonitor::Playing || FieldIsGrowing()) {
        return;
    }
    // Decides between down and game over by setting Status. The steps after it run in both cases,
    // so the ghost also explodes on the last hit.
    RemoveALife();
    SetGhostStatus(1);
    SetDetectorLayer(OutOfPlayLayer);
    ExplodeGhost();
    EnemyMovementMode = Scatter;
    // Starting below zero lengthens this scatter: the count has to climb from -300 to 401, which
    // takes 701 steps instead of 401.
    ChangeModeCOunt = HitScatterStart;
    SetEnemyModes(Scatter);
    SettingsStore& settings = object().world().settings();
    IntV = settings.GetInt(mazekeys::ICOSTutorNeeded);
    // One less, down to -1; written so that the smallest stored integer does not overflow.
    ICOSTutorNeeded = IntV > 0 ? IntV - 1 : -1;
    settings.SetInt(mazekeys::ICOSTutorNeeded, ICOSTutorNeeded);
}

void GameWorld::RemoveALife() {
    // Lives are spare ones: a hit with 1 left leaves 0 and play goes on, and only a hit at 0 ends
    // the game.
    if (GSMo->NoOfLifeAvailable == 0) {
        SetToGameOver();
        return;
    }
    GSMo->Status = GameStatusMonitor::Down;
    GSMo->TimeOfDED = Now();
    const int lives = GSMo->NoOfLifeAvailable;
    // The icon at index j stands for life j + 1, so going from 5 lives to 4 switches off index 4.
    if (lives - 1 < LifeIcons && LifeGO[static_cast<std::size_t>(lives - 1)]) {
        LifeGO[static_cast<std::size_t>(lives - 1)]->SetActive(false);
    }
    GSMo->NoOfLifeAvailable = lives - 1;
    object().world().settings().SetInt(mazekeys::Life, GSMo->NoOfLifeAvailable);
    ++object().world().stats().deaths;
}

// UpdateCall acts on Down alone, so this status has no time limit and lasts until AtLevelStart2
// runs. The stored mark 2 makes that call give new lives, even after the scene was loaded afresh.
void GameWorld::SetToGameOver() {
    GSMo->Status = GameStatusMonitor::GameOver;
    SetDetectorLayer(OutOfPlayLayer);
    if (GameOverGO) {
        GameOverGO->SetActive(true);
    }
    CUI->ControlActive = false;
    object().world().settings().SetInt(mazekeys::LastGStat, 2);
    ++object().world().stats().deaths;
}

void GameWorld::AddLives(int NoOfLiveToAdd) {
    // Anything above the limit is lost: 9 lives plus 3 give 10. GSMo must exist by now.
    GSMo->NoOfLifeAvailable = std::min(GSMo->NoOfLifeAvailable + NoOfLiveToAdd, MaxLives);
    object().world().settings().SetInt(mazekeys::Life, GSMo->NoOfLifeAvailable);
    UpdateLifeDispaly();
}

void GameWorld::UpdateLifeDispaly() {
    // Eleven icons for at most ten lives: the last one never shows.
    for (int j = 0; j < LifeIcons; ++j) {
        if (LifeGO[static_cast<std::size_t>(j)]) {
            LifeGO[static_cast<std::size_t>(j)]->SetActive(GSMo->NoOfLifeAvailable >= j + 1);
        }
    }
}

void GameWorld::Continue() {
    if (AdScr) {
        AdScr->UserChoseToWatchAd();
    }
    // Play carries on in the same level: this resets status, lives, controls and panels but leaves
    // the maze and the gem count alone.
    AtLevelStart2();
    if (BlinkAS) {
        BlinkAS->Play();
    }
}

// ---- gems and the end of a level ----

void GameWorld::RemoveAGem(int ObjNoV) {
    // Numbers out of range and gems already taken are ignored, so a gem touched twice is counted
    // down once.
    if (ObjNoV < 0 || static_cast<std::size_t>(ObjNoV) >= GemWasRemoved.size() ||
        GemWasRemoved[static_cast<std::size_t>(ObjNoV)]) {
        return;
    }
    GemWasRemoved[static_cast<std::size_t>(ObjNoV)] = true;
    --NoOfGemsRemaining;
    // The division drops the remainder: with 52 gems created the limit is 10, so the enemies are
    // sped up when 9 remain, and again at each gem after that.
    if (NoOfGemsRemaining < NoOfGemsCreated / 5) {
        SpeedUpEnemies();
    }
}

void GameWorld::LevelComplete() {
    World& world = object().world();
    SettingsStore& settings = world.settings();
    // Progress only rises. Finishing level 3 with a top level of 8 keeps the 8, while the forced
    // level below still makes 4 the next one.
    if (TopLevel < CurrLevel) {
        settings.SetInt(mazekeys::TopLevel, CurrLevel);
        TopLevel = CurrLevel;
        if (CLUI) {
            CLUI->SetValues(CurrLevel);
        }
    }
    if (settings.HasKey(mazekeys::ForceChangeLevel)) {
        // At MaxLevel this stores one more than the limit, which AtLevelStart brings back down to
        // MaxLevel.
        settings.SetInt(mazekeys::ForceChangeLevel, CurrLevel + 1);
    }
    SetDetectorLayer(OutOfPlayLayer);
    LevelCompleteTime = Now();
    if (LevelCompleteGo) {
        LevelCompleteGo->SetActive(true);
    }
    CUI->ControlActive = false;
    SendCameraAway();
    if (ASSwoosh) {
        ASSwoosh->Play();
    }
    world.stats().finished = true;
}

// ---- sound, pause and links ----

void GameWorld::SetEffectVolumes(float effects, float music) {
    for (const Ref<AudioSource>* source : {&BlinkAS, &ASDiamond, &ASExplosion, &ASSwoosh, &ASSwooshFOrIn,
                                           &ASPop, &EnemyExplode, &EnemyBlinkSound}) {
        if (*source) {
            (*source)->SetVolume(effects);
        }
    }
    for (const Ref<AudioSource>* source : {&ASMusic, &ASPanel}) {
        if (*source) {
            (*source)->SetVolume(music);
        }
    }
}

void GameWorld::SetSoundOn() {
    SoundIsOn = 1;
    object().world().settings().SetInt(mazekeys::SoundOn, 1);
    if (SoundTick) {
        SoundTick->SetActive(false);
    }
    SetEffectVolumes(1.0f, 0.4f);
    if (ASStasisField) {
        ASStasisField->Play();
    }
}

void GameWorld::SetSoundOff() {
    SoundIsOn = 0;
    object().world().settings().SetInt(mazekeys::SoundOn, 0);
    if (SoundTick) {
        SoundTick->SetActive(true);
    }
    // These sources are turned down and not stopped; only the stasis field's source is stopped
    // here and played again by SetSoundOn.
    SetEffectVolumes(0.0f, 0.0f);
    if (ASStasisField) {
        ASStasisField->Stop();
    }
}

void GameWorld::ToggleSound() {
    if (SoundIsOn == 1) {
        SetSoundOff();
    } else {
        SetSoundOn();
    }
}

void GameWorld::PauseGame() {
    // Scale 0 holds game time, and with it the timers here that compare against Now().
    object().world().time().timeScale = 0.0f;
    if (GameCanvas) {
        GameCanvas->SetActive(false);
    }
    if (MenuCanvas) {
        MenuCanvas->SetActive(true);
    }
}

void GameWorld::UnPause() {
    object().world().time().timeScale = 1.0f;
    if (GameCanvas) {
        GameCanvas->SetActive(true);
    }
    if (MenuCanvas) {
        MenuCanvas->SetActive(false);
    }
}

void GameWorld::ExitGame() {
    object().world().application().Quit();
}

void GameWorld::RateThisGame() {
    object().world().application().OpenURL(mazeconfig::RatePage);
}

void GameWorld::LinkToOtherGame() {
    World& world = object().world();
    // Values below 0.5 cover 0.4 of a range 1.0 wide, so with an even draw page A opens about four
    // times in ten.
    const float draw = world.random().Range(0.1f, 1.1f);
    world.application().OpenURL(draw < 0.5f ? mazeconfig::OtherGamePageA : mazeconfig::OtherGamePageB);
}

void GameWorld::ToMusic() {
    object().world().application().OpenURL(mazeconfig::MusicPage);
}

// ---- the ghost's detector ----

void MainCharDetectorCls::OnTriggerEnter(Collider& other) {
    if (!GWRef) {
        return;
    }
    SceneObject& hit = other.object();
    // The layer at the moment of contact decides. A knocked-out enemy has its detector on layer 0,
    // so touching it is no hit.
    if (hit.layer() == GameWorld::EnemyDetectorLayer) {
        GWRef->DED();
    } else if (hit.layer() == GameWorld::GemLayer) {
        GWRef->CollectGem(hit);
    }
}

} // namespace tw

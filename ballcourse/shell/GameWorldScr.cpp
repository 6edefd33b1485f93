/*
 * Runs the scene as a state machine that Update advances once per frame. Reset deals lives and
 * leads to Play; OutOfLives hides the ball, shows the continue button and leads to Countdown. From
 * there either the time runs out and Reset follows, or ContinueGame returns to Play. LevelFInish
 * sets Finished and lets a press load the next scene. Start must come first, since it makes the
 * lives counter the other steps use.
 */
#include "ballcourse/shell/GameWorldScr.h"

#include "ballcourse/shell/InterstitialScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/Press.h"
#include "ballcourse/shell/RewardedAdScr.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tw {

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void GameWorldScr::Start() {
    *LifeCont = std::make_unique<LivesControllerCls>(*LivesTemplate, *CanvasRef, *this);
    MBChP = MainBall->GetComponent<MainBallCheckPointScr>();
    StartSpawn = FirstCheckPointGO->position();
    if (AdGO) {
        AdScr = AdGO->GetComponent<RewardedAdScr>();
    }
    if (InterstitialGO) {
        InterstitialScript = InterstitialGO->GetComponent<InterstitialScr>();
    }
    // GameState starts as Reset, so the first Update places the ball and deals the lives.
    GoCHangeScene = false;
    AdWasLoaded = false;
    // The pause outlives scenes: the buttons show where it stands.
    ShowSoundState();
}

void GameWorldScr::Update() {
    StateStep();
    // No debounce: a press still held when the ball crosses the finish loads the next scene.
    if (GoCHangeScene && PressIsDown(object().world().input()) && !IsLastLevel) {
        object().world().LoadScene(NextScene);
    }
}

void GameWorldScr::StateStep() {
    switch (GameState) {
    case Reset:
        ResetToStart();
        GameState = Play;
        break;
    case OutOfLives:
        SetActiveIfSet(MainBall, false);
        SetActiveIfSet(ContinueButton, true);
        GameState = Countdown;
        break;
    case Countdown:
        RunCountdown();
        break;
    case Finished:
        SetActiveIfSet(MoreGamesGO, true);
        break;
    default:
        break;
    }
}

void GameWorldScr::RunCountdown() {
    const float now = object().world().time().time;
    // Ends just after 29 s: floor of the seconds left, and the offer closes below 1.
    const float n = std::floor(lifeCont()->DEDTime - now + CountdownSeconds);
    Countdownfloat = n;
    if (n < 1.0f) {
        // Takes effect in the next frame, when StateStep calls ResetToStart.
        GameState = Reset;
        Countdownfloat = 0.0f;
    }
    if (ContinueCountDown) {
        ContinueCountDown->SetText(std::to_string(static_cast<int>(Countdownfloat)));
    }
}

void GameWorldScr::ResetToStart() {
    if (MBChP) {
        // The ball may still be hidden from OutOfLives; it is moved first and shown further down,
        // so it reappears at the start.
        MBChP->TeleportToThisPoint(StartSpawn);
    }
    SettingsStore& settings = object().world().settings();
    LivesControllerCls& lives = *lifeCont();
    int toAdd = 2;
    if (!settings.HasKey(LivesControllerCls::CreditsKey)) {
        settings.SetInt(LivesControllerCls::CreditsKey, GameCredits);
    } else {
        // A stored 0 is a run that ended; a stored 1 still deals two lives.
        const int stored = settings.GetInt(LivesControllerCls::CreditsKey);
        // A stored 5 gives five additions, while 1, 0 or a negative value gives two.
        toAdd = stored == 0 ? 2 : std::max(stored, 2);
    }
    // Additions stop at the cap, so the store ends equal to the count.
    for (int i = 0; i < toAdd && lives.Lives < LivesControllerCls::MaxLives; ++i) {
        lives.AddLife();
    }
    SetActiveIfSet(ContinueButton, false);
    SetActiveIfSet(MainBall, true);
    SetActiveIfSet(MoreGamesGO, false);
    SetActiveIfSet(FinishPrticle, false);
    SetActiveIfSet(FinishKwento, false);
    SetActiveIfSet(RateButton, false);
}

void GameWorldScr::ContinueGame() {
    // Set before the advert call because the loop below reads it afterwards; resetting it later
    // would discard a larger number set during that call.
    LivesToAdd = 1;
    if (AdScr) {
        AdScr->UserChoseToWatchAd();
    } else {
        AdWasLoaded = false;
    }
    // The interstitial is the fallback, so AdWasLoaded is tested only after the rewarded advert
    // has been asked for.
    if (!AdWasLoaded && InterstitialScript) {
        InterstitialScript->GameOver();
    }
    SetActiveIfSet(ContinueButton, false);
    SetActiveIfSet(MainBall, true);
    for (int i = 0; i < LivesToAdd; ++i) {
        lifeCont()->AddLife();
    }
    // Ends the countdown; left in Countdown, the game would still reset when the time ran out. The
    // ball is not moved here, unlike in ResetToStart.
    GameState = Play;
}

void GameWorldScr::LevelFInish() {
    World& world = object().world();
    // Keeps the time of the first finish if the ball enters again; the rest, sound included, is
    // repeated.
    if (!GoCHangeScene) {
        ChangeSceneTime = world.time().time;
    }
    GameState = Finished;
    GoCHangeScene = true;
    world.stats().finished = true;
    SetActiveIfSet(MoreGamesGO, true);
    SetActiveIfSet(FinishPrticle, true);
    SetActiveIfSet(FinishKwento, true);
    SetActiveIfSet(RateButton, true);
    if (ASFinish) {
        ASFinish->Play();
    }
}

void GameWorldScr::LinkToOtherGame() {
    World& world = object().world();
    const float r = world.random().Range(0.1f, 1.1f);
    // The draw spans 0.1 to 1.1, so an even one picks the first link about 40% of the time and the
    // second about 60%.
    world.application().OpenURL(r < 0.5f ? OtherGameLinkA : OtherGameLinkB);
}

void GameWorldScr::ToRate() {
    object().world().application().OpenURL(RateLink);
}

void GameWorldScr::ToMusic() {
    object().world().application().OpenURL(MusicCreditsLink);
}

void GameWorldScr::TurnOffSound() {
    // The pause is global to the listener, so this toggles all audio heard through it, and the
    // buttons are then redrawn from the new state.
    AudioListener::SetPause(!AudioListener::pause());
    ShowSoundState();
}

void GameWorldScr::ShowSoundState() {
    const bool paused = AudioListener::pause();
    if (SoundButtonGrey) {
        // Exactly one button shows when both are set: grey while paused, red while sound is on.
        SoundButtonGrey->object().SetActive(paused);
    }
    if (SoundButtonRed) {
        SoundButtonRed->object().SetActive(!paused);
    }
}

void GameWorldScr::ExitProgram() {
    object().world().application().Quit();
}

void GameWorldScr::LinkToWendlip() {
    object().world().LoadScene(MazeSceneName);
}

} // namespace tw

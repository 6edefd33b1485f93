#pragma once

// The scene controller of a ball-course scene: its game state machine (reset, play, out of lives,
// continue countdown, finished), the lives counter and its persistence, the continue offer with
// adverts, the finish and the answers to the interface's buttons. One per scene; every reference
// is set by the scene, and the scene owns all the objects it points at.

#include "ballcourse/shell/LivesControllerCls.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace tw {

class InterstitialScr;
class RewardedAdScr;

class GameWorldScr final : public ComponentOf<GameWorldScr> {
public:
    // Values of GameState.
    enum State : int { Reset = 0, Play = 1, OutOfLives = 2, Countdown = 3, Finished = 4 };
    // Seconds of game time that the continue is offered for.
    static constexpr float CountdownSeconds = 30.0f;

    // The controller's frame runs before the ball's.
    int ExecutionOrder() const override { return -100; }

    void Start() override;
    void Update() override;

    // Puts the ball on the start, deals the lives read from the store and clears the interface.
    void ResetToStart();
    // The continue button: one life, or more when an advert is shown.
    void ContinueGame();
    // The ball has entered the finish.
    void LevelFInish();

    // Buttons.
    void LinkToOtherGame();
    void ToRate();
    void ToMusic();
    void TurnOffSound();
    void ExitProgram();
    void LinkToWendlip();

    // The lives counter, made at start (null before).
    LivesControllerCls* lifeCont() const { return LifeCont->get(); }

    Transient<std::unique_ptr<LivesControllerCls>> LifeCont;
    int GameState = Reset;
    Ref<SceneObject> MainBall;
    Ref<MainBallCheckPointScr> MBChP;
    Ref<SceneObject> LivesTemplate;
    Ref<Canvas> CanvasRef;
    Ref<SceneObject> ContinueButton;
    Ref<Text> ContinueCountDown;
    float Countdownfloat = 0.0f;
    Vec3 StartSpawn;
    bool RewardedVideoShown = false;
    int GameCredits = 0;
    Ref<SceneObject> AdGO;
    Ref<RewardedAdScr> AdScr;
    Ref<SceneObject> InterstitialGO;
    Ref<InterstitialScr> InterstitialScript;
    int LivesToAdd = 1;
    Ref<SceneObject> MoreGamesGO;
    Ref<SceneObject> FinishPrticle;
    Ref<SceneObject> FinishKwento;
    Ref<SceneObject> RateButton;
    Ref<AudioSource> ASFinish;
    Ref<AudioSource> Music;
    Ref<AudioSource> BumperAS;
    Ref<Button> SoundButtonRed;
    Ref<Button> SoundButtonGrey;
    bool AdWasLoaded = false;
    Ref<SceneObject> FirstCheckPointGO;
    bool GoCHangeScene = false;
    float ChangeSceneTime = 0.0f;
    bool IsLastLevel = false;
    std::string NextScene;
    // The music credits that ToMusic opens: the page shipped with the game, as in the maze.
    std::string MusicCreditsLink = "docs/music-credits.md";

    static constexpr const char* OtherGameLinkA = "market://details?id=com.Tesmor.Tuskorn";
    static constexpr const char* OtherGameLinkB = "market://details?id=com.Tesmor.Grumhollow";
    static constexpr const char* RateLink = "market://details?id=com.Tesmor.Zo7k";
    static constexpr const char* MazeSceneName = "SampleScene";

private:
    void StateStep();
    void RunCountdown();
    // Shows the sound button that matches the global audio pause.
    void ShowSoundState();
};

// Activates or deactivates an object that a scene may leave unset.
void SetActiveIfSet(const Ref<SceneObject>& object, bool active);

} // namespace tw

// The advert components refer back to the controller: their complete types come last.
#include "ballcourse/shell/InterstitialScr.h"
#include "ballcourse/shell/RewardedAdScr.h"

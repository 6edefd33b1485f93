#pragma once

// The scene controller of the maze game: which level is played, the building of the maze, the
// ghost, the gems and the enemies, the enemies' alternation between pursuit (1001 physics steps)
// and scatter (401), the stasis charge (1600 steps), gems and the end of a level, lives, hits and
// game over, sound, pause, the banners and the links of the menu. Progress is kept in the
// settings store (maze/play/MazeSettings.h). Times are game seconds unless said otherwise.
//
// Owns the maze builder, the input object, the ghost, the enemies and the play status; everything
// marked "scene" is content that the scene sets and the controller only reads. MainCharDetectorCls
// sits on the ghost's contact detector and reports hits and gems back.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "geometry/foundations/scene/GenCollectionCls.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/ControlClass.h"
#include "maze/play/GameStatusMonitor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class Material;
class GhostCls;
class EnemyCls;
class ExplosionParticleSc2r;
class TargetAndMoveRoutin2e;
class ChangeLevelUIControl;
class RewardedAdScr2;

class GameWorld final : public Component {
public:
    // Enemy movement modes.
    static constexpr int Pursuit = 1;
    static constexpr int Scatter = 2;
    // Physics steps a mode lasts: a count above the limit switches.
    static constexpr int PursuitSteps = 1000;
    static constexpr int ScatterSteps = 400;
    // A hit makes the enemies scatter for ScatterSteps - HitScatterStart + 1 steps.
    static constexpr int HitScatterStart = -300;
    static constexpr int StasisRecharge = 1600;
    static constexpr int StasisChargedAtStart = 2800;
    static constexpr int MaxLives = 10;
    static constexpr int LifeIcons = 11;
    static constexpr int StartLives = 5;
    static constexpr int LivesAfterGameOver = 3;
    // The largest level played: the maze generator's table walk serves level numbers up to about
    // fifty million, and a damaged store may hold any number.
    static constexpr int MaxLevel = 1'000'000;
    static constexpr float LevelEndSeconds = 3.0f;
    static constexpr float BannerFrom = 1.7f;
    static constexpr float BannerUntil = 6.0f;
    static constexpr float InstructionsAfter = 6.0f;
    static constexpr float LateEnemySpeed = 0.1f;
    static constexpr float MusicFadePerSecond = 0.2f;
    static constexpr int MazeSceneIndex = 6;
    // Physics layers of the contacts.
    static constexpr int GhostDetectorLayer = 16;
    static constexpr int EnemyDetectorLayer = 17;
    static constexpr int GemLayer = 18;
    static constexpr int OutOfPlayLayer = 0;

    GameWorld();
    ~GameWorld() override;
    // The controller owns the level's actors and is never cloned: cloning throws.
    std::shared_ptr<Component> CloneComponent() const override;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Buttons of the interface.
    void Continue();
    void PauseGame();
    void UnPause();
    void ToggleSound();
    void ExitGame();
    void ToMusic();
    void LinkToOtherGame();
    void RateThisGame();

    // From the ghost's detector and the adverts.
    void DED();
    void RemoveAGem(int ObjNoV);
    void AddLives(int NoOfLiveToAdd);

    // The steps of the rules.
    void AtLevelStart();
    void CreateAGC();
    void CreateGems();
    void CreateEnemy();
    void AtLevelStart2();
    void SetToDefaultGameRun();
    void SetSoundOn();
    void SetSoundOff();
    void UpdateLifeDispaly();
    void RemoveALife();
    void SetToGameOver();
    void LevelComplete();

    std::unique_ptr<MazeCreatorCls> MazeC;
    std::unique_ptr<ControlClass> CUI;
    std::shared_ptr<Material> PlatformMat;             // scene
    std::shared_ptr<Material> MatForGhost;             // scene
    std::shared_ptr<Material> EyeWhiteMat;             // scene
    std::shared_ptr<Material> BWMat;                   // scene; nothing reads it
    std::shared_ptr<Material> EnemyEyeMat;             // scene
    std::array<std::shared_ptr<Material>, 4> EnemyMat; // scene: Enemy1Mat ... Enemy4Mat
    std::array<std::shared_ptr<Material>, 10> MatV;    // scene: MatV1 ... MatV10
    std::shared_ptr<Material> OverpassMat;             // scene
    std::shared_ptr<Material> TransparentMaterial;     // scene
    std::shared_ptr<Material> StasisMat;               // scene
    std::shared_ptr<Material> StasisMat2;              // scene
    std::shared_ptr<Material> WallColMat;              // scene
    int Count = 0;
    std::unique_ptr<GhostCls> GC;
    std::array<std::unique_ptr<EnemyCls>, 4> En; // En1 ... En4
    std::array<bool, 4> EnIsExisting{};          // En1IsExisting ... En4IsExisting
    int EnemyMovementMode = Pursuit;
    int ChangeModeCOunt = 0;
    Ref<SceneObject> GemPF; // scene
    int NoOfGemsCreated = 0;
    std::int64_t NoOfGemsRemaining = 0;
    std::vector<bool> GemWasRemoved;
    int CurrLevel = 0;
    Ref<SceneObject> MainCharDetectorGO; // scene
    Ref<SceneObject> StasisDetectorGO;   // scene
    std::uint64_t DoubleTapCounter = 0;
    Ref<SceneObject> ICOSTutorialTextGO; // scene
    Ref<SceneObject> ExplosionGO;        // scene
    Ref<ExplosionParticleSc2r> EPS;
    Ref<SceneObject> MainCam; // scene
    Ref<TargetAndMoveRoutin2e> TAMR;
    std::unique_ptr<GameStatusMonitor> GSMo;
    Ref<AudioSource> BlinkAS;       // scene
    Ref<AudioSource> ASDiamond;     // scene
    Ref<AudioSource> ASExplosion;   // scene
    Ref<AudioSource> ASMusic;       // scene
    Ref<AudioSource> ASSwoosh;      // scene
    Ref<AudioSource> ASSwooshFOrIn; // scene
    bool SwooshForInPlayed = false;
    Ref<SceneObject> SoundTick;                                 // scene
    std::array<std::shared_ptr<const AudioClip>, 4> MusicClips; // scene
    Ref<AudioSource> EnemyBlinkSound;                           // scene
    Ref<AudioSource> ASStasisField;                             // scene
    Ref<AudioSource> ASPanel;                                   // scene
    Ref<AudioSource> ASPop;                                     // scene
    Ref<AudioSource> EnemyExplode;                              // scene
    std::array<Ref<SceneObject>, LifeIcons> LifeGO;             // scene
    Ref<SceneObject> GameOverGO;                                // scene
    float LevelCompleteTime = -1.0f;
    Ref<SceneObject> LevelCompleteGo;  // scene
    Ref<SceneObject> LevelIndicatorGO; // scene
    float LevelLoadTime = 0.0f;
    bool LevelIndicatorDone = false;
    Ref<Text> LevelIndicatorText; // scene
    Ref<SceneObject> GameCanvas;  // scene
    Ref<SceneObject> MenuCanvas;  // scene
    int SoundIsOn = 1;
    int TopLevel = 0;
    Ref<SceneObject> ChangeUIGO; // scene
    Ref<ChangeLevelUIControl> CLUI;
    Ref<SceneObject> AdGO; // scene
    Ref<RewardedAdScr2> AdScr;
    bool InitialCallAfterAllGOStart = false;
    Ref<SceneObject> InstructionsGO; // scene
    float InstructionsTime = 0.0f;
    bool InstructionsStillNeeded = true;
    std::array<Ref<SceneObject>, 4> EnemyExplosionGO; // scene: EnemyExplosionGO1 ... 4
    int ICOSActivationCount = 0;
    Ref<SceneObject> ICOCIconGO; // scene
    int ICOSTutorNeeded = 0;
    int IntV = 0;

    // The gem whose sphere the ghost's detector touched.
    void CollectGem(SceneObject& gemSphere);

private:
    // The rules' reach into the actors (GameWorldActors.cpp).
    void FindEffects();
    void GiveStatusToGhost();
    void SetGhostStatus(int status);
    bool GhostIsDown() const;
    bool FieldIsGrowing() const;
    void ReleaseStasisField();
    void AnimateGhost();
    void ExplodeGhost();
    void SetEnemyModes(int mode);
    void SpeedUpEnemies();
    void SendCameraAway();

    void SwitchEnemyModes(int mode);
    void StasisCharge();
    void ShowStasisHint();
    void HideHintsAtGameOver();
    bool EnemySharesNodeWithGhost() const;
    void SetDetectorLayer(int layer);
    void SetEffectVolumes(float effects, float music);
    float Now() const;

    bool reloadRequested_ = false;
};

// The component on the ghost's contact detector: an enemy's detector (layer 17) is a hit, a gem's
// sphere (layer 18) is collected; other layers are ignored.
class MainCharDetectorCls final : public ComponentOf<MainCharDetectorCls> {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<GameWorld> GWRef;
    Ref<GenObjSc2r> GOS; // not used
};

} // namespace tw

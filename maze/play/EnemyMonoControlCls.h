#pragma once

// An enemy's knock-out and blinking. EnemyMonoControlCls sits on the enemy's detector: the stasis
// field's detector calls InitiateDED, which takes the detector out of play (layer 0) for 7 s of
// game time and sets off the enemy's explosion; the enemy keeps moving meanwhile.
// EnemyMatControlCls sits on each of the enemy's two body parts and blinks it while it is knocked
// out: see-through for 3.35 s, then ever shorter see-through phases between 0.05 s of the normal
// look, each return with the blink sound. Materials, the sound and the explosion are shared.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/ExplosionParticleSc2r.h"
#include "maze/play/StasisDetectorCls.h"

#include <memory>

namespace tw {

class EnemyMonoControlCls final : public ComponentOf<EnemyMonoControlCls>, public EnemyKnockOut {
public:
    static constexpr float KnockOutSeconds = 7.0f;
    static constexpr int DetectorLayer = 17;
    static constexpr int OutOfPlayLayer = 0;

    void Update() override;

    // Knocks the enemy out (again, restarting the 7 s, when it already is); the stasis field's
    // detector calls it.
    void InitiateDED() override;
    // DedTIme = now. No caller in the game.
    void Reset();

    // 0 active, 1 knocked out.
    int Status = 0;
    // Game time of the knock-out.
    float DedTIme = 0.0f;
    Ref<ExplosionParticleSc2r> EPScr;
};

class EnemyMatControlCls final : public ComponentOf<EnemyMatControlCls> {
public:
    static constexpr float FirstExtraSeconds = 3.0f;
    static constexpr float FirstPhaseSeconds = 0.3f;

    void Start() override { Initialize(); }
    void Update() override;

    // The state of a fresh controller. No caller in the game; start does the same.
    void Initialize();

    std::shared_ptr<Material> TransparentMat;
    Ref<MeshRenderer> MR;
    std::shared_ptr<Material> OrigMat;
    int Mode = 0; // not read
    bool IsTransparent = false;
    float TimeV = 0.0f;
    Ref<EnemyMonoControlCls> SMo;
    float InitialTransparentTime = FirstExtraSeconds;
    bool FromDED = false;
    float TempTansparentTime = FirstPhaseSeconds;
    Ref<AudioSource> AS;
    bool LastLoopCOnsumed = false; // not read
};

} // namespace tw

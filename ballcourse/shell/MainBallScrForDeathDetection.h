#pragma once

// The ball's death and rescue. A solid contact with layer 9, a fall of more than 10 below the
// last checkpoint or a spike calls Ded(): one life less (through the scene controller), the
// explosion, a camera shake, and in the next frame the ball is put back on its last checkpoint.
// A ball at rest is put back there for free after three new presses.

#include "ballcourse/shell/ExplosionParticleScr.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/MainBallCheckPointScr.h"
#include "ballcourse/shell/ScalableExplosion.h"
#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace tw {

class MainBallScrForDeathDetection final : public ComponentOf<MainBallScrForDeathDetection> {
public:
    static constexpr float FallDepth = 10.0f; // below the last checkpoint
    static constexpr float RestSpeed = 0.01f; // units/s; slower counts as not moving
    static constexpr int RescuePresses = 3;
    static constexpr float DeathShake = 10.0f;

    // After the controller, before the camera.
    int ExecutionOrder() const override { return -50; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // The death; at most one until the ball has been put back.
    void Ded();

    Ref<SceneObject> ExplosionGO; // set by the scene
    Ref<ExplosionParticleScr> EPScr;
    // The component on ExplosionGO that is a ScalableExplosion (the maze game's effect), if any.
    Ref<Component> EPScr2;
    Ref<MainBallCheckPointScr> MBChP;
    Ref<Rigidbody> RB;
    Ref<SceneObject> GWGO; // set by the scene
    Ref<GameWorldScr> GWScr;
    bool WasDed = false;
    float LastMoveTime = 0.0f; // not used
    int NoOfTapsWithoutMove = 0;
    float TimeofLastMove = 0.0f; // not used
    bool TapConsumed = false;
    bool ControlIsPressed = false;
    bool ControlReleased = false;
    Ref<Camera> MCam; // set by the scene
    Ref<TargetAndMoveRoutine> TaMR;

private:
    ScalableExplosion* scalableExplosion() const;
    void Explode();
};

} // namespace tw

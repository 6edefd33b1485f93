#pragma once

// The maze game's explosion, also used by the ball course's ball: a component on an object whose
// children are the particles. Activate scatters them about a point with random sizes, drifts and
// spins and plays the sound; every frame the running size grows by 0.04 per particle until it
// passes MaxScale (world units of scale), then shrinks by 0.25 per second per particle, and the
// particles are switched off once the last one is below 0.001. Sizes count frames, not time.
//
// The particle objects are the scene's; the sound source is a shared reference.

#include "ballcourse/shell/ScalableExplosion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <vector>

namespace tw {

class ExplosionParticleSc2r final : public ComponentOf<ExplosionParticleSc2r>, public ScalableExplosion {
public:
    static constexpr float StartSize = 0.1f;
    static constexpr float GrowStep = 0.04f;         // per particle per frame
    static constexpr float ShrinkPerSecond = -0.25f; // per particle, times the frame time
    static constexpr float DefaultMaxScale = 4.0f;
    static constexpr float GoneSize = 0.001f;
    // The scattered drifts are stretched by this, per axis.
    static constexpr Vec3 SmokeSpread{8.0f, 8.0f, 2.0f};
    // The layer whose contact sets the effect off at its own place.
    static constexpr int DeadlyLayer = 9;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Starts the effect at the point; InitScale is accepted and not used.
    void Activate(Vec3 PtVar, float InitScale) override;
    void SetMaxScale(float maxScale) override { MaxScale = maxScale; }

    Vec3 Vel; // not read
    Vec3 PosInc;
    Vec3 ScaleVar;
    float Inc = 0.0f;
    Ref<AudioSource> ASource;
    std::vector<float> ScaleRandomMultiplier;
    float scalev = 0.0f;
    // Each particle's drift per 1/100 s.
    std::vector<Vec3> SmokeVel;
    float MaxScale = DefaultMaxScale;

private:
    // One size factor and one drift per child (children may have been added since start).
    void SizeArrays();
};

} // namespace tw

#pragma once

// The ball's death explosion: the children of its object are the particles. Activate scatters
// them about a point with random sizes and drifts and plays the sound; every frame they grow
// until the running size passes 0.2, then shrink, and vanish once the last one is below 0.001.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <vector>

namespace tw {

class ExplosionParticleScr final : public ComponentOf<ExplosionParticleScr> {
public:
    static constexpr float StartSize = 0.1f;
    static constexpr float GrowStep = 0.02f; // per particle per frame
    static constexpr float ShrinkStep = -0.0005f;
    static constexpr float TurnSize = 0.2f;
    static constexpr float GoneSize = 0.001f;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Starts the effect at the point.
    void Activate(Vec3 PtVar);
    // Places every child of root within 0.06 sideways and 0.08 above the point and draws its size
    // factor (0.01 to 0.5) and drift (per frame); PosInc gets the last offset. The maze's
    // explosion scatters its particles the same way.
    static void ScatterParticles(SceneObject& root, Vec3 PtVar, Vec3& PosInc,
                                 std::vector<float>& ScaleRandomMultiplier, std::vector<Vec3>& SmokeVel);

    Vec3 Vel; // not used
    Vec3 PosInc;
    Vec3 ScaleVar;
    float Inc = 0.0f;
    Ref<AudioSource> ASource;
    std::vector<float> ScaleRandomMultiplier;
    float scalev = 0.0f;
    std::vector<Vec3> SmokeVel;

private:
    // One size factor and one drift per child (children may have been added since).
    void SizeArrays();
    void SetChildrenActive(bool active);
};

} // namespace tw

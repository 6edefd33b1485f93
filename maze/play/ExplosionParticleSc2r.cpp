/*
 * Plays a particle burst by scaling, drifting and spinning the children of its object. Activate
 * arms it by setting scalev to the start size and Inc to the growth step; Update then carries
 * scalev up and down again and does nothing once it is below GoneSize. As scalev starts at 0,
 * nothing moves before the first Activate.
 */
#include "maze/play/ExplosionParticleSc2r.h"

#include "ballcourse/shell/ExplosionParticleScr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace tw {

void ExplosionParticleSc2r::Start() {
    for (SceneObject* child : object().children()) {
        child->SetActive(false);
    }
    SizeArrays();
    // Replaces a limit passed to SetMaxScale before Start.
    MaxScale = DefaultMaxScale;
}

void ExplosionParticleSc2r::SizeArrays() {
    const std::size_t n = object().childCount();
    // Factors already drawn are kept; a child added during an effect gets factor 0 and stays at
    // size zero until the next Activate.
    ScaleRandomMultiplier.resize(n, 0.0f);
    SmokeVel.resize(n, Vec3::Zero());
}

void ExplosionParticleSc2r::Activate(Vec3 PtVar, float /*InitScale*/) {
    object().SetActive(true);
    scalev = StartSize;
    ScaleVar = {StartSize, StartSize, StartSize};
    Inc = GrowStep;
    SizeArrays();
    for (SceneObject* child : object().children()) {
        child->SetActive(true);
    }
    ExplosionParticleScr::ScatterParticles(object(), PtVar, PosInc, ScaleRandomMultiplier, SmokeVel);
    // This effect's smoke drifts farther upwards and sideways than the ball course's.
    for (Vec3& drift : SmokeVel) {
        drift = Vec3::Scale(drift, SmokeSpread);
    }
    if (ASource) {
        ASource->Play();
    }
}

void ExplosionParticleSc2r::Update() {
    if (!(scalev >= GoneSize)) {
        return;
    }
    World& world = object().world();
    const float dt = world.time().deltaTime;
    // Only Activate makes Inc positive again, so once this has run the shrinking goes on below
    // MaxScale too, at the last value set. A frame of 0.02 s gives -0.005 per particle.
    if (scalev > MaxScale) {
        Inc = ShrinkPerSecond * dt;
    }
    SizeArrays();
    const auto& children = object().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        const float size = (scalev + Inc) * ScaleRandomMultiplier[i];
        ScaleVar = {size, size, size};
        child.SetLocalScale(ScaleVar);
        child.SetPosition(child.position() + SmokeVel[i] * (100.0f * dt));
        Vec3 spin = child.localEulerAngles();
        const int sx = world.random().Range(-15, 15);
        const int sy = world.random().Range(-15, 15);
        const int sz = world.random().Range(-15, 15);
        spin += Vec3{static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz)};
        child.SetLocalEulerAngles(spin);
        // The running size changes by Inc once per particle, so each sees a slightly other size.
        scalev += Inc;
    }
    if (ScaleVar.x < GoneSize) {
        for (SceneObject* child : children) {
            child->SetActive(false);
        }
    }
}

void ExplosionParticleSc2r::OnCollisionEnter(const Collision& collision) {
    if (collision.object().layer() == DeadlyLayer) {
        Activate(object().position(), 0.0f);
    }
}

} // namespace tw

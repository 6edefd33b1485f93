/*
 * Runs a particle burst on the object's children, started by Activate or by touching something on
 * the deadly layer. Activate resets the running size scalev and scatters the children, and Update
 * then grows, shrinks and finally hides them. While scalev is below GoneSize, as before the first
 * Activate, Update does nothing.
 */
#include "ballcourse/shell/ExplosionParticleScr.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace tw {

void ExplosionParticleScr::Start() {
    SetChildrenActive(false);
    SizeArrays();
}

void ExplosionParticleScr::SizeArrays() {
    const std::size_t n = object().childCount();
    // Keeps the factors and drifts already drawn; only added entries start at zero.
    ScaleRandomMultiplier.resize(n, 0.0f);
    SmokeVel.resize(n, Vec3::Zero());
}

void ExplosionParticleScr::SetChildrenActive(bool active) {
    for (SceneObject* child : object().children()) {
        child->SetActive(active);
    }
}

// Both vectors need an entry for each child beforehand, since at() throws on a short one. Activate
// calls SizeArrays for this.
void ExplosionParticleScr::ScatterParticles(SceneObject& root, Vec3 PtVar, Vec3& PosInc,
                                            std::vector<float>& ScaleRandomMultiplier,
                                            std::vector<Vec3>& SmokeVel) {
    PosInc = Vec3::Zero();
    Random& random = root.world().random();
    const auto& children = root.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each draw its own statement, in the order x, y, z.
        const float px = random.Range(-0.06f, 0.06f);
        const float py = random.Range(0.0f, 0.08f);
        const float pz = random.Range(-0.06f, 0.06f);
        PosInc = {px, py, pz};
        children[i]->SetPosition(PtVar + PosInc);
        ScaleRandomMultiplier.at(i) = random.Range(0.01f, 0.5f);
        const float dx = random.Range(-0.003f, 0.003f);
        const float dy = random.Range(-0.0001f, 0.008f);
        const float dz = random.Range(-0.003f, 0.003f);
        SmokeVel.at(i) = {dx, dy, dz};
    }
}

void ExplosionParticleScr::Activate(Vec3 PtVar) {
    object().SetActive(true);
    scalev = StartSize;
    ScaleVar = {StartSize, StartSize, StartSize};
    Inc = GrowStep;
    SizeArrays();
    SetChildrenActive(true);
    ScatterParticles(object(), PtVar, PosInc, ScaleRandomMultiplier, SmokeVel);
    if (ASource) {
        ASource->Play();
    }
}

void ExplosionParticleScr::Update() {
    if (!(scalev >= GoneSize)) {
        return;
    }
    if (scalev > TurnSize) {
        // Inc stays negative until the next Activate, so the size never grows again within one
        // burst.
        Inc = ShrinkStep;
    }
    SizeArrays();
    const auto& children = object().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float size = (scalev + Inc) * ScaleRandomMultiplier[i];
        ScaleVar = {size, size, size};
        children[i]->SetLocalScale(ScaleVar);
        children[i]->SetPosition(children[i]->position() + SmokeVel[i]);
        // The running size changes by Inc per particle.
        scalev += Inc;
    }
    // ScaleVar holds the last child's size here, so its factor decides the end: 0.5 hides all once
    // the running size is below 0.002, 0.01 already below 0.1.
    if (ScaleVar.x < GoneSize) {
        SetChildrenActive(false);
    }
}

void ExplosionParticleScr::OnCollisionEnter(const Collision& collision) {
    if (collision.object().layer() == BallCourseLayers::Deadly) {
        Activate(object().position());
    }
}

} // namespace tw

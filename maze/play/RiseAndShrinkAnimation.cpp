/*
 * Plays the pick-up effect in per-frame steps once IsConsumed is set from outside, scaling the gem
 * down from the size Start recorded.
 */
#include "maze/play/RiseAndShrinkAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace tw {

void RiseAndShrinkAnimation::Start() {
    Multiplier = 1.0f;
    IsConsumed = false;
    ScaleV = object().localScale().x;
    OrigScale = ScaleV;
    ASPlayed = false;
}

void RiseAndShrinkAnimation::Update() {
    if (!IsConsumed) {
        return;
    }
    SceneObject& gem = object();
    Multiplier -= ShrinkPerFrame;
    if (Multiplier <= 0.0f) {
        gem.SetActive(false);
    }
    // Computed from OrigScale, not the last scale, so the shrink is linear: size 2 becomes 1.9,
    // then 1.8.
    ScaleV = OrigScale * Multiplier;
    gem.SetLocalScale({ScaleV, ScaleV, ScaleV});
    gem.Translate(Vec3::Up() * RisePerFrame, Space::World);
    if (!ASPlayed) {
        ASPlayed = true;
        if (AS) {
            AS->Play();
        }
    }
}

} // namespace tw

/*
 * Applies up to three independent effects per frame, each behind its own flag. Clearing isAnimated
 * freezes pose and timers alike, so the motion later resumes in mid-leg.
 */
#include "ballcourse/shell/AnimationScript.h"

#include "engine/core/World.h"

#include <algorithm>

namespace tw {

void AnimationScript::Update() {
    if (!isAnimated) {
        return;
    }
    const float dt = object().world().time().deltaTime;
    if (isRotating) {
        object().Rotate(rotationAngle * (rotationSpeed * dt), Space::Self);
    }
    if (isFloating) {
        Float(dt);
    }
    if (isScaling) {
        Scale(dt);
    }
}

void AnimationScript::Float(float dt) {
    floatTimer += dt;
    object().Translate({0.0f, floatSpeed, 0.0f}, Space::Self);
    // One leg one way, then two legs each way: a bob about the start height.
    if (goingUp && floatTimer >= floatRate) {
        floatTimer = 0.0f;
        floatSpeed = -floatSpeed;
        goingUp = false;
    } else if (!goingUp && floatTimer >= floatRate) {
        floatTimer = 0.0f;
        // The speed keeps its sign here, which gives the second leg in the same direction; it
        // flips when that leg ends.
        goingUp = true;
    }
}

void AnimationScript::Scale(float dt) {
    scaleTimer += dt;
    const Vec3 target = scalingUp ? endScale : startScale;
    // The cap stops a long frame from overshooting: scaleSpeed 5 and dt 0.3 give 1.5, held to 1,
    // which lands on the target.
    const float t = std::clamp(scaleSpeed * dt, 0.0f, 1.0f);
    object().SetLocalScale(Vec3::LerpUnclamped(object().localScale(), target, t));
    if (scaleTimer >= scaleRate) {
        scaleTimer = 0.0f;
        scalingUp = !scalingUp;
    }
}

} // namespace tw

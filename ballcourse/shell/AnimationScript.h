#pragma once

// A small decorative animator placed by scenes: turning about its own axes, bobbing along its own
// up axis, and scaling back and forth between two sizes.

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace tw {

class AnimationScript final : public ComponentOf<AnimationScript> {
public:
    void Update() override;

    bool isAnimated = false;
    bool isRotating = false;
    bool isFloating = false;
    bool isScaling = false;
    Vec3 rotationAngle; // degrees per second per unit of rotationSpeed
    float rotationSpeed = 0.0f;
    float floatSpeed = 0.0f; // distance per frame, not scaled by time
    bool goingUp = true;
    float floatRate = 0.0f; // seconds per leg
    float floatTimer = 0.0f;
    Vec3 startScale;
    Vec3 endScale;
    bool scalingUp = true;
    float scaleSpeed = 0.0f;
    float scaleRate = 0.0f; // seconds per leg
    float scaleTimer = 0.0f;

private:
    void Float(float dt);
    void Scale(float dt);
};

} // namespace tw

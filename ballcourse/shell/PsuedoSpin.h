#pragma once

// A scene-placed spinner: every frame its local Euler angles advance by the three speeds
// (degrees per frame), each angle kept at or below 360 by one subtraction per frame.

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace tw {

class PsuedoSpin final : public ComponentOf<PsuedoSpin> {
public:
    void Start() override;
    void Update() override;

    Vec3 RotV;
    Quat QV; // not used
    float RotationSpeedX = 0.0f;
    float RotationSpeedY = 0.0f;
    float RotationSpeedZ = 0.0f;
};

} // namespace tw

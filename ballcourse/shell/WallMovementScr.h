#pragma once

// A pushed wall, a rigid body on the line from S to E: while the press is down a force of 40
// along MovementDir (one ordinary force per step) pushes it towards E until it has travelled
// the line's length; when the press is up it is pushed back and stopped at S.

#include "ballcourse/shell/StraightLineMover.h"

namespace tw {

class WallMovementScr final : public ComponentOf<WallMovementScr, StraightLineMover> {
public:
    static constexpr float PushForce = 40.0f;

    void DefineMovement(Vec3 SPos, Vec3 EPos, float VelocityV);

    void Start() override;
    void FixedUpdate() override;

    float MaxForce = PushForce; // not read
};

} // namespace tw

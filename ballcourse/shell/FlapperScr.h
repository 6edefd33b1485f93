#pragma once

// Hinged flippers: the hinge motor's target velocity as built is reversed while the switch is on,
// and the hinge's limits stop the swing. FlapperScr's switch is the press; AutoFlapScr's is its
// ControlIsPressed field, which only the scene sets.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"

namespace tw {

class HingeMotorSwitch : public Component {
public:
    void Start() override;

    bool ControlIsPressed = false;
    Ref<HingeJoint> HJ;         // the hinge on the same object
    float OrigTargetVel = 0.0f; // the motor's target velocity as built, degrees per second

protected:
    HingeMotorSwitch() = default;
    HingeMotorSwitch(const HingeMotorSwitch&) = default;
    // Target velocity -OrigTargetVel while ControlIsPressed, else OrigTargetVel; force and
    // free spin unchanged.
    void DriveMotor();
};

class FlapperScr final : public ComponentOf<FlapperScr, HingeMotorSwitch> {
public:
    void FixedUpdate() override;
};

class AutoFlapScr final : public ComponentOf<AutoFlapScr, HingeMotorSwitch> {
public:
    void FixedUpdate() override;
};

} // namespace tw

/*
 * Swings hinged flippers by setting the motor's target velocity in every physics step.
 */
#include "ballcourse/shell/FlapperScr.h"

#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint.h"

namespace tw {

void HingeMotorSwitch::Start() {
    HJ = object().GetComponent<HingeJoint>();
    if (HJ) {
        // Taken once, before the first reversal: DriveMotor picks its sign from this fixed value,
        // whereas negating the current velocity would flip it each step.
        OrigTargetVel = HJ->motor().targetVelocity;
    }
}

void HingeMotorSwitch::DriveMotor() {
    if (!HJ) {
        return;
    }
    JointMotor motor = HJ->motor();
    motor.targetVelocity = ControlIsPressed ? -OrigTargetVel : OrigTargetVel;
    HJ->SetMotor(motor);
}

void FlapperScr::FixedUpdate() {
    ControlIsPressed = PressIsDown(object().world().input());
    DriveMotor();
}

void AutoFlapScr::FixedUpdate() {
    DriveMotor();
}

} // namespace tw

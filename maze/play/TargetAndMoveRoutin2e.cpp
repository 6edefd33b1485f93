#include "maze/play/TargetAndMoveRoutin2e.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "maze/play/MainBallLo2c.h"

namespace tw {

void TargetAndMoveRoutin2e::Start() {
    TempRot = Vec3::Zero();
    TempPos = Vec3::Zero();
    FieldOfViewVar = 65.0;
    RotationSpeed = AdditionalRotationSpeed + 1.0f;
    cam = object().GetComponent<Camera>();
    OverrideTarget = false;
    ShakeVal = 0.0f;
    TargetForOverride = Vec3::Zero();
}

void TargetAndMoveRoutin2e::FixedUpdate() {
    const Ref<SceneObject> ghost = MainBallLo2c::MainBallGO;
    if (!ghost) {
        return; // nothing to follow before the ghost is built
    }
    World& world = object().world();
    const Vec3 p = ghost->position();
    const Vec3 m = MainBallLo2c::CMovementRef ? MainBallLo2c::CMovementRef->MovementV3 : Vec3::Zero();
    // Three draws, x first.
    const float rx = world.random().Range(-ShakeVal, ShakeVal);
    const float ry = world.random().Range(-ShakeVal, ShakeVal);
    const float rz = world.random().Range(-ShakeVal, ShakeVal);
    TargetViewPt = p + m * LookAhead + Vec3{rx, ry, rz};
    const Vec3 base = OverrideTarget ? TargetForOverride : ghost->position();
    TargetPosition = base + FollowOffset + PosOffset;
    const Vec3 position = object().position();
    TargetDirection = position - TargetPosition;
    const Vec3 divisor = Vec3{FollowDivisor, FollowDivisor, FollowDivisor} - CamMovementAddVelocity;
    TempPos = position - Vec3{TargetDirection.x / divisor.x, TargetDirection.y / divisor.y,
                              TargetDirection.z / divisor.z};
    object().SetPosition(TempPos);
    if (RotType == 0) {
        _direction = (TargetViewPt - TempPos).normalized();
        _lookRotation = Quat::LookRotation(_direction, Vec3::Up());
    }
    // Inside a physics step the frame time is the step.
    const float fraction = world.time().deltaTime * RotationSpeed;
    object().SetRotation(Quat::Slerp(object().rotation(), _lookRotation, fraction));
}

void TargetAndMoveRoutin2e::Update() {
    if (ShakeVal > 0.001f) {
        ShakeVal -= gentle() ? 0.2f : 1.0f;
    } else {
        ShakeVal = 0.0f;
    }
}

void TargetAndMoveRoutin2e::AddShake(float ShakeValV) {
    ShakeVal = gentle() ? ShakeValV * 0.25f : ShakeValV;
}

void TargetAndMoveRoutin2e::TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    _lookRotation = Quat::Euler(RotationVar);
    FieldOfViewVar = FieldOfViewvar;
    RotType = 1;
}

void TargetAndMoveRoutin2e::TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    TargetViewPt = TargetViewPoint;
    RotType = 0;
    FieldOfViewVar = FieldOfViewvar;
}

} // namespace tw

/*
 * Moves and turns the camera in FixedUpdate, while Update fades the shake once per frame. Each
 * step takes its points from Follow, eases the position first and then aims from the new position.
 * AddShake and the two targeting methods only change state that later steps read.
 */
#include "ballcourse/shell/TargetAndMoveRoutine.h"

#include "ballcourse/shell/MainBallLoc.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace tw {

void TargetAndMoveRoutine::Start() {
    TempPos = Vec3::Zero();
    TempRot = Vec3::Zero();
    FieldOfViewVar = 65.0;
    // Read once here, so AdditionalRotationSpeed has to be set before Start to affect the turning
    // speed; gentle() reads it afresh on each call.
    RotationSpeed = AdditionalRotationSpeed + 1.0f;
    cam = object().GetComponent<Camera>();
    ShakeVal = 0.0f;
}

std::optional<TargetAndMoveRoutine::FollowPoints> TargetAndMoveRoutine::Follow() const {
    return FollowPoints{MainBallLoc::Loc, MainBallLoc::Loc};
}

void TargetAndMoveRoutine::FixedUpdate() {
    const std::optional<FollowPoints> points = Follow();
    if (!points) {
        return;
    }
    World& world = object().world();
    // Three draws, x first.
    const float rx = world.random().Range(-ShakeVal, ShakeVal);
    const float ry = world.random().Range(-ShakeVal, ShakeVal);
    const float rz = world.random().Range(-ShakeVal, ShakeVal);
    TargetViewPt = points->view + LookOffset + Vec3{rx, ry, rz};
    TargetPosition = points->base + FollowOffset + PosOffset;
    const Vec3 position = object().position();
    TargetDirection = position - TargetPosition;
    // A gap of 2 closes by 0.02 in a step, or by 0.04 where CamMovementAddVelocity is 50. Its
    // components need to stay below FollowDivisor, since the gap is divided by the difference.
    const Vec3 divisor = Vec3{FollowDivisor, FollowDivisor, FollowDivisor} - CamMovementAddVelocity;
    TempPos = position - Vec3{TargetDirection.x / divisor.x, TargetDirection.y / divisor.y,
                              TargetDirection.z / divisor.z};
    object().SetPosition(TempPos);
    // With RotType 1 the position still follows; only the look rotation stays as TargetAndMove2
    // left it.
    if (RotType == 0) {
        _direction = (TargetViewPt - TempPos).normalized();
        _lookRotation = Quat::LookRotation(_direction, Vec3::Up());
    }
    const float factor = world.time().fixedDeltaTime * RotationSpeed;
    object().SetRotation(Quat::Slerp(object().rotation(), _lookRotation, factor));
}

void TargetAndMoveRoutine::Update() {
    if (ShakeVal > 0.001f) {
        // May end one frame slightly below zero, which still shakes by its size.
        ShakeVal -= gentle() ? 0.2f : 1.0f;
    } else {
        ShakeVal = 0.0f;
    }
}

void TargetAndMoveRoutine::AddShake(float ShakeValV) {
    // Replaces the current amplitude instead of adding to it, so a weaker shake cuts a stronger
    // one short.
    ShakeVal = gentle() ? ShakeValV * 0.25f : ShakeValV;
}

void TargetAndMoveRoutine::TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    TargetViewPt = TargetViewPoint;
    RotType = 0;
    FieldOfViewVar = FieldOfViewvar;
}

void TargetAndMoveRoutine::TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    _lookRotation = Quat::Euler(RotationVar);
    FieldOfViewVar = FieldOfViewvar;
    RotType = 1;
}

} // namespace tw

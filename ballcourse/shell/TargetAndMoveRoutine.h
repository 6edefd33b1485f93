#pragma once

// The follow camera: every physics step it closes 1/100 of the gap (per axis, faster with
// CamMovementAddVelocity) to a point at a fixed world offset from the ball, and turns towards the
// ball, shaken by ShakeVal, which a death sets and which fades by frames. The maze's camera is
// this camera following the ghost instead (Follow).

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/render/Camera.h"

#include <optional>

namespace tw {

class TargetAndMoveRoutine : public ComponentOf<TargetAndMoveRoutine> {
public:
    // Camera position relative to the ball, in world axes.
    static constexpr Vec3 FollowOffset{-0.5f, 1.5f, -3.5f};
    static constexpr float FollowDivisor = 100.0f;

    // After the ball's position tracker.
    int ExecutionOrder() const override { return -30; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Sets the shake amplitude (a quarter of it with the gentle setting).
    void AddShake(float ShakeValV);
    // Targets with a look at a point; the next step recomputes the targets from the ball.
    void TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar);
    // Targets with a fixed look rotation from Euler angles in degrees, which is kept.
    void TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar);

    // The gentle setting: AdditionalRotationSpeed above this.
    bool gentle() const { return AdditionalRotationSpeed > 1.0f; }

    Vec3 TargetPosition;
    Vec3 TargetViewPt;
    Vec3 TempPos;
    Vec3 TempRot; // not used
    Vec3 TargetDirection;
    Ref<SceneObject> Target; // not used
    float RotationSpeed = 1.0f;
    float AdditionalRotationSpeed = 0.0f; // set by the scene
    Quat _lookRotation;
    Vec3 _direction;
    double FieldOfViewVar = 65.0; // not applied to the camera
    Ref<Camera> cam;
    bool GoShake = false; // not used
    float ShakeVal = 0.0f;
    int RotType = 0; // 0: look at TargetViewPt; 1: keep _lookRotation
    Vec3 PosOffset;
    Vec3 CamMovementAddVelocity;
    // Added to the point looked at, in world axes; a scene may move it to look ahead of the ball.
    Vec3 LookOffset;

protected:
    // The point looked at (before the shake) and the point followed at FollowOffset.
    struct FollowPoints {
        Vec3 view;
        Vec3 base;
    };
    // None while there is nothing to follow. The ball course looks at and follows the ball.
    virtual std::optional<FollowPoints> Follow() const;
};

} // namespace tw

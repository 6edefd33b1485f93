#pragma once

// The maze's follow camera, a component on the scene camera. Every physics step it closes a share
// of the gap (1/100 per axis, more with CamMovementAddVelocity) to a point at a fixed world offset
// (plus PosOffset) from the ghost, or from TargetForOverride once the level is complete, and turns
// towards a point 2 units ahead of the ghost along its motion, shaken by ShakeVal (world units),
// which a hit sets and which fades by frames. The ghost is found through MainBallLo2c.

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/render/Camera.h"

namespace tw {

class TargetAndMoveRoutin2e final : public ComponentOf<TargetAndMoveRoutin2e> {
public:
    // Camera position relative to its target, in world axes, before PosOffset.
    static constexpr Vec3 FollowOffset{-0.5f, 1.5f, -3.5f};
    static constexpr float FollowDivisor = 100.0f;
    // How far ahead of the ghost along its motion the camera looks.
    static constexpr float LookAhead = 2.0f;

    // After the ghost's and the enemies' movers, so it follows this step's position.
    int ExecutionOrder() const override { return 50; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Sets the shake amplitude (a quarter of it with the gentle setting).
    void AddShake(float ShakeValV);
    // Targets with a fixed look rotation from Euler angles in degrees. No caller in the game.
    void TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar);
    // Targets with a look at a point. No caller in the game; the next step recomputes both.
    void TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar);

    // The gentle setting: AdditionalRotationSpeed above 1.
    bool gentle() const { return AdditionalRotationSpeed > 1.0f; }

    Vec3 TargetPosition;
    Vec3 TargetViewPt;
    Vec3 TempPos;
    Vec3 TempRot; // not read
    Vec3 TargetDirection;
    Ref<SceneObject> Target; // not read
    float RotationSpeed = 1.0f;
    float AdditionalRotationSpeed = 0.0f; // set by the scene
    Quat _lookRotation;
    Vec3 _direction;
    double FieldOfViewVar = 65.0; // not applied to the camera
    Ref<Camera> cam;
    bool GoShake = false; // not read
    float ShakeVal = 0.0f;
    int RotType = 0;             // 0: look at TargetViewPt; 1: keep _lookRotation
    Vec3 PosOffset;              // set by the scene
    Vec3 CamMovementAddVelocity; // set by the scene; zeroed at level complete
    bool OverrideTarget = false;
    Vec3 TargetForOverride;
};

} // namespace tw

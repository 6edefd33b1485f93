/*
 * Assembles a box with a bumper that throws the ball, then places it in the world as one body.
 * DefineBoxJ parents the parts to BoxGO first and only afterwards turns and moves it, so the parts
 * follow as a group. The bumper's throw is worked out separately as a vector from the tilt and the
 * level heading. The rigidbody comes last, and its handle stays in rb so that a caller can change
 * the constraints.
 */
#include "ballcourse/pieces/BoxJump.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BumperAnimation.h"
#include "engine/core/Quat.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float BallLift = 0.12f;
constexpr float StopperDiameter = 0.1f;

} // namespace

// DefineBoxJ only positions and parents this object, so it has to exist beforehand.
BoxJump::BoxJump() : BallCenterPt(SceneObject::Create("BallCenterPt")) {}

void BoxJump::DefineBoxJ(const PosDir& PD, float Length, float Width, float Height,
                         const std::array<bool, 4>& SidesOpen, Vec3 LocRot, float Thickness,
                         const Ref<SceneObject>& Attchement, float ForceValue, bool /*LockRotation*/,
                         bool ActivateOnRelease, bool Flat1and3, const std::string& BumperPhysicsMat) {
    BoxGO = PSF.CrGOBoxForJump(Length, Width, Height, SidesOpen, Thickness, Flat1and3);
    // Set before parenting and before the box is placed, so the point keeps its lift of 0.12
    // relative to the box.
    BallCenterPt->SetPosition({0.0f, BallLift, 0.0f});
    BallCenterPt->SetParent(BoxGO.get());

    BumperGO = PSF.CreateBumperVersion2(Length, Width, BumperForAnimation, BumperPhysicsMat);
    BumperGO->SetParent(BoxGO.get());
    BumperForAnimation->SetParent(BumperGO.get());
    BumperForAnimation->GetComponent<BumperAnimation>()->ReferenceTransform = BumperGO;
    BScr = BumperGO->GetComponent<BumperScr>();

    // The box's tilted up direction, turned about the vertical onto the level heading.
    const float tilt = LocRot.z * std::numbers::pi_v<float> / 180.0f;
    // This is +Y turned by the tilt about z. A tilt of 30 degrees gives (-0.5, 0.866, 0), so with
    // a +X heading and a ForceValue of 2000 the force is about (-1000, 1732, 0); without tilt it
    // points straight up.
    const Vec3 up(-std::sin(tilt), std::cos(tilt), 0.0f);
    const Vec3 level(PD.Direction.x, 0.0f, PD.Direction.z);
    const Vec3 force = MF.RotateV3AroundPointV4(up, Vec3::Zero(), {1.0f, 0.0f, 0.0f}, level);
    BScr->BumperForce = force * ForceValue;
    BScr->IsControlable = true;
    BScr->ActivateonRelease = ActivateOnRelease;

    BumperNonMovableVollider = PSF.BumperNonMovableVolliderAt000(Length, Width);
    BumperNonMovableVollider->SetParent(BoxGO.get());
    if (Attchement) {
        Attchement->SetParent(BoxGO.get());
    }
    StopperGO = HiddenStandardShape("Sphere", PrimitiveType::Sphere, false);
    StopperGO->SetLocalScale({StopperDiameter, StopperDiameter, StopperDiameter});
    StopperGO->SetLayer(BallCourseLayers::TrapDoors);
    StopperGO->SetParent(BoxGO.get());

    // Tilt first, then the shortest turn of +X onto the heading; a heading opposite to +X is a
    // half turn about the vertical.
    const Vec3 x(1.0f, 0.0f, 0.0f);
    const Vec3 heading = PD.Direction.normalized();
    const Quat turn = Vec3::Dot(x, heading) <= -0.99999f ? Quat::AngleAxis(180.0f, Vec3::Up())
                                                         : Quat::FromToRotation(x, heading);
    BoxGO->SetRotation(turn * Quat::Euler(LocRot));
    BoxGO->SetPosition(PD.Position);

    rb = BoxGO->AddComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    // With gravity off the box does not sink by its own weight, so it can hang at track height
    // without a support.
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
}

void BoxJump::DeleteGOs() {
    DestroyIfSet(BoxGO);
    DestroyIfSet(BumperGO);
    DestroyIfSet(BumperNonMovableVollider);
    DestroyIfSet(StopperGO);
    DestroyIfSet(BallCenterPt);
}

} // namespace tw

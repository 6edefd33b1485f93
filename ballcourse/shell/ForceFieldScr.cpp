/*
 * Pushes rigid bodies along a fixed axis while they are in the trigger. Define prepares the unit
 * direction that OnTriggerStay uses.
 */
#include "ballcourse/shell/ForceFieldScr.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void ForceFieldScr::Define(Vec3 SPtV, Vec3 EPtV, float SpeedV, float MaxVelV) {
    SPt = SPtV;
    EPt = EPtV;
    Speed = SpeedV;
    MaxVel = MaxVelV;
    const Vec3 axis = EPtV - SPtV;
    Dir = axis.magnitude() > 0.0f ? axis / axis.magnitude() : Vec3::Zero();
}

void ForceFieldScr::Start() {
    MF = MiscFunctions();
}

void ForceFieldScr::OnTriggerStay(Collider& other) {
    Ref<Rigidbody> body = other.attachedRigidbody();
    if (!body) {
        return;
    }
    const Vec3 v = body->velocity();
    // A zero axis gives not-a-number here, which compares false: no push.
    if (MF.GetV3BComponentWRTV3A(Dir, v) < MaxVel) {
        // With MaxVel 2 and Speed 0.5, a body at 1.9 along the axis goes to 2.4 and is then left
        // alone.
        body->SetVelocity(v + Dir * Speed);
    }
}

} // namespace tw

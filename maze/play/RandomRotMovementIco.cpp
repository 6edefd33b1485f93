#include "maze/play/RandomRotMovementIco.h"

#include "engine/core/Quat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace tw {

void RandomRotMovementIco::Update() {
    const float dt = World::Current().time().deltaTime;
    Diff = RealRotation - ConstantRotation;
    if (Diff > RestBand || Diff < -RestBand) {
        RealRotation -= EaseRate * Diff * dt;
    }
    // Adding to the yaw of the Euler angles (applied last, about the parent's axes) is a turn
    // about the parent's up axis after the current rotation; composed directly, it keeps no
    // round-trip error through the angles.
    SceneObject& root = object();
    root.SetLocalRotation(
        Quat::Normalize(Quat::AngleAxis(RealRotation * dt, Vec3::Up()) * root.localRotation()));
}

} // namespace tw

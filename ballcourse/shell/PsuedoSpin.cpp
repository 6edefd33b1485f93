/*
 * Builds the angles up from zero in RotV and writes them whole, replacing the object's earlier
 * local rotation.
 */
#include "ballcourse/shell/PsuedoSpin.h"

#include "engine/core/SceneObject.h"

namespace tw {

namespace {
float Advance(float angle, float speed) {
    angle += speed;
    // 350 plus 20 gives 10; exactly 360 stays.
    return angle > 360.0f ? angle - 360.0f : angle;
}
} // namespace

void PsuedoSpin::Start() {
    RotV = Vec3::Zero();
}

void PsuedoSpin::Update() {
    RotV = {Advance(RotV.x, RotationSpeedX), Advance(RotV.y, RotationSpeedY),
            Advance(RotV.z, RotationSpeedZ)};
    object().SetLocalEulerAngles(RotV);
}

} // namespace tw

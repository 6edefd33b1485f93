/*
 * Both components close a fixed fraction of the remaining gap at each step, so they slow down as
 * they arrive. HeadLookScr reads its yaw back from the object each frame, whereas ChaseMovement
 * carries its position in ChasePt. Start must run before FixedUpdate, which divides by
 * ChaseDivisor.
 */
#include "maze/play/HeadLookScr.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace tw {

void HeadLookScr::Update() {
    SceneObject& obj = object();
    Vec3 euler = obj.localEulerAngles();
    float yaw = std::fmod(euler.y, 360.0f);
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    RotDiff = yaw - TargetYRot;
    if (std::abs(RotDiff) <= 0.01f) {
        return;
    }
    // Picks the shorter way round: yaw 350 with target 10 gives 340, then -20, and the new yaw is
    // 352.
    if (RotDiff > 180.0f) {
        RotDiff -= 360.0f;
    } else if (RotDiff < -180.0f) {
        RotDiff += 360.0f;
    }
    euler.y = yaw - 0.1f * RotDiff;
    obj.SetLocalEulerAngles(euler);
}

void ChaseMovement::Start() {
    if (std::abs(ChaseDivisor) < 0.01f) {
        ChaseDivisor = 10.0f;
    }
}

void ChaseMovement::FixedUpdate() {
    if (!ChaseTransform) {
        return;
    }
    const float D = ChaseDivisor;
    const Vec3 P = ChaseTransform->position();
    ChasePt = (ChasePt * (D - 1.0f) + P) / D + Vec3::Up() * 0.02f;
    const float lowest = P.y + PermanentOffset.y;
    if (ChasePt.y < lowest) {
        ChasePt.y = lowest;
    }
    object().SetPosition(ChasePt);
}

} // namespace tw

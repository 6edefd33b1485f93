#include "maze/play/PanelMovement.h"

#include "engine/core/Quat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// A long frame may carry the spin past several turns; at most this many are taken off per step
// (six turns cover a frame of 1.5 s at the reset rate).
constexpr int MaxTurnsPerStep = 6;
// A returning panel closes this share of its remaining distance per second.
constexpr float ReturnRate = 10.0f;
// A flying panel's least speed, and its speed per unit of distance already flown.
constexpr float FlyMinSpeed = 100.0f;
constexpr float FlySpeedPerDistance = 1.4f;

} // namespace

void PanelMovement::Reset() {
    Speed = 0.2f;
    RotSPeed = ResetSpinRate;
    Mode = AtRest;
    Dist = 0.0f;
    MoveAlongAxisDistMonitor = 0.0f;
    object().SetLocalPosition(Vec3::Zero());
    object().SetLocalRotation(Quat::Euler(OriginalRotation));
    RotMonitor = 0.0f;
}

void PanelMovement::MovePanelAlongAxis(float DistV) {
    object().SetLocalPosition(object().localPosition() + Vec3::Normalize(MovementAxis) * DistV);
    MoveAlongAxisDistMonitor += DistV;
}

void PanelMovement::StartPopInAnimation() {
    Mode = Returning;
    object().SetLocalRotation(Quat::Euler(OriginalRotation));
}

void PanelMovement::UpdateCall() {
    const float dt = World::Current().time().deltaTime;
    switch (Mode) {
    case Spinning:
        FloatV = RotSPeed * dt;
        object().Rotate(MAxis, FloatV, Space::Self);
        RotMonitor += FloatV;
        for (int turn = 0; turn < MaxTurnsPerStep && RotMonitor >= 360.0f; ++turn) {
            RotMonitor -= 360.0f;
        }
        break;
    case Returning:
        FloatV = MoveAlongAxisDistMonitor * -ReturnRate * dt;
        if (std::fabs(MoveAlongAxisDistMonitor) < SnapDistance) {
            // Snap into the slot. The moves were summed in floats, so the slot is set, not
            // reached by one more move.
            object().SetLocalPosition(Vec3::Zero());
            MoveAlongAxisDistMonitor = 0.0f;
            Mode = AtRest;
            if (ASPanel) {
                ASPanel->Play();
            }
        } else {
            MovePanelAlongAxis(FloatV);
        }
        break;
    case FlyingAway:
        FloatV = std::max(MoveAlongAxisDistMonitor * FlySpeedPerDistance, FlyMinSpeed);
        MovePanelAlongAxis(FloatV * dt);
        if (MoveAlongAxisDistMonitor > FlyStopDistance) {
            Mode = AtRest;
        }
        break;
    default:
        break;
    }
}

Vec3 PanelMovement::GetGORot() const {
    return object().eulerAngles();
}

} // namespace tw

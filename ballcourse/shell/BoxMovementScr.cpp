#include "ballcourse/shell/BoxMovementScr.h"

#include "ballcourse/shell/BumperScr.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "geometry/foundations/maths/MiscFunctions.h"

namespace tw {

namespace {
// The angle between the two by the law of cosines is below a right angle; a zero velocity gives
// not-a-number, which never is.
bool WithinNinetyDegrees(Vec3 a, Vec3 b) {
    return MiscFunctions::FindAngleViaVectors(a, b, 0.0001f) < 1.5707964f;
}
} // namespace

void BoxMovementScr::DefineMovement(Vec3 SPos, Vec3 EPos, float VelocityV, bool AcceleratedMovementV,
                                    bool IsHorizontal, float VelocityLimitV, int MovementModeV) {
    DefineLine(SPos, EPos, VelocityV);
    AccelleratedMovement = AcceleratedMovementV;
    MovementIsHorizontal = IsHorizontal;
    VelocityLimit = VelocityLimitV;
    MovementMode = MovementModeV;
}

void BoxMovementScr::Start() {
    StartWatchdog();
    OrigConstraints = RB ? RB->constraints() : RigidbodyConstraints::None;
    LatestControl = NoTurnYet;
}

void BoxMovementScr::FixedUpdate() {
    ControlIsPressed = PressIsDown(object().world().input());
    if (!RB) {
        return;
    }
    if (MovementMode == PressDriven) {
        PressDrivenStep();
    } else if (MovementMode == Shuttle) {
        ShuttleStep();
    }
}

void BoxMovementScr::Stop() {
    RB->SetVelocity(Vec3::Zero());
    if (!MovementIsHorizontal) {
        RB->SetConstraints(OrigConstraints | RigidbodyConstraints::FreezePositionY);
    }
}

void BoxMovementScr::ReleaseConstraints() {
    if (!MovementIsHorizontal) {
        RB->SetConstraints(OrigConstraints);
    }
}

void BoxMovementScr::Drive(Vec3 D, bool limitApplies) {
    if (!AccelleratedMovement) {
        RB->SetVelocity(D);
        return;
    }
    const Vec3 v = RB->velocity();
    if (limitApplies && v.magnitude() >= VelocityLimit && WithinNinetyDegrees(v, D)) {
        return;
    }
    RB->SetVelocity(v + D);
}

void BoxMovementScr::PressDrivenStep() {
    const bool limitApplies = VelocityLimit != NoVelocityLimit;
    if (ControlIsPressed) {
        if (FromStart() >= MaxMovementDist + ReachTolerance) {
            Stop();
        } else {
            ReleaseConstraints();
            Drive(MovementDir, limitApplies);
        }
        return;
    }
    if (FromStart() <= ReachTolerance || FromEnd() > lineLength()) {
        // At S, or beyond it away from E.
        Stop();
        return;
    }
    if (FromStart() > lineLength()) {
        // Beyond E: start back from rest.
        RB->SetVelocity(Vec3::Zero());
    }
    ReleaseConstraints();
    Drive(MovementDir * -1.0f, limitApplies);
}

void BoxMovementScr::ShuttleStep() {
    if (ControlIsPressed && !CPWasUsed) {
        // One press reverses at most once, and only with the ball on the box's bumper.
        CPWasUsed = true;
        if (BumperScrRef && BumperScrRef->BallIsDetectedFOrExternalUse) {
            RB->SetVelocity(Vec3::Zero());
            MovementMultiplier = -MovementMultiplier;
        }
    }
    if (!ControlIsPressed) {
        CPWasUsed = false;
    }
    // At the first step the box stands at S with no turn yet, so it first drives back into its
    // start stopper until the watchdog reverses it.
    if (FromStart() >= MaxMovementDist - ShuttleEndReach) {
        if (LatestControl != TurnedAtEnd) {
            MovementMultiplier = -MovementMultiplier;
            LatestControl = TurnedAtEnd;
        }
    } else if (FromEnd() >= MaxMovementDist - ShuttleEndReach) {
        if (LatestControl != TurnedAtStart) {
            MovementMultiplier = -MovementMultiplier;
            LatestControl = TurnedAtStart;
        }
    }
    // This mode has no "no limit" value.
    Drive(MovementDir * static_cast<float>(MovementMultiplier), true);
}

} // namespace tw

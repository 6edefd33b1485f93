/*
 * Raises and retracts a spike by splitting the work between two callbacks. FixedUpdate decides, by
 * the timer or by the ball, when a resting spike starts a stroke; Update then moves it each frame
 * and marks it In or Out on arrival. Status links the two, and a new stroke starts only from a
 * resting state. SetVar supplies the end points and the speed both depend on.
 */
#include "ballcourse/shell/SpikeMovementScr.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/MainBallDetectorScript.h"
#include "ballcourse/shell/MainBallScrForDeathDetection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void SpikeMovementScr::SetVar(Vec3 OriginalPosition, Vec3 MovementDirection, float MovementLength,
                              int controlmode, float OutIntervalV, float InIntervalV) {
    OrigPos = OriginalPosition;
    MoveDir = MovementDirection;
    MoveLength = MovementLength;
    ControlMode = controlmode;
    OutTime = OutIntervalV;
    InTime = InIntervalV;
    DownPos = OrigPos - MoveDir.normalized() * MoveLength;
    // For example, a MoveLength of 0.5 gives 0.1 per frame along a unit MoveDir. The stroke counts
    // frames, not seconds, so its duration follows the frame rate.
    MovementSpeed = MoveLength / static_cast<float>(StrokeFrames);
}

void SpikeMovementScr::UpdownModeCallAtUpdate() {
    // A call in mid-stroke matches neither branch and is dropped, so a stroke is not reversed
    // halfway.
    if (Status == AtStart || Status == Out) {
        Status = GoingIn;
    } else if (Status == In) {
        Status = GoingOut;
    }
}

void SpikeMovementScr::Start() {
    RB = object().GetComponent<Rigidbody>();
    BallDetectedInPrevFrame = false;
    BallDetectedTimer = 0.0f;
}

void SpikeMovementScr::FixedUpdate() {
    const float now = object().world().time().time;
    if (ControlMode == Timed) {
        TimedToggle(now);
    } else if (ControlMode == BallTriggered) {
        DelayedOut(now);
    }
}

void SpikeMovementScr::TimedToggle(float now) {
    if (Status == AtStart || Status == Out) {
        if (now > LastTimeLog + OutTime) {
            // The log is taken when the stroke starts, so InTime and OutTime each include the
            // stroke that opens them.
            LastTimeLog = now;
            Status = GoingIn;
        }
    } else if (Status == In) {
        if (now > LastTimeLog + InTime) {
            LastTimeLog = now;
            Status = GoingOut;
        }
    }
}

void SpikeMovementScr::DelayedOut(float now) {
    // Without a detector the ball counts as absent, and the spike goes in and stays there.
    BallIsDetected = MBDetectorScrRef && MBDetectorScrRef->BallIsCurrentlyDetected;
    if (BallIsDetected) {
        if (!BallDetectedInPrevFrame) {
            BallDetectedInPrevFrame = true;
            // Only the first step of a visit sets the timer; setting it on every step would keep
            // the delay from running out.
            BallDetectedTimer = now;
        }
        if (now > BallDetectedTimer + OutDelayTime && Status == In) {
            Status = GoingOut;
        }
    } else {
        BallDetectedInPrevFrame = false;
        // The delay still runs from the ball's arrival, not its departure. With OutDelayTime 0.5
        // and an arrival at 10.0, a ball leaving at 12.0 lets a spike that is out retract at once.
        if (now > BallDetectedTimer + OutDelayTime && (Status == AtStart || Status == Out)) {
            Status = GoingIn;
        }
    }
}

void SpikeMovementScr::Update() {
    if (Status == GoingOut) {
        StrokeTowards(OrigPos, DownPos, 1.0f, Out);
    } else if (Status == GoingIn) {
        StrokeTowards(DownPos, OrigPos, -1.0f, In);
    }
}

void SpikeMovementScr::StrokeTowards(Vec3 target, Vec3 from, float sign, int arrived) {
    SceneObject& spike = object();
    const Vec3 p = spike.position();
    // Arrival is tested before moving, so the frame that lands on the target still leaves the
    // stroke status set, and the next frame ends it. The remaining error does not build up,
    // because the end points are fixed.
    if (Vec3::Distance(p, target) < ReachDistance) {
        Status = arrived;
    } else if (Vec3::Distance(p, from) > MoveLength) {
        // Overshot: put on the end.
        spike.SetPosition(target);
        Status = arrived;
    } else {
        spike.SetPosition(p + MoveDir * (MovementSpeed * sign));
    }
}

void SpikeMovementScr::OnCollisionEnter(const Collision& collision) {
    if (collision.object().layer() != BallCourseLayers::Ball) {
        return;
    }
    // The ball's own test of layer 9 reports the same contact; the death counts once.
    if (auto ball = collision.object().GetComponent<MainBallScrForDeathDetection>()) {
        ball->Ded();
    }
}

} // namespace tw

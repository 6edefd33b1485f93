#pragma once

// A spike block, a kinematic body on layer 9 moved by position every frame: it strokes in
// (retracts) and out (rises) in five frames for a unit MoveDir, on a timer (mode 1) or when the
// ball has been in its detector for OutDelayTime (mode 2), and kills the ball it touches.

#include "ballcourse/shell/MainBallDetectorScript.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

class SpikeMovementScr final : public ComponentOf<SpikeMovementScr> {
public:
    enum SpikeStatus : int { AtStart = 0, GoingIn = 1, GoingOut = 2, In = 3, Out = 4 };
    enum Mode : int { Timed = 1, BallTriggered = 2 };
    static constexpr int StrokeFrames = 5;
    static constexpr float ReachDistance = 0.001f;

    // Stores the out position, the stroke and the mode with its intervals; computes the in
    // position and the per-frame speed.
    void SetVar(Vec3 OriginalPosition, Vec3 MovementDirection, float MovementLength, int controlmode,
                float OutIntervalV, float InIntervalV);
    // A manual toggle: out (or at start) goes in, in goes out.
    void UpdownModeCallAtUpdate();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    Vec3 OrigPos;
    Vec3 MoveDir;
    float MoveLength = 0.0f;
    int Status = AtStart;
    Vec3 DownPos;
    float MovementSpeed = 0.0f;
    float LastTimeLog = 0.0f;
    float InTime = 0.0f;
    float OutTime = 0.0f;
    int ControlMode = Timed;
    float DetectionTime = 0.0f; // not used
    bool BallIsDetected = false;
    float OutDelayTime = 0.0f;
    float BallDetectedTimer = 0.0f;
    bool BallDetectedInPrevFrame = false;
    Ref<MainBallDetectorScript> MBDetectorScrRef;
    Ref<Rigidbody> RB;

private:
    void TimedToggle(float now);
    void DelayedOut(float now);
    // One frame of the stroke towards target, from the other end.
    void StrokeTowards(Vec3 target, Vec3 from, float sign, int arrived);
};

} // namespace tw

#pragma once

// What the two bumpers share: their knock sound, the 0.2 s re-arm after a kick, the reading of
// the press (on its start, or on its release) and the arming by press or by the ball's presence.
// Every controllable bumper in the scene strokes on every press unless it NeedsContact.
// Kicks are forces that last one physics step, never scaled by the time scale.

#include "ballcourse/shell/BumperAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <memory>

namespace tw {

class BumperBase : public Component {
public:
    // Seconds of game time after a kick before the bumper can fire again.
    static constexpr double RearmSeconds = 0.2;

    void Awake() override;

    Vec3 ActivationForce;         // not used
    Vec3 OrigPos;                 // rest position (local); taken at creation, then set by the piece
    double ResetTime = 0.0;       // game time at creation; not read
    double ActiveTimeDelay = 0.0; // game time of the last kick: the re-arm reference
    bool IsActive = false;
    Vec3 BumperForce;
    bool IsControlable = false;
    bool NeedsContact = false;
    bool GoGetInput = false;
    Ref<AudioSource> audio;
    std::shared_ptr<const AudioClip> AC;
    float SetMaxDistance = 0.0f;
    bool ControlIsPressed = false;
    bool ControlPressUsed = false;
    bool ForceWasApplied = false;
    bool ContWasAlreadyPressed = false;
    bool ActivateonRelease = false;
    bool HassContactBefore = false;
    bool BallIsDetectedFOrExternalUse = false;
    Ref<BumperAnimation> BA;

protected:
    BumperBase() = default;
    BumperBase(const BumperBase&) = default;

    double now() const;
    // Press mode: a press to act on in the first step of each hold only.
    void ReadPressHold(bool down);
    // A release of the press (the key in this frame, or the first touch ending) to act on.
    void TakeRelease();
    // Once the re-arm time has passed: a controllable bumper arms on an unused press (with the
    // ball present, when NeedsContact), another one whenever the ball is present.
    void Arm(bool ballPresent);
    // Starts the visible stroke of the animation part, when there is one.
    void StartAnimation();
};

} // namespace tw

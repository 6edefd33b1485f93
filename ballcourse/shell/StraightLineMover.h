#pragma once

// What the sliding box and the pushed wall share: a rigid body driven along the line from S
// (OriginalPosition) to E (EndPosition), and the stuck watchdog that samples its position every
// 0.1 s of game time, flips MovementMultiplier while it stays still, and after eleven still
// checks near one end puts it exactly on the other end's point (the box then shuttles on).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

class StraightLineMover : public Component {
public:
    static constexpr float WatchdogSeconds = 0.1f;
    static constexpr float StillDistance = 0.01f;
    static constexpr int FlipAfterChecks = 2;
    static constexpr int PutOnEndAfterChecks = 11;
    static constexpr float EndReach = 0.05f;
    // Distances within this of a target count as reached.
    static constexpr float ReachTolerance = 0.00001f;

    // The watchdog, every frame.
    void Update() override;

    Vec3 OriginalPosition;
    Vec3 EndPosition;
    Vec3 MovementDir; // unit vector from S to E times the speed given
    float MaxMovementDist = 0.0f;
    bool ControlIsPressed = false;
    Ref<Rigidbody> RB;
    Vec3 ForceV;   // not used
    Vec3 TargetPt; // not used
    Vec3 PrevPos;
    int SamePrevPosCount = 0;
    float CheckPosTime = 0.0f;
    int MovementMultiplier = 1;

protected:
    StraightLineMover() = default;
    StraightLineMover(const StraightLineMover&) = default;

    // S, E, the drive velocity and the length; the body is put at S.
    void DefineLine(Vec3 SPos, Vec3 EPos, float VelocityV);
    // The start state of the watchdog.
    void StartWatchdog();
    Vec3 position() const;
    float now() const;
    // |P - S|, |P - E| and |S - E| for the body's position P.
    float FromStart() const;
    float FromEnd() const;
    float lineLength() const;
};

} // namespace tw

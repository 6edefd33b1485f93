/*
 * Holds the line, the distance helpers and the stuck watchdog for bodies that slide between two
 * points. DefineLine sets the geometry and places the body; StartWatchdog then takes that position
 * as its first sample. Update only samples and corrects, and leaves the driving to the derived
 * class.
 */
#include "ballcourse/shell/StraightLineMover.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace tw {

void StraightLineMover::DefineLine(Vec3 SPos, Vec3 EPos, float VelocityV) {
    OriginalPosition = SPos;
    EndPosition = EPos;
    MovementDir = (EPos - SPos).normalized() * VelocityV;
    MaxMovementDist = Vec3::Distance(EPos, SPos);
    object().SetPosition(SPos);
}

void StraightLineMover::StartWatchdog() {
    RB = object().GetComponent<Rigidbody>();
    MovementMultiplier = 1;
    PrevPos = position();
    SamePrevPosCount = 0;
    CheckPosTime = now();
}

Vec3 StraightLineMover::position() const {
    return object().position();
}

float StraightLineMover::now() const {
    return object().world().time().time;
}

float StraightLineMover::FromStart() const {
    return Vec3::Distance(position(), OriginalPosition);
}

float StraightLineMover::FromEnd() const {
    return Vec3::Distance(position(), EndPosition);
}

float StraightLineMover::lineLength() const {
    return Vec3::Distance(OriginalPosition, EndPosition);
}

void StraightLineMover::Update() {
    const float t = now();
    // Frames between samples leave here, so the counts below are checks, not frames: the first
    // flip comes after about 0.2 s of stillness and the placing on an end after about 1.1 s.
    if (!(t - WatchdogSeconds > CheckPosTime)) {
        return;
    }
    CheckPosTime = t;
    const Vec3 p = position();
    if (Vec3::Distance(p, PrevPos) < StillDistance) {
        ++SamePrevPosCount;
    } else {
        SamePrevPosCount = 0;
    }
    PrevPos = p;
    if (SamePrevPosCount >= FlipAfterChecks) {
        // The flip repeats at each further still check, so the direction alternates until the body
        // moves.
        MovementMultiplier = -MovementMultiplier;
    }
    if (SamePrevPosCount >= PutOnEndAfterChecks) {
        // Jammed near one end: put exactly on it; stuck in the middle it stays.
        if (FromStart() > MaxMovementDist - EndReach) {
            object().SetPosition(EndPosition);
        } else if (FromEnd() > MaxMovementDist - EndReach) {
            object().SetPosition(OriginalPosition);
        }
    }
}

} // namespace tw

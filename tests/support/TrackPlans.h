#pragma once
// How far a walled track's planned centre line misses its ends. The sampler puts the last sample
// on the exit pose whatever the plan, so the samples cannot show it: this turns the first arc from
// the entry and the second arc from the straight's end through their own angles and measures how
// far they land from the straight's start and from the exit.

#include "ballcourse/pieces/ExtudedPathCls.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <algorithm>

namespace tw::test {

// A plan that converged ends on its target within this.
inline constexpr float PlanTolerance = 2e-3f;

inline float TrackPlanMiss(const ExtudedPathCls& track) {
    constexpr float Degrees = 180.0f / 3.1415927f;
    const PathLineCls& first = track.PLCirc1;
    const PathLineCls& second = track.PLCirc2;
    const Vec3 firstEnd = MiscFunctions::RotateV3AroundPointV3(
        track.SPosDirR->Position, first.PathCenter, first.PathDirectionAxis, first.PathAngle * Degrees);
    const Vec3 secondEnd = MiscFunctions::RotateV3AroundPointV3(
        second.SPosDR->Position, second.PathCenter, second.PathDirectionAxis, second.PathAngle * Degrees);
    return std::max(Vec3::Distance(firstEnd, first.EPosDR->Position),
                    Vec3::Distance(secondEnd, track.EPosDirR->Position));
}

} // namespace tw::test

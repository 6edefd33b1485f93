#pragma once
// How far a walled track's and a pipe's plans miss their ends. For a track the sampler puts the
// last sample on the exit pose whatever the plan, so the samples cannot show it: this turns the
// first arc from the entry and the second arc from the straight's end through their own angles and
// measures how far they land from the straight's start and from the exit. For a pipe it reads the
// rings' centres from the tube.

#include "ballcourse/pieces/ExtudedPathCls.h"
#include "ballcourse/pieces/PipePath.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <algorithm>
#include <vector>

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

// The centres of a pipe's rings, from its tube mesh: the outer wall comes first, as one strip per
// ring point, strip k holding ring i's points k and k + 1 at 2i and 2i + 1; the inner wall and
// the two end rings of twice as many points follow.
inline std::vector<Vec3> PipeRingCentres(const PipePath& pipe) {
    const std::vector<Vec3>& v = pipe.PipePathGO->GetComponent<MeshFilter>()->mesh()->vertices();
    constexpr std::size_t Points = PipeTube::RingPoints;
    const std::size_t rings = (v.size() - 4 * Points) / (4 * Points);
    std::vector<Vec3> centres(rings);
    for (std::size_t i = 0; i < rings; ++i) {
        for (std::size_t k = 0; k < Points; ++k) {
            centres[i] += v.at(k * 2 * rings + 2 * i) / static_cast<float>(Points);
        }
    }
    return centres;
}

// How far a pipe's second ring lies off its entry's line and its last ring but one off its exit's
// line. The last ring is put on the exit whatever the plan; a planned pipe, sampled every 0.01
// along its turns, leaves along its entry and arrives along its exit, while one whose plan failed
// runs straight from the entry to the exit, and one whose plan missed bends onto the exit.
inline float PipePlanMiss(const PipePath& pipe) {
    const std::vector<Vec3> c = PipeRingCentres(pipe);
    const auto offLine = [](Vec3 point, Vec3 on, Vec3 direction) {
        const Vec3 d = direction.normalized();
        const Vec3 r = point - on;
        return (r - d * Vec3::Dot(r, d)).magnitude();
    };
    return std::max(offLine(c[1], c.front(), pipe.InPDR->Direction),
                    offLine(c[c.size() - 2], c.back(), pipe.OutPDR->Direction));
}

} // namespace tw::test

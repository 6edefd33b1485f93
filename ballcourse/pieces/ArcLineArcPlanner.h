#pragma once

// The centre-line planner of the walled tracks: between an entry and an exit pose it finds an arc
// of radius R leaving the entry, a straight run and a second arc of radius R reaching the exit,
// by two one-dimensional searches for the lead-in and lead-out lengths. Both track builders use it.
// Angles are radians; positions world units.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <optional>

namespace tw {

struct ArcLineArcPlan {
    Vec3 C1;  // first arc's centre
    Vec3 A1;  // its axis: a positive turn carries the entry forward
    float t1; // its angle
    Vec3 T1;  // where it meets the straight run
    Vec3 T2;  // where the straight run meets the second arc
    Vec3 C2;  // second arc's centre
    Vec3 A2;  // its axis
    float t2; // its angle
};

struct ArcLineArcPlanner {
    static constexpr int MaxIterations = 10000;
    static constexpr float RadiusTolerance = 0.001f;

    // The tangent plan, or none when the searches miss the tolerance for MaxIterations.
    static std::optional<ArcLineArcPlan> Search(const PosDirRot& Start, const PosDirRot& End, float R);
    // The plan of poses on one line, both heading from the entry to the exit: no arcs, one straight
    // run. None for any other poses. The search never finds these, since the circles fall on the
    // poses themselves.
    static std::optional<ArcLineArcPlan> Straight(const PosDirRot& Start, const PosDirRot& End);
    // The search, else the straight plan.
    static std::optional<ArcLineArcPlan> Plan(const PosDirRot& Start, const PosDirRot& End, float R);
};

} // namespace tw

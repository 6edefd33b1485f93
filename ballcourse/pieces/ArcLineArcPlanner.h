#pragma once

// The centre-line planner of the walled tracks: between an entry and an exit pose it finds an arc
// of radius R leaving the entry, a straight run and a second arc of radius R reaching the exit,
// by two one-dimensional searches for the lead-in and lead-out lengths. Both track builders use it.
// Angles are radians; positions world units.

#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <optional>
#include <vector>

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

// The planned centre line as the track builders keep it: the three line records, filled from a
// plan, and the sampling of the line into track poses at a given step.
struct ArcLineArcLines {
    // Fills the records: the first arc from the entry pose object, the second arc to the exit pose
    // object, the straight run between them. Returns the total length.
    static float Record(const ArcLineArcPlan& plan, float R, const PosDirRotRef& start,
                        const PosDirRotRef& end, PathLineCls& first, PathLineCls& second,
                        PathLineCls& straight);

    // How finely a line is sampled: every ArcStep at most along the arcs, every LineStep along the
    // straight run, which also gets a sample every MaxTwistStep of roll.
    struct Steps {
        float ArcStep;
        float LineStep;
        float MaxTwistStep;
    };
    // The sample poses and the distance of each along the centre line.
    struct Samples {
        std::vector<PosDirRotRef> Poses;
        std::vector<float> Along;
    };

    // The samples along the recorded line: the entry pose object first (its Direction made unit
    // length), the last at the exit's position with its unit direction, new poses in between
    // looking along the incoming chord plus half the outgoing one. The roll grows from the entry's
    // by k per unit of length. An arc of 0.01 or less gets no sample.
    // Every sample but the first and the last looks along its incoming chord plus half the
    // outgoing one (the sum not normalised).
    static void ChordDirections(std::vector<PosDirRotRef>& samples);

    static Samples Sample(const ArcLineArcPlan& plan, const PathLineCls& first, const PathLineCls& straight,
                          const PathLineCls& second, const PosDirRotRef& start, const PosDirRot& end, float k,
                          Steps steps);
};

} // namespace tw

#pragma once

// Constraint segments under the ids of an id pool: may a new segment be drawn without crossing one
// of them (LineCanCross), and does a point lie on them or inside the loops they form
// (PtIsInsideThisDCL). The triangulator keeps its no-cross segments and its outline in two of these.
// Segments are only added (through InsertALine), so every scan runs in insertion order; the tests
// read a per-segment cache that the first query after an insertion rebuilds, so one set must not be
// queried from two threads at once. World units throughout.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/graph/KernelVariants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

struct DontCrossLinesCls {
    Vec3 SPt;
    Vec3 EPt;
};

// One crossing found by LineCanCross: the crossed segment and the crossing point.
struct IntersectionPtLineNoCls {
    std::int64_t LineNo = -1;
    Vec3 Pt;
};

template <class V> class ConstraintSegments : public ArrayLisst, public MathsObject<V> {
public:
    std::vector<DontCrossLinesCls> DCLs;

    explicit ConstraintSegments(std::int64_t MaxNoOfItemsVar);
    // No segment, at capacity MaxNoOfItemsVar, exactly as a new set of that capacity, keeping the
    // storage.
    void Empty(std::int64_t MaxNoOfItemsVar);

    std::int64_t InsertALine(Vec3 P1, Vec3 P2);
    // True when no stored segment crosses P1-P2 away from its two ends (a candidate may end on a
    // segment, share an end point, run along one or stop within 0.001 of one). The flag does not
    // change the answer.
    bool LineCanCross(Vec3 P1, Vec3 P2, bool PassThruParallelLines) const;
    // True on a stored segment (within 1e-5) or where the loops wind at least one whole turn round
    // the point; loops of opposite orientation cancel, so holes run against their outline.
    bool PtIsInsideThisDCL(Vec3 P1) const;
    // The crossings of the last LineCanCross; they do not change its answer.
    mutable std::vector<IntersectionPtLineNoCls> Crossings;

private:
    // What the crossing and winding tests read of each segment, worked out once per set of
    // segments, in scan order: its id, the ends, the crossing test's grown box, their distance,
    // whether the start is the previous segment's end (the distance to it is then already
    // measured), and the box beyond which no point lies within 1e-5 of the segment.
    struct CachedSegment {
        std::int64_t id = -1;
        GrownSegmentBox box;
        Vec3 SPt;
        Vec3 EPt;
        float length = 0.0f;
        bool startIsPreviousEnd = false;
        std::array<double, 3> lo{};
        std::array<double, 3> hi{};
    };
    struct SegmentCache {
        // The segment set it was made for: segments are only added through InsertALine.
        std::uint64_t version = 0;
        std::int64_t count = -1;
        std::vector<CachedSegment> segments;
        // ReferenceNormal, scaled up as the test scales it, as the same-direction test normalises it.
        Vec3 reference;
        // Answers of PtIsInsideThisDCL for this segment set, by the query point's bits: a point is
        // often asked about again.
        struct Inside {
            std::array<std::uint32_t, 3> point{};
            bool known = false;
            bool inside = false;
        };
        std::array<Inside, 64> answers{};
    };

    Vec3 ReferenceNormal() const;
    const SegmentCache& Cached() const;
    // PtIsInsideThisDCL worked out.
    static bool WorkOutInside(const SegmentCache& cache, Vec3 P1);
    // The winding sum of PtIsInsideThisDCL, and its decision from the sum's magnitude.
    static double ExactWinding(const SegmentCache& cache, Vec3 P1);
    static bool WholeTurn(double Magnitude);
    // The same decision where a sum with cheaper arc cosines and a bound on its distance from the
    // exact sum settles it; nothing where it does not.
    static std::optional<bool> BoundedWinding(const SegmentCache& cache, Vec3 P1);

    std::uint64_t version_ = 1;
    mutable SegmentCache cache_;
};

using DontCrossLinesCollection = ConstraintSegments<KernelVariant1>;
using DontCrossLinesCollectio2n = ConstraintSegments<KernelVariant2>;
using D3ontCrossLinesCollection = ConstraintSegments<KernelVariant3>;

} // namespace tw

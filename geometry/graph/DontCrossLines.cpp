#include "geometry/graph/DontCrossLines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace tw {

template <class V>
ConstraintSegments<V>::ConstraintSegments(std::int64_t MaxNoOfItemsVar)
    : ArrayLisst(MaxNoOfItemsVar), DCLs(static_cast<std::size_t>(MaxNoOfItemsVar)) {}

template <class V> void ConstraintSegments<V>::Empty(std::int64_t MaxNoOfItemsVar) {
    if (MaxNoOfItemsVar == capacity() && static_cast<std::int64_t>(DCLs.size()) == MaxNoOfItemsVar) {
        // Segments are stored only under ids the pool hands out.
        std::fill(DCLs.begin() + FewestFree, DCLs.end(), DontCrossLinesCls{});
    } else {
        DCLs.assign(static_cast<std::size_t>(MaxNoOfItemsVar), DontCrossLinesCls{});
    }
    ArrayLisst::Empty(MaxNoOfItemsVar);
    Crossings.clear();
    version_ = 1;
    cache_.version = 0;
    cache_.count = -1;
    cache_.segments.clear();
    cache_.reference = Vec3{};
    cache_.answers.fill({});
}

template <class V> std::int64_t ConstraintSegments<V>::InsertALine(Vec3 P1, Vec3 P2) {
    const std::int64_t id = AddNewItem();
    DCLs.at(static_cast<std::size_t>(id)) = DontCrossLinesCls{P1, P2};
    version_ += 1;
    return id;
}

namespace {

// A vector of length below 1e-4 is scaled up tenfold, at most ten times, before the direction test.
Vec3 ScaleUp(Vec3 v) {
    for (int i = 0; i < 10 && Vec3::Magnitude(v) < 1e-4f; ++i) {
        v = v * 10.0f;
    }
    return v;
}

bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

} // namespace

template <class V>
bool ConstraintSegments<V>::LineCanCross(Vec3 P1, Vec3 P2, bool /*PassThruParallelLines*/) const {
    Crossings.clear();
    const std::vector<CachedSegment>& segments = Cached().segments;
    // The candidate's on-segment tolerance is not used here.
    const CandidateSegment<V> candidate(P1, P2, 0.0);
    for (const CachedSegment& segment : segments) {
        // A segment that starts where the candidate starts (bit for bit) meets it there: the
        // meeting point found below is then that start itself, or not finite, and never counts.
        if (SameBits(segment.SPt, P1)) {
            continue;
        }
        if (!candidate.MayCross(segment.SPt, segment.EPt, segment.box)) {
            continue;
        }
        // The crossing test reports the lines' meeting point, and only one farther than 0.001 from
        // both ends of P1-P2 counts (parallel lines never do), whatever the test would say; so its
        // costly on-segment checks run only for such a point.
        const Vec3 first = V::Math::GetIntPtAtSamePlane(P1, P2, segment.SPt, segment.EPt);
        const Vec3 lines = LinesMeetingPointFrom(first, P1, P2, segment.SPt, segment.EPt);
        if (!(static_cast<double>(Vec3::Distance(lines, P1)) > 0.001 &&
              static_cast<double>(Vec3::Distance(lines, P2)) > 0.001)) {
            continue;
        }
        Vec3 meeting;
        if (SegmentsCrossSolvedFrom<V>(first, P1, P2, segment.SPt, segment.EPt, meeting)) {
            Crossings.push_back({segment.id, meeting});
            return false;
        }
    }
    return true;
}

template <class V> Vec3 ConstraintSegments<V>::ReferenceNormal() const {
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const DontCrossLinesCls& first = DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(k)])];
        const std::int64_t nextPosition = k + 1 < NoOfItems ? k + 1 : 0;
        const DontCrossLinesCls& second =
            DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(nextPosition)])];
        if (V::Math::IsParallel3d(first.SPt, first.EPt, second.SPt, second.EPt)) {
            continue;
        }
        return V::Math::GetNormal(Vec3::Zero(), first.EPt - first.SPt, second.EPt - second.SPt);
    }
    return Vec3::Zero();
}

template <class V> const typename ConstraintSegments<V>::SegmentCache& ConstraintSegments<V>::Cached() const {
    if (cache_.version == version_ && cache_.count == NoOfItems) {
        return cache_;
    }
    cache_.version = version_;
    cache_.count = NoOfItems;
    cache_.segments.clear();
    cache_.answers.fill({});
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const DontCrossLinesCls& segment =
            DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(k)])];
        CachedSegment w;
        w.id = ItemVal[static_cast<std::size_t>(k)];
        w.box = GrownSegmentBox(segment.SPt, segment.EPt);
        w.SPt = segment.SPt;
        w.EPt = segment.EPt;
        w.length = Vec3::Distance(segment.SPt, segment.EPt);
        w.startIsPreviousEnd = k > 0 && SameBits(cache_.segments.back().EPt, segment.SPt);
        // The closest point along the segment lies on it or at most 1e-4 past an end along it, up
        // to the rounding of its float arithmetic (a few units in the last place of the ends and
        // the distance along); a point more than the reach outside the box is more than 1e-5 away.
        double largest = 0.0;
        bool finite = true;
        for (int axis = 0; axis < 3; ++axis) {
            w.lo[axis] = std::min(segment.SPt[axis], segment.EPt[axis]);
            w.hi[axis] = std::max(segment.SPt[axis], segment.EPt[axis]);
            finite = finite && std::isfinite(w.lo[axis]) && std::isfinite(w.hi[axis]);
            largest = std::max({largest, std::fabs(w.lo[axis]), std::fabs(w.hi[axis])});
        }
        // Not finite: no point is ever rejected by the box.
        const double reach = finite ? 2e-4 + 1e-6 * (2.0 * largest + static_cast<double>(w.length))
                                    : std::numeric_limits<double>::infinity();
        // The box grown by the reach, each bound rounded once: the reach exceeds what the test
        // needs by far more than that rounding (its last term alone is 2e-6 of the coordinates).
        for (std::size_t axis = 0; axis < 3; ++axis) {
            w.lo[axis] -= reach;
            w.hi[axis] += reach;
        }
        cache_.segments.push_back(w);
    }
    cache_.reference = Vec3::Normalize(ScaleUp(ReferenceNormal()));
    return cache_;
}

template <class V> bool ConstraintSegments<V>::PtIsInsideThisDCL(Vec3 P1) const {
    Cached();
    SegmentCache& cache = cache_;
    const std::array<std::uint32_t, 3> bits{std::bit_cast<std::uint32_t>(P1.x),
                                            std::bit_cast<std::uint32_t>(P1.y),
                                            std::bit_cast<std::uint32_t>(P1.z)};
    const std::uint32_t mixed = (bits[0] * 0x9e3779b1u) ^ (bits[1] * 0x85ebca77u) ^ (bits[2] * 0xc2b2ae3du);
    typename SegmentCache::Inside& slot = cache.answers[(mixed >> 26) & 63u];
    if (slot.known && slot.point == bits) {
        return slot.inside;
    }
    const bool inside = WorkOutInside(cache, P1);
    slot = {bits, true, inside};
    return inside;
}

template <class V> bool ConstraintSegments<V>::WorkOutInside(const SegmentCache& cache, Vec3 P1) {
    const std::array<double, 3> p{P1.x, P1.y, P1.z};
    for (const CachedSegment& segment : cache.segments) {
        // All six sides at once: most segments are far, and on any side.
        const int outside = static_cast<int>(p[0] > segment.hi[0]) | static_cast<int>(p[0] < segment.lo[0]) |
                            static_cast<int>(p[1] > segment.hi[1]) | static_cast<int>(p[1] < segment.lo[1]) |
                            static_cast<int>(p[2] > segment.hi[2]) | static_cast<int>(p[2] < segment.lo[2]);
        if (outside != 0) {
            continue;
        }
        const Vec3 closest = V::Math::ClosestPointAlongLine(P1, segment.SPt, segment.EPt);
        if (Vec3::Distance(P1, closest) < 1e-5f) {
            return true;
        }
    }
    if (const std::optional<bool> decided = BoundedWinding(cache, P1)) {
        return *decided;
    }
    return WholeTurn(std::fabs(ExactWinding(cache, P1)));
}

template <class V> double ConstraintSegments<V>::ExactWinding(const SegmentCache& cache, Vec3 P1) {
    // The angle of each segment seen from P1, as FindAngle measures it; the distance to a start
    // that is the previous segment's end is the one already measured to that end.
    double sum = 0.0;
    float toPreviousEnd = 0.0f;
    for (const CachedSegment& segment : cache.segments) {
        const float toStart = segment.startIsPreviousEnd ? toPreviousEnd : Vec3::Distance(P1, segment.SPt);
        const float toEnd = Vec3::Distance(P1, segment.EPt);
        toPreviousEnd = toEnd;
        const float seen = std::acos(AngleRules::SnappedCosineOfSides(toStart, toEnd, segment.length, 1e-4f));
        // A zero angle adds nothing whichever its sign (the sum never becomes -0).
        if (seen == 0.0f) {
            continue;
        }
        // GetNormal(P1, SPt, EPt), and VectSameDir against the reference at tolerance 0.001.
        const Vec3 normal = ScaleUp(Vec3::Cross(segment.SPt - P1, segment.EPt - P1));
        if (UnitSameDirection<typename V::Math>::Holds(cache.reference, normal, 0.001f)) {
            sum += seen;
        } else {
            sum -= seen;
        }
    }
    return sum;
}

template <class V> bool ConstraintSegments<V>::WholeTurn(double Magnitude) {
    const auto magnitude = static_cast<float>(Magnitude);
    if (magnitude < 0.03f) {
        return false;
    }
    const float turns = magnitude / 6.2831855f;
    const float whole = std::round(turns);
    // A sum that rounds to zero turns winds round nothing: inside needs at least one whole turn.
    return std::fabs(turns - whole) < 0.01f && whole >= 1.0f;
}

template <class V>
std::optional<bool> ConstraintSegments<V>::BoundedWinding(const SegmentCache& cache, Vec3 P1) {
    // The exact sum's terms, each with the same cosine and the same sign, but with the arc cosine
    // taken within ArcCosine::Error of the float one. Any term whose sign is not certain, or whose
    // cosine has no arc cosine, leaves the decision to the exact sum.
    const typename SureSameDirection<typename V::Math>::Against reference(cache.reference);
    // The segments go in blocks, each in three passes: the distances, the cosines, then signs and
    // angles. A term's steps wait on each other (a root, a division, a root again), but the terms
    // do not, and short passes let the processor work on many terms at once.
    constexpr std::size_t Block = 16;
    std::array<float, Block> toStart{};
    std::array<float, Block> toEnd{};
    std::array<float, Block> cosines{};
    const std::vector<CachedSegment>& segments = cache.segments;
    double sum = 0.0;
    float toPreviousEnd = 0.0f;
    int terms = 0;
    for (std::size_t first = 0; first < segments.size(); first += Block) {
        const std::size_t count = std::min(Block, segments.size() - first);
        const CachedSegment* block = segments.data() + first;
        for (std::size_t k = 0; k < count; ++k) {
            toEnd[k] = Vec3::Distance(P1, block[k].EPt);
        }
        for (std::size_t k = 0; k < count; ++k) {
            toStart[k] = block[k].startIsPreviousEnd ? toPreviousEnd : Vec3::Distance(P1, block[k].SPt);
            toPreviousEnd = toEnd[k];
        }
        for (std::size_t k = 0; k < count; ++k) {
            cosines[k] = AngleRules::SnappedCosineOfSides(toStart[k], toEnd[k], block[k].length, 1e-4f);
        }
        for (std::size_t k = 0; k < count; ++k) {
            const float cosine = cosines[k];
            // The float arc cosine of 1 is exactly 0: the exact sum skips such a term.
            if (cosine == 1.0f) {
                continue;
            }
            if (!(cosine >= -1.0f && cosine <= 1.0f)) {
                return std::nullopt;
            }
            // The exact sum's normal, GetNormal(P1, SPt, EPt).
            const Vec3 normal = Vec3::Cross(block[k].SPt - P1, block[k].EPt - P1);
            int sign = reference.SignOf(normal);
            if (sign == 0) {
                const std::optional<bool> same = reference.Of(normal);
                if (!same) {
                    return std::nullopt;
                }
                sign = *same ? 1 : -1;
            }
            sum += static_cast<double>(sign) * ArcCosine::Near(cosine);
            ++terms;
        }
    }
    // Each term is within the arc cosine's error of the exact sum's, and the two double sums round
    // differently by far less than 1e-9.
    const double slack = terms * ArcCosine::Error + 1e-9;
    // The exact sum's magnitude lies within the slack of this one's. Inside is a set of intervals of
    // the magnitude, each about 0.126 wide round a whole number of turns, the nearest two more than
    // 6 apart: a range narrower than 0.1 on which both ends agree holds no change of the answer.
    if (!(slack < 0.05)) {
        return std::nullopt;
    }
    const double magnitude = std::fabs(sum);
    const bool low = WholeTurn(std::max(0.0, magnitude - slack));
    if (low != WholeTurn(magnitude + slack)) {
        return std::nullopt;
    }
    return low;
}

template class ConstraintSegments<KernelVariant1>;
template class ConstraintSegments<KernelVariant2>;
template class ConstraintSegments<KernelVariant3>;

} // namespace tw

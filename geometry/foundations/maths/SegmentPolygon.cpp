/*
 * Intersects a segment with a planar polygon, in most forms by first asking MeetPlane whether the
 * segment passes through the plane or runs parallel to it. A piercing segment gives one plane
 * point, which a point-in-polygon test accepts or rejects; a parallel one goes to EdgeScan, whose
 * crossings are reduced to the nearest one or to a list. The edge-only form starts at EdgeScan
 * directly, and the diagonal check walks several loops stored back to back. The methods are static
 * and keep no state between calls, so results travel only through return values and reference
 * arguments.
 */
#include "geometry/foundations/maths/SegmentPolygon.h"

#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"
#include "geometry/foundations/maths/GeometryLibrary.h"
#include "geometry/foundations/maths/SegmentProximity.h"

#include <cmath>
#include <stdexcept>

namespace tw {

namespace {
constexpr double ParallelLimit = 1e-6;
// Two clearances serve EdgeScan: this wide one when a single nearest crossing or the Ver3 list is
// wanted, the finer SamePlaceClearance for the edge-only form, which also merges points with it.
constexpr float EndClearance = 0.01f;
constexpr float SamePlaceClearance = 1e-4f;
constexpr float AtEnd = 0.001f;
} // namespace

// Solves (P1 + s (P2 - P1) - A) . N = 0 for s, with A the first corner of a triangle taken from
// the loop. With P1 two units above the plane and P2 two below, and N of length 1, d is -4, the
// numerator is -2 and s is 0.5.
template <class V>
typename SegmentPolygon<V>::PlaneHit SegmentPolygon<V>::MeetPlane(Vec3 P1, Vec3 P2,
                                                                  std::span<const Vec3> loop) {
    using Lib = GeometryLibrary<V>;
    const auto t = Lib::ExtractAnArbitraryTrisFromEdge(loop);
    const Vec3 n = Lib::GetNormal(t[0], t[1], t[2]);
    const float d = Vec3::Dot(P2 - P1, n);
    PlaneHit hit;
    // N is not normalised, so d grows with the segment's length and the triangle's size, and the
    // limit is no fixed angle: a drop of 0.001 against a normal of length 0.0005 gives 5e-7 and
    // counts as parallel. The test also keeps the division below away from zero.
    if (std::fabs(static_cast<double>(d)) < ParallelLimit) {
        // Parallel says nothing about the distance from the plane; whether such a segment touches
        // the loop is left to the edge tests. The point stays unset, so callers must check this
        // flag first.
        hit.parallel = true;
        return hit;
    }
    const float s = Vec3::Dot(t[0] - P1, n) / d;
    // The point is set even when s lies outside 0 to 1, because callers report it with a false
    // result too. Both ends of the segment count as reaching.
    hit.point = P1 + (P2 - P1) * s;
    hit.reaches = !(s > 1.0f) && !(s < 0.0f);
    return hit;
}

template <class V>
std::vector<typename SegmentPolygon<V>::Crossing>
SegmentPolygon<V>::EdgeScan(Vec3 P1, Vec3 P2, std::span<const Vec3> loop, bool IgnoreLineEndPts,
                            float clearance) {
    std::vector<Crossing> crossings;
    const std::size_t n = loop.size();
    for (std::size_t k = 0; k < n; ++k) {
        Vec3 x;
        // The modulo joins the last vertex to the first, so the closing edge is tested too. A
        // segment through a vertex can meet both neighbouring edges and give the same place twice.
        if (!GeometryLibrary<V>::LineLineCheckSamePlane(P1, P2, loop[k], loop[(k + 1) % n], x)) {
            continue;
        }
        const bool skipped =
            IgnoreLineEndPts && (Vec3::Distance(x, P1) < clearance || Vec3::Distance(x, P2) < clearance);
        // Crossings near an end are flagged and not dropped, since NearestCrossing may still have
        // to report one as its last crossing.
        crossings.push_back({x, skipped});
    }
    return crossings;
}

template <class V>
bool SegmentPolygon<V>::NearestCrossing(Vec3 P1, Vec3 P2, std::span<const Vec3> loop, bool IgnoreLineEndPts,
                                        Vec3& IntPt) {
    float best = 1e19f;
    bool found = false;
    Vec3 last;
    for (const Crossing& c : EdgeScan(P1, P2, loop, IgnoreLineEndPts, EndClearance)) {
        last = c.point;
        // The strict comparison keeps the earlier edge's crossing when two are equally near.
        if (!c.skipped && Vec3::Distance(c.point, P1) < best) {
            best = Vec3::Distance(c.point, P1);
            IntPt = c.point;
            found = true;
        }
    }
    if (!found) {
        IntPt = last;
    }
    return found;
}

template <class V>
bool SegmentPolygon<V>::LineSegmentPolygonInt(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                              std::span<const Vec3> SPts, std::span<const Vec3> EPts,
                                              Vec3& IntPt, bool IgnoreLineEndPts) {
    IntPt = Vec3::Zero();
    const PlaneHit hit = MeetPlane(P1, P2, PolyV3Arr);
    if (hit.parallel) {
        // IgnoreLineEndPts matters only on this parallel path; a plane point at an end of the
        // segment is judged like any other.
        return NearestCrossing(P1, P2, PolyV3Arr, IgnoreLineEndPts, IntPt);
    }
    IntPt = hit.point;
    if (!hit.reaches) {
        return false;
    }
    Vec3 closest;
    int closestNo = -1;
    float distance = 0.0f;
    return GeometryLibrary<V>::PtIsInsidePolygonSamePlane(SPts, EPts, IntPt, closest, closestNo, distance);
}

template <class V>
bool SegmentPolygon<V>::LineSegmentPolygonIntVer2(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                                  Vec3& IntPt, bool& IsAlongLine, bool IgnoreLineEndPts) {
    IntPt = Vec3::Zero();
    IsAlongLine = false;
    const PlaneHit hit = MeetPlane(P1, P2, PolyV3Arr);
    if (hit.parallel) {
        const bool found = NearestCrossing(P1, P2, PolyV3Arr, IgnoreLineEndPts, IntPt);
        // Crossings found in the plane lie on edges by construction, so the flag simply follows
        // the result here.
        IsAlongLine = found;
        return found;
    }
    IntPt = hit.point;
    if (!hit.reaches) {
        return false;
    }
    Vec3 closest;
    int closestNo = -1;
    float distance = 0.0f;
    return GeometryLibrary<V>::PtIsInsidePolygonSamePlaneVer2(PolyV3Arr, IntPt, closest, closestNo, distance,
                                                              IsAlongLine);
}

template <class V>
bool SegmentPolygon<V>::LineSegmentPolygonIntVer3(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                                  Vec3 NormalOfPolygon, std::vector<Vec3>& IntPt,
                                                  bool& IsAlongLine,
                                                  PassDataForLineSegmentPolygonIntVer3& PDL,
                                                  bool IgnoreLineEndPts) {
    using Lib = GeometryLibrary<V>;
    PDL = {};
    IsAlongLine = false;
    const PlaneHit hit = MeetPlane(P1, P2, PolyV3Arr);
    Vec3 closest;
    int closestNo = -1;
    float distance = 0.0f;
    if (!hit.parallel) {
        PDL.LineIsParallelToPlane = false;
        IntPt = {hit.point};
        bool result = false;
        if (hit.reaches) {
            result = Lib::PtIsInsidePolygonSamePlaneVer2(PolyV3Arr, hit.point, closest, closestNo, distance,
                                                         IsAlongLine);
            PDL.IntIsAlongPlaneLine = IsAlongLine;
        }
        // Measured on the plane point whether or not the segment reaches it: a plane point 0.0005
        // short of P1 sets this flag although the result is false.
        PDL.IntIsAtLineSPt = Vec3::Distance(hit.point, P1) < AtEnd;
        PDL.IntIsAtLineEPt = Vec3::Distance(hit.point, P2) < AtEnd;
        return result;
    }
    PDL.LineIsParallelToPlane = true;
    std::vector<Vec3> list;
    // The list is not capped: a loop of many vertices may add more than 30 points.
    auto append = [&list](Vec3 p) {
        list.push_back(p);
    };
    float best = 1e19f;
    bool found = false;
    // Only crossings ever nearer to P1 are kept; callers of the test benches rely on this list.
    for (const Crossing& c : EdgeScan(P1, P2, PolyV3Arr, IgnoreLineEndPts, EndClearance)) {
        // With crossings at distances 5, 2 and 3 from P1 in edge order, 5 and 2 are listed and 3
        // is dropped, so the list depends on the vertex at which the loop starts.
        if (!c.skipped && Vec3::Distance(c.point, P1) < best) {
            append(c.point);
            best = Vec3::Distance(c.point, P1);
            found = true;
            PDL.IntIsAlongPlaneLine = true;
            IsAlongLine = true;
        }
    }
    // Keeps an end of the segment from being listed again when a crossing, or the other end,
    // already stands within 0.001 of it.
    auto farFromList = [&list](Vec3 p) {
        for (Vec3 q : list) {
            if (Vec3::Distance(p, q) < AtEnd) {
                return false;
            }
        }
        return true;
    };
    int startV1 = -1;
    int startV2 = -1;
    const bool startInside = Lib::PtIsInsidePolygonSamePlaneVer3(PolyV3Arr, P1, closest, closestNo, distance,
                                                                 IsAlongLine, startV1, startV2);
    // An end strictly inside needs no ray test. One on the boundary counts only if the direction
    // towards the other end enters the loop, so a segment that merely touches the loop and leads
    // away does not add it.
    const bool startEnters =
        !IsAlongLine || RayIsInsidePolySamePlanePtAlongLine(P1, Vec3::Normalize(P2 - P1), PolyV3Arr,
                                                            NormalOfPolygon, startV1);
    if (startInside && startEnters && farFromList(P1)) {
        append(P1);
    }
    // IsAlongLine is passed as the output again, so startEnters has to be settled before this
    // call.
    const bool endInside =
        Lib::PtIsInsidePolygonSamePlaneVer2(PolyV3Arr, P2, closest, closestNo, distance, IsAlongLine);
    const bool endEnters =
        !IsAlongLine || RayIsInsidePolySamePlanePtAlongLine(P2, Vec3::Normalize(P1 - P2), PolyV3Arr,
                                                            NormalOfPolygon, startV1);
    if (endInside && endEnters && farFromList(P2)) {
        append(P2);
    }
    IntPt = list;
    return found;
}

template <class V>
bool SegmentPolygon<V>::RayIsInsidePolySamePlanePtAlongLine(Vec3 RayLoc, Vec3 RayDir,
                                                            std::span<const Vec3> V3s, Vec3 PolygonNormal,
                                                            int StartAtInt) {
    using Lib = GeometryLibrary<V>;
    const int n = static_cast<int>(V3s.size());
    if (n == 0) {
        return false;
    }
    // StartAtInt only chooses where the search begins, as the scan wraps round all n edges. A
    // negative index starts at 0, and with n = 4 an index of 5 starts at 1.
    const int s = StartAtInt < 0 ? 0 : StartAtInt % n;
    int edge = -1;
    for (int step = 0; step < n; ++step) {
        const int k = (s + step) % n;
        if (Lib::PointLineCheck3dV2(RayLoc, V3s[k], V3s[(k + 1) % n], V::OnEdgeTolerance)) {
            edge = k;
            break;
        }
    }
    if (edge < 0) {
        return false;
    }
    const Vec3 start = V3s[edge];
    const Vec3 end = V3s[(edge + 1) % n];
    // An edge along (1,0,0) and a ray along (0,1,0) give the cross product (0,0,1); that passes
    // for a PolygonNormal of (0,0,-1) and fails for (0,0,1). The answer thus depends on the loop's
    // winding relative to the normal handed in.
    auto leavesInward = [&](Vec3 from, Vec3 to) {
        return !Lib::VectWithinSameDir(Vec3::Cross(Vec3::Normalize(to - from), RayDir), PolygonNormal);
    };
    if (!leavesInward(start, end)) {
        return false;
    }
    // Near a vertex the ray could pass one edge and still leave across its neighbour, so the
    // adjoining edge is tested as well: the previous one at the start, the next one at the end.
    // For edge 0 of a four-vertex loop the previous edge runs from vertex 3 to vertex 0.
    if (Vec3::Distance(start, RayLoc) < AtEnd) {
        return leavesInward(V3s[(edge + n - 1) % n], start);
    }
    if (Vec3::Distance(end, RayLoc) < AtEnd) {
        return leavesInward(end, V3s[(edge + 2) % n]);
    }
    return true;
}

template <class V>
bool SegmentPolygon<V>::LineSegmentPolygonIntSamePlaneEdgeOnly(Vec3 P1, Vec3 P2,
                                                               std::span<const Vec3> PolyV3Arr,
                                                               Vec3 /*NormalOfPolygon*/,
                                                               std::vector<Vec3>& IntPt,
                                                               bool IgnoreLineEndPts) {
    // Each edge adds at most one point, so the chain holds no more than the loop's vertex count
    // and stays below this capacity. The chain's ids index store, which is why both have the same
    // size.
    const std::int64_t capacity = 2 * static_cast<std::int64_t>(PolyV3Arr.size()) + 4;
    std::vector<Vec3> store(static_cast<std::size_t>(capacity));
    SimpleLinkedArrayLisst chain(capacity);
    bool found = false;
    for (const Crossing& c : EdgeScan(P1, P2, PolyV3Arr, IgnoreLineEndPts, SamePlaceClearance)) {
        if (c.skipped) {
            continue;
        }
        found = true;
        const Vec3 x = c.point;
        bool placed = false;
        // Insertion sort by distance from P1: crossings at 3, 1 and 2 end up as 1, 2, 3. The
        // same-place test comes before the distance test, or a corner met through two edges would
        // be inserted twice when the second hit is a rounding step nearer.
        for (std::int64_t id = chain.FirstEntry, k = 0; k < chain.NoOfItems; ++k, id = chain.Child[id]) {
            if (Vec3::Distance(x, store[id]) < SamePlaceClearance) {
                placed = true;
                break;
            }
            if (Vec3::Distance(x, P1) < Vec3::Distance(store[id], P1)) {
                store[chain.InsertBefore(id)] = x;
                placed = true;
                break;
            }
        }
        if (!placed) {
            store[chain.AddNewItem()] = x;
        }
    }
    IntPt.clear();
    for (std::int64_t id = chain.FirstEntry, k = 0; k < chain.NoOfItems; ++k, id = chain.Child[id]) {
        IntPt.push_back(store[id]);
    }
    return found;
}

template <class V>
bool SegmentPolygon<V>::LineSCrossedPolyExcludeEndPts(Vec3 SV, Vec3 EV, std::span<const Vec3> PolyVs,
                                                      std::span<const int> SubGroupStarts,
                                                      int NoOfSubGroups) {
    using Lib = GeometryLibrary<V>;
    // The count is compared with the span's size before SubGroupStarts[0] is read. Beyond that the
    // walk relies on starts in ascending order that lie within PolyVs.
    if (NoOfSubGroups < 1 || static_cast<std::size_t>(NoOfSubGroups) > SubGroupStarts.size() ||
        SubGroupStarts[0] != 0) {
        throw std::out_of_range("loops must start at 0 and be listed in SubGroupStarts");
    }
    const int length = static_cast<int>(PolyVs.size());
    int loop = 0;
    for (int k = 0; k < length; ++k) {
        // A while loop, not a single step, so that empty loops, whose start equals the next one's,
        // are passed over.
        while (loop + 1 < NoOfSubGroups && k >= SubGroupStarts[loop + 1]) {
            ++loop;
        }
        // With starts 0 and 4 and seven vertices, vertex 3 closes back to vertex 0 and vertex 6 to
        // vertex 4; without this, an edge would be invented between the outer loop and a hole.
        const bool lastOfLoop =
            k == length - 1 || (loop + 1 < NoOfSubGroups && k + 1 == SubGroupStarts[loop + 1]);
        const Vec3 a = PolyVs[k];
        const Vec3 b = lastOfLoop ? PolyVs[SubGroupStarts[loop]] : PolyVs[k + 1];
        Vec3 x;
        if (!SegmentsNeverCross(SV, EV, a, b) &&
            Lib::LineLineCheckSamePlaneExcludeEndPtEndPtConn(SV, EV, a, b, x)) {
            return true;
        }
        // The terms are pure; the cheap distances run first.
        if (static_cast<double>(Vec3::Distance(a, SV)) < 0.001 &&
            static_cast<double>(Vec3::Distance(a, EV)) < 0.001 &&
            Lib::PointLineCheck3dV2(a, SV, EV, V::OnEdgeTolerance)) {
            return true;
        }
    }
    return false;
}

// The template bodies live in this source file, so a further variant needs its own instantiation
// here to link.
template class SegmentPolygon<FirstVariant>;
template class SegmentPolygon<ThirdVariant>;

} // namespace tw

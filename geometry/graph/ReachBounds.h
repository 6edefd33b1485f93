#pragma once

// Exact, conservative rejections for the graph's hottest tests. Each says "this test cannot pass"
// only where the kernel's own test provably returns false for every input it could be given, so
// skipping the test never changes a result; anything unclear (not-a-number, huge coordinates,
// degenerate shapes) falls through to the real test. World units; the bounds are worked in double,
// and every comparison is written so that not-a-number never rejects.

#include "engine/core/Vec3.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

// The box of a segment, for the on-segment test (PointLineCheck3dV2). That test measures the point
// against its clear-of-the-ends distances, against the line (only while the point's foot is on the
// segment) and against bisection midpoints, and all of those lie in the segment's box: a float
// midpoint of two floats lies between them. A point more than twice the tolerance outside the box
// along one axis is farther than the tolerance from all of them, even after the float roundings of
// the distances, so the test returns false.
// Whether Pt lies farther than reach beyond the box lo..hi along some axis. The six comparisons
// are combined without jumps: which side a point lies beyond follows no pattern.
inline bool BeyondBox(Vec3 Pt, const std::array<double, 3>& lo, const std::array<double, 3>& hi,
                      double reach) {
    const double x = Pt.x;
    const double y = Pt.y;
    const double z = Pt.z;
    const int beyond = static_cast<int>(x - hi[0] > reach) | static_cast<int>(lo[0] - x > reach) |
                       static_cast<int>(y - hi[1] > reach) | static_cast<int>(lo[1] - y > reach) |
                       static_cast<int>(z - hi[2] > reach) | static_cast<int>(lo[2] - z > reach);
    return beyond != 0;
}

struct SegmentReach {
    std::array<double, 3> lo{};
    std::array<double, 3> hi{};
    double reach = 0.0;

    // False for a segment with a coordinate beyond LargestCoordinate or not finite, where the
    // double-precision line distance of the test is no longer far finer than the tolerance.
    bool usable = false;

    static constexpr double LargestCoordinate = 1e6;

    SegmentReach(Vec3 SPt, Vec3 EPt, double Tolerance)
        : lo{std::min(SPt.x, EPt.x), std::min(SPt.y, EPt.y), std::min(SPt.z, EPt.z)},
          hi{std::max(SPt.x, EPt.x), std::max(SPt.y, EPt.y), std::max(SPt.z, EPt.z)}, reach(2.0 * Tolerance) {
        const auto small = [](double v) {
            return std::fabs(v) < LargestCoordinate;
        };
        usable = Tolerance > 0.0 && small(lo[0]) && small(hi[0]) && small(lo[1]) && small(hi[1]) &&
                 small(lo[2]) && small(hi[2]);
    }

    // SegmentReach(SPt, EPt, Tolerance).Excludes(Pt) without the record, for a segment tested once.
    static bool Excludes(Vec3 SPt, Vec3 EPt, double Tolerance, Vec3 Pt) {
        const double reach = 2.0 * Tolerance;
        bool usable = Tolerance > 0.0;
        bool beyond = false;
        const auto axis = [&](float s, float e, float p) {
            const double lo = std::min(s, e);
            const double hi = std::max(s, e);
            const double v = p;
            usable = usable & (std::fabs(lo) < LargestCoordinate) & (std::fabs(hi) < LargestCoordinate);
            beyond = beyond | (v - hi > reach) | (lo - v > reach);
        };
        axis(SPt.x, EPt.x, Pt.x);
        axis(SPt.y, EPt.y, Pt.y);
        axis(SPt.z, EPt.z, Pt.z);
        return usable & beyond;
    }

    // True when the on-segment test cannot hold for Pt. The differences are rounded once, and
    // rounding is monotonic, so a rounded difference above the reach means a true one above it.
    bool Excludes(Vec3 Pt) const {
        return (static_cast<int>(usable) & static_cast<int>(BeyondBox(Pt, lo, hi, reach))) != 0;
    }
};

// A triangle, for the point-in-triangle test of the same plane (a boundary band of 1e-5, then a
// winding sum of the three corner angles that must come within 0.02 of a full turn). A side of
// length L is seen under more than 2.05 radians only from points within L / (2 tan 1.025), about
// 0.304 L, of it. A point farther than Spindle L plus a margin from every side is therefore not
// within 1e-5 of a side (each side's closest point lies within 1e-4 of the side), and sees each side
// under at most 2.05 radians; its float angles are off by under 0.01 each (the margin keeps the
// distances far above the coordinates' float resolution), so they sum to under 6.2, short of the
// full turn's band whatever their signs, and the test returns false.
//
// A point close to a side can still be excluded when it lies outside the triangle: seen from a
// point of the plane outside it, the three sides' angles sum to twice the largest, and a side of
// length L is seen under at most pi - 2 atan(2 r / L) from a point r or more away from it. A point
// outside, nearly in the plane (within 1e-3 of its clearance), and clear of every side by Clearance
// L plus a margin sees angles summing to at most 2 pi - 4 atan(2 Clearance) = 2 pi - 0.16, off by
// under 0.015 from its height over the plane and by under 2e-3 per angle from the float distances,
// the cosine's snap and the arc cosine; short of the band of 0.02 round the full turn, so the test
// returns false. The margin keeps the point farther than 1e-5 from each side's closest point, which
// lies within 1e-4 (and a few units in the last place of the corners) of the side.
struct TriangleReach {
    static constexpr double Spindle = 0.31;
    static constexpr double Clearance = 0.02;

    std::array<double, 3> lo{};
    std::array<double, 3> hi{};
    // Each side: its start, its vector, and the distance within which it must be tested.
    std::array<std::array<double, 3>, 3> start{};
    std::array<std::array<double, 3>, 3> along{};
    std::array<double, 3> length2{};
    std::array<double, 3> radius{};
    double boxReach = 0.0;
    // False for a triangle with a coordinate that is not finite: no rejection is attempted.
    bool usable = false;
    // The outside rule: the normal Cross(B - A, C - A), and each side's clearance, squared.
    std::array<double, 3> normal{};
    double normal2 = 0.0;
    std::array<double, 3> clearance2{};
    double nearestClearance = 0.0;

    explicit TriangleReach(const std::array<Vec3, 3>& T) {
        double largest = 0.0;
        bool finite = true;
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = T[0][axis];
            hi[axis] = T[0][axis];
            for (const Vec3& corner : T) {
                const double c = corner[axis];
                finite = finite && std::isfinite(c);
                lo[axis] = std::min(lo[axis], c);
                hi[axis] = std::max(hi[axis], c);
                largest = std::max(largest, std::fabs(c));
            }
        }
        const double margin = 0.01 + 1e-3 * largest;
        double longest = 0.0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 a = T[i];
            const Vec3 b = T[(i + 1) % 3];
            length2[i] = 0.0;
            for (int axis = 0; axis < 3; ++axis) {
                start[i][axis] = a[axis];
                along[i][axis] = static_cast<double>(b[axis]) - static_cast<double>(a[axis]);
                length2[i] += along[i][axis] * along[i][axis];
            }
            const double length = std::sqrt(length2[i]);
            radius[i] = Spindle * length + margin;
            longest = std::max(longest, length);
            const double clear = Clearance * length + 3e-4 + 1e-6 * largest;
            clearance2[i] = clear * clear;
            nearestClearance = i == 0 ? clear : std::min(nearestClearance, clear);
        }
        boxReach = Spindle * longest + margin;
        usable = finite;
        // Float differences and their products are exact in double.
        normal = {along[0][1] * along[1][2] - along[0][2] * along[1][1],
                  along[0][2] * along[1][0] - along[0][0] * along[1][2],
                  along[0][0] * along[1][1] - along[0][1] * along[1][0]};
        normal2 = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
    }

    // True when Pt lies so far outside the triangle's box that Excludes would hold for it, found
    // without making the reach: the box's extents summed bound every side's length from above (with
    // room for the rounding of the side lengths), so the reach used here is never below boxReach.
    static bool FarOutside(const std::array<Vec3, 3>& T, Vec3 Pt) {
        std::array<double, 3> low{};
        std::array<double, 3> high{};
        double largest = 0.0;
        double extents = 0.0;
        bool finite = true;
        for (int axis = 0; axis < 3; ++axis) {
            const double a = T[0][axis];
            const double b = T[1][axis];
            const double c = T[2][axis];
            finite = finite && std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
            low[axis] = std::min({a, b, c});
            high[axis] = std::max({a, b, c});
            largest = std::max({largest, std::fabs(low[axis]), std::fabs(high[axis])});
            extents += high[axis] - low[axis];
        }
        // A corner that is not finite: nothing is rejected, as in Excludes.
        if (!finite) {
            return false;
        }
        const double reach = Spindle * extents * 1.001 + 0.01 + 1e-3 * largest;
        return BeyondBox(Pt, low, high, reach);
    }

    // True when the point-in-triangle test cannot hold for Pt.
    bool Excludes(Vec3 Pt) const {
        if (!usable) {
            return false;
        }
        if (BeyondBox(Pt, lo, hi, boxReach)) {
            return true;
        }
        const std::array<double, 3> p{Pt.x, Pt.y, Pt.z};
        // Each side's clearance is below its spindle's radius, so a point within one is within
        // the other: neither rule excludes it.
        bool beyondSpindles = true;
        bool outside = false;
        for (std::size_t i = 0; i < 3; ++i) {
            std::array<double, 3> rel{};
            double dot = 0.0;
            for (int axis = 0; axis < 3; ++axis) {
                rel[axis] = p[axis] - start[i][axis];
                dot += rel[axis] * along[i][axis];
            }
            const double t = length2[i] > 0.0 ? std::clamp(dot / length2[i], 0.0, 1.0) : 0.0;
            double gap2 = 0.0;
            for (int axis = 0; axis < 3; ++axis) {
                const double g = rel[axis] - t * along[i][axis];
                gap2 += g * g;
            }
            // Not-a-number (a point that is not finite) keeps the test.
            if (!(gap2 > clearance2[i])) {
                return false;
            }
            beyondSpindles = beyondSpindles && gap2 > radius[i] * radius[i];
            // The outside rule: which side of side i the point lies on, against the third corner
            // (positive); it counts only when clear of the rounding.
            const std::array<double, 3>& a = along[i];
            const double side = (a[1] * rel[2] - a[2] * rel[1]) * normal[0] +
                                (a[2] * rel[0] - a[0] * rel[2]) * normal[1] +
                                (a[0] * rel[1] - a[1] * rel[0]) * normal[2];
            const double size2 = length2[i] * (rel[0] * rel[0] + rel[1] * rel[1] + rel[2] * rel[2]) * normal2;
            outside = outside || (side < 0.0 && side * side > 1e-18 * size2);
        }
        if (beyondSpindles) {
            return true;
        }
        // The outside rule's height over the plane, through the first corner.
        const std::array<double, 3> rel{p[0] - start[0][0], p[1] - start[0][1], p[2] - start[0][2]};
        const double height = rel[0] * normal[0] + rel[1] * normal[1] + rel[2] * normal[2];
        const double flat = 1e-3 * nearestClearance;
        return outside && normal2 > 0.0 && height * height < flat * flat * normal2;
    }
};

// The arc cosine of a float cosine in [-1, 1], in double, within ArcCosine::Error of the float
// arc cosine (std::acos of the float) that the winding sums take: the root of 1 - |c| times a
// polynomial of degree 7 (a classic fit, within 2e-8 of the arc cosine on [0, 1]), mirrored for a
// negative cosine. It has no branch, so the many terms of a winding sum do not wait on guessed
// jumps. Compared with the float arc cosine for every float in [-1, 1], it was never more than
// 2.3e-7 off; the bound leaves room for a float arc cosine one unit in the last place off from
// this machine's.
struct ArcCosine {
    static constexpr double Error = 1e-6;

    static double Near(float Cosine) {
        const double x = std::fabs(static_cast<double>(Cosine));
        const double x2 = x * x;
        const double x4 = x2 * x2;
        // The powers summed in pairs, so that few products wait on each other.
        const double p = ((1.5707963050 + x * -0.2145988016) + x2 * (0.0889789874 + x * -0.0501743046)) +
                         x4 * ((0.0308918810 + x * -0.0170881256) + x2 * (0.0066700901 + x * -0.0012624911));
        // 1 - x is exact in double for a float x in [0, 1]; the angle of 1 is exactly 0.
        const double r = std::sqrt(1.0 - x) * p;
        // pi / 2 - (pi / 2 - r) for a positive cosine, pi / 2 + (pi / 2 - r) for a negative one.
        constexpr double Quarter = 1.5707963267948966;
        return Quarter - std::copysign(Quarter - r, static_cast<double>(Cosine));
    }
};

} // namespace tw

/*
 * Checks the line, segment, plane and triangle-line routines of three sibling classes, aliased
 * First, Second and Third, which share many method names but differ in tolerances and edge
 * handling. Most cases are small inputs worked by hand that also pin what an out parameter holds
 * after a failed call. Two seeded random sweeps compare the library with plain references defined
 * here, PlainPointLineCheck and TrueFoot. Inside a test, out variables such as x, onA and closest
 * are reused, so an expectation on one of them refers to the call just before it and the
 * statements cannot be reordered freely.
 */
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace tw {
namespace {

using First = MiscFunctions;
using Second = MiscFunction2s;
using Third = M3iscFunctions;

TEST(Segments, ProjectionsDistancesAndTheOnSegmentTest) {
    float along = 1.0f;
    // The two points that define the ray coincide, so there is no direction to project on. The
    // answer is that point, and along is overwritten from 1 to 0.
    EXPECT_EQ(First::ClosestPointAlongRay({5, 5, 5}, {1, 1, 1}, {1, 1, 1}, along), (Vec3{1, 1, 1}));
    EXPECT_EQ(along, 0.0f);
    // The position along the ray is signed and not clamped: (-2, 1, 0) projects two units behind
    // the start, giving -2.
    First::ClosestPointAlongRay({-2, 1, 0}, {0, 0, 0}, {1, 0, 0}, along);
    EXPECT_EQ(along, -2.0f);
    // Clamping to the segment has a small slack. A projection 0.00005 before the start is kept as
    // it is, while 0.001 before the start or past the end snaps to that end.
    EXPECT_EQ(First::ClosestPointAlongLine({-0.00005f, 1, 0}, {0, 0, 0}, {1, 0, 0}), (Vec3{-0.00005f, 0, 0}));
    EXPECT_EQ(First::ClosestPointAlongLine({-0.001f, 1, 0}, {0, 0, 0}, {1, 0, 0}), (Vec3{0, 0, 0}));
    EXPECT_EQ(First::ClosestPointAlongLine({1.001f, 1, 0}, {0, 0, 0}, {1, 0, 0}), (Vec3{1, 0, 0}));
    // The point is behind the start, yet the answer is the perpendicular distance 5 to the endless
    // line, not the distance sqrt(125) to the start.
    EXPECT_EQ(First::PointToRayDistance({-10, 5, 0}, {0, 0, 0}, {1, 0, 0}), 5.0f);

    EXPECT_NEAR(First::PtLineDist({0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {}, 0.001), 1.0, 1e-6);
    // Past an end the search stops within the tolerance of that end, so the result may exceed the
    // true distance 2 by less than 0.001. With tolerance 0, as in the last call of this group, it
    // is 2 itself.
    const double beyond = First::PtLineDist({3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {}, 0.001);
    EXPECT_GT(beyond, 2.0);
    EXPECT_LT(beyond, 2.001);
    EXPECT_EQ(First::PtLineDist({3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {}, 0.0), 2.0);

    // Both ends count as on the segment unless the last argument asks to ignore them. Then a point
    // nearer an end than the tolerance is refused as well: 0.000005 is under 1e-5.
    EXPECT_TRUE(First::PointLineCheck3dV2({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.001));
    EXPECT_TRUE(First::PointLineCheck3dV2({10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.001));
    EXPECT_FALSE(Third::PointLineCheck3dV2({10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 1e-5, true));
    EXPECT_FALSE(Third::PointLineCheck3dV2({0.000005f, 0, 0}, {0, 0, 0}, {10, 0, 0}, 1e-5, true));
    EXPECT_TRUE(Third::PointLineCheck3dV2({5, 0, 0}, {0, 0, 0}, {10, 0, 0}, 1e-5, true));
    EXPECT_TRUE(First::PointLineCheck3dV2({5, 0.05f, 0}, {0, 0, 0}, {10, 0, 0}, 0.1));
    // The tolerance also extends the segment lengthwise, but only by its own size: 10.2 is 0.2
    // past the end, more than the allowed 0.1.
    EXPECT_FALSE(First::PointLineCheck3dV2({10.2f, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.1));
    // A segment of zero length acts as a point, so 0.0005 away is a hit at tolerance 0.001.
    EXPECT_TRUE(First::PointLineCheck3dV2({0.0005f, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0.001));

    EXPECT_FALSE(First::PointPointCheckXY({0, 0, 0}, {0.05f, 0.05f, 0.2f}));
    // A distance equal to the tolerance is refused; the comparison is strict.
    EXPECT_FALSE(First::PointPointCheck3d({0, 0, 0}, {0.5f, 0, 0}, 0.5f));
    // The z values 7 and -3 must have no influence. This pins only that both calls agree, not what
    // the answer is.
    EXPECT_EQ(First::PointLineCheck2XY({0.5f, 0, 7}, {0, 0, 0}, {1, 0, -3}),
              First::PointLineCheck2XY({0.5f, 0, 0}, {0, 0, 0}, {1, 0, 0}));

    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(Second::QuadraticCurve({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), (Vec3{1, 1, 0}));
    Vec3 dir;
    EXPECT_EQ(Third::QuadCurvEstimatedDir({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 1.0f, dir, 0.01f),
              (Vec3{2, 0, 0}));
    // At t = 1 the curve's tangent is twice the end minus the control point, (2, -4, 0), which has
    // the direction (1, -2, 0). The routine only estimates it, so the angle is given some slack.
    EXPECT_NEAR(Vec3::Angle(dir, {1, -2, 0}), 0.0f, 0.1f);
    // The factor is not clamped to 1: 1.5 extrapolates to 3.
    EXPECT_EQ(Second::V3Lerp({0, 0, 0}, {2, 2, 2}, 1.5f), (Vec3{3, 3, 3}));
}

// The on-segment test in its plain form: the bisection first, then the end distances.
template <class Lib>
bool PlainPointLineCheck(Vec3 Pt, Vec3 SPt, Vec3 EPt, double Tolerance, bool IgnoreEndPts) {
    const auto toStart = static_cast<double>(Vec3::Magnitude(SPt - Pt));
    const auto toEnd = static_cast<double>(Vec3::Magnitude(EPt - Pt));
    // Points near an end are refused before the line distance is computed. On a segment of zero
    // length both distances are equal, so with this flag a point within Tolerance of it is refused
    // too.
    if (IgnoreEndPts && (toStart < Tolerance || toEnd < Tolerance)) {
        return false;
    }
    // All three conditions must hold: close to the line, and no farther from either end than the
    // length plus Tolerance. For a segment from 0 to 10 with Tolerance 0.1, the point at 10.2 is
    // farther than 10.1 from the start and fails.
    const auto length = static_cast<double>(Vec3::Magnitude(SPt - EPt));
    return Lib::PtLineDist(Pt, SPt, EPt, Vec3::Zero(), Tolerance) < Tolerance &&
           length + Tolerance > toStart && length + Tolerance > toEnd;
}

// Runs 40000 random cases around each of three centres, 120000 in all, since float spacing grows
// with the coordinates. The reference uses First's line distance even when Third is checked, so
// the sweep also holds the two classes to one answer.
TEST(Segments, OnSegmentTestAnswersAsItsPlainFormNearEveryScale) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> along(-0.05f, 1.05f);
    const std::array<double, 4> tolerances{0.001, 1e-5, 0.0001, 0.1};
    // Multiples of the tolerance, crowded around 1 where the answer flips: 0.9 is just inside, 1.1
    // just outside, and 1.0 sits on the strict limit.
    const std::array<float, 10> offsets{0.0f, 0.3f, 0.45f, 0.6f, 0.9f, 1.0f, 1.1f, 3.0f, 30.0f, 1000.0f};
    // Index 0 counts the false answers and index 1 the true ones.
    std::array<int, 2> answers{};
    for (const float centre : {0.0f, 30.0f, 100.0f}) {
        const Vec3 base{centre, -centre, 0.5f * centre};
        for (int i = 0; i < 40000; ++i) {
            // The inner bracket maps the draw to 0..1, so the exponent runs from -3 to 1 and size
            // from 0.001 to 10, spread evenly over the decades. A draw of 0 gives 0.1.
            const float size = std::pow(10.0f, -3.0f + 4.0f * (0.5f + 0.5f * unit(random)));
            // Braced initialisers are evaluated left to right, so x, y and z take their draws in
            // that order. Function arguments would not guarantee this.
            const Vec3 s = base + Vec3{unit(random), unit(random), unit(random)} * size;
            // Every fiftieth segment has zero length, which keeps the degenerate path in the
            // comparison.
            const Vec3 e = i % 50 == 0 ? s : s + Vec3{unit(random), unit(random), unit(random)} * size;
            const double tolerance = tolerances[static_cast<std::size_t>(i) % tolerances.size()];
            // Points on the line, at multiples of the tolerance off it, at its ends and anywhere near.
            const Vec3 off =
                Vec3::Normalize(Vec3::Cross(e - s + Vec3{0.3f, 0.1f, -0.2f}, {unit(random), 1, 0.5f}));
            // Dividing i by 4 first lets all four tolerances pass before the offset changes, so
            // the 40 pairs repeat every 40 steps. The fixed vector added to e - s above keeps the
            // cross product from vanishing when s equals e; off is then only roughly perpendicular
            // to the segment, and the distance from the line can be less than offset.
            const float offset =
                offsets[static_cast<std::size_t>(i / 4) % offsets.size()] * static_cast<float>(tolerance);
            Vec3 p = First::V3Lerp(s, e, along(random)) + off * offset;
            // Every seventh point is placed beside an end, the start for even i and the end for
            // odd i, since the end distances decide there.
            if (i % 7 == 0) {
                p = (i % 2 == 0 ? s : e) + off * offset;
            } else if (i % 11 == 0) {
                p = base + Vec3{unit(random), unit(random), unit(random)} * size;
            }
            const bool ignoreEnds = i % 3 == 0;
            const bool expected = PlainPointLineCheck<First>(p, s, e, tolerance, ignoreEnds);
            // A mismatch ends the test at once, and the streamed centre, index and tolerance
            // identify the failing case.
            ASSERT_EQ(First::PointLineCheck3dV2(p, s, e, tolerance, ignoreEnds), expected)
                << centre << " " << i << " " << tolerance;
            ASSERT_EQ(Third::PointLineCheck3dV2(p, s, e, tolerance, ignoreEnds), expected)
                << centre << " " << i;
            ++answers[expected ? 1 : 0];
        }
    }
    // Both answers are common, so the comparison covers each side of the test.
    EXPECT_GT(answers[0], 20000);
    EXPECT_GT(answers[1], 20000);
}

// The true foot of the perpendicular, in double precision.
Vec3 TrueFoot(Vec3 p, Vec3 a, Vec3 b) {
    // t is the dot product of p - a with the line's direction, divided by the squared length. It
    // is not clamped, so the foot may lie beyond either end, and a must differ from b or the
    // division is 0 by 0. For p = (1, 1, 0), a = 0 and b = (2, 0, 0), t = 2 / 4 and the foot is
    // (1, 0, 0).
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / (dx * dx + dy * dy + dz * dz);
    return {static_cast<float>(a.x + dx * t), static_cast<float>(a.y + dy * t),
            static_cast<float>(a.z + dz * t)};
}

TEST(Perpendiculars, FeetMatchTheAnalyticFootAtEverySize) {
    // A short segment far from the origin used to answer with the origin.
    EXPECT_NEAR(Vec3::Distance(First::PtLineClosestPt({5.05f, 0.05f, 0}, {5, 0, 0}, {5.1f, 0, 0}, 1e-6),
                               {5.05f, 0, 0}),
                0.0f, 1e-5f);
    // With both line points equal there is no direction, and that point itself is the answer.
    EXPECT_EQ(First::PtLineClosestPt({5.05f, 0.05f, 0}, {5, 0, 0}, {5, 0, 0}, 1e-6), (Vec3{5, 0, 0}));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (float size : {0.01f, 0.1f, 1.0f, 10.0f}) {
        for (int k = 0; k < 200; ++k) {
            // The base is some 20 units from the origin while the smallest size is 0.01, so a
            // fixed threshold or a computation on absolute coordinates would show up as a wrong
            // foot.
            const Vec3 base{20 + unit(random) * 5, 3 + unit(random) * 5, -7 + unit(random) * 5};
            const Vec3 a = base;
            const Vec3 b = base + Vec3{unit(random), unit(random), unit(random)} * size;
            const Vec3 p = base + Vec3{unit(random), unit(random), unit(random)} * size;
            const Vec3 expected = TrueFoot(p, a, b);
            const Vec3 foot = First::PtLineClosestPt(p, a, b, 1e-9);
            // The bound is 1e-4 up to size 1 and grows with the size above it, to 1e-3 at size 10.
            ASSERT_LT(Vec3::Distance(foot, expected), 1e-4f * std::max(size, 1.0f)) << size;
            Vec3 closest;
            Third::PtLineDistWithOutClosestPt(p, a, b, closest, 1e-9);
            ASSERT_LT(Vec3::Distance(closest, expected), 1e-4f * std::max(size, 1.0f));

            // The foot on the plane of a triangle of the same size.
            const Vec3 c = base + Vec3{unit(random), unit(random), unit(random)} * size;
            const Vec3 n = Vec3::Cross(b - a, c - a);
            // The length of n is twice the triangle's area. Slivers are skipped because their
            // normal is poorly determined; the line checks above have already run for this sample.
            if (Vec3::Magnitude(n) < 0.2f * size * size) {
                continue;
            }
            // p is generally off the triangle's plane already, so the height of q above it is not
            // simply size; it is measured again below.
            const Vec3 q = p + Vec3::Normalize(n) * size;
            const std::vector<Vec3> tri = {a, b, c};
            int closestNo = 0;
            float distance = 0;
            Vec3 perp;
            Third::ClosestPtOnTriangle(q, a, b, c, closestNo, distance, perp);
            const Vec3 un = Vec3::Normalize(n);
            const float offset = Vec3::Dot(q - a, un);
            // Taking the signed height along the unit normal away from q leaves its foot on the
            // plane, whichever side q is on. Both library routines must give this point, even
            // where it falls outside the triangle.
            const Vec3 planeFoot = q - un * offset;
            ASSERT_LT(Vec3::Distance(perp, planeFoot), 5e-5f * std::max(size, 1.0f)) << size;
            ASSERT_LT(Vec3::Distance(First::PerpPtOnEdge(q, tri), planeFoot), 5e-5f * std::max(size, 1.0f))
                << size;
        }
    }
}

TEST(Perpendiculars, SegmentsPolygonsAndTwoLines) {
    // Both points are 0.1 from their line with a tolerance of 0.5, yet the segment's length
    // changes the outcome: with length 2 the point itself comes back, with length 0.9 its foot
    // does.
    EXPECT_EQ(First::PtLineClosestPt({0.5f, 0.1f, 0}, {0, 0, 0}, {2, 0, 0}, 0.5), (Vec3{0.5f, 0.1f, 0}));
    EXPECT_EQ(First::PtLineClosestPt({0.5f, 0.1f, 0}, {0, 0, 0}, {0.9f, 0, 0}, 0.5), (Vec3{0.5f, 0, 0}));
    // The segment form clamps, so x = 3 ends at the end point 2. The projected distance further
    // down does not clamp and is signed: -1 before the start, 3 past the end.
    EXPECT_EQ(Third::PtLineSegmentClosestPt({3, 1, 0}, {0, 0, 0}, {2, 0, 0}, 1e-6), (Vec3{2, 0, 0}));
    EXPECT_EQ(Third::PtLineSegmentClosestPt({1, 1, 0}, {0, 0, 0}, {2, 0, 0}, 1e-6), (Vec3{1, 0, 0}));
    EXPECT_EQ(Third::PtLineProjDistFromSt({-1, 1, 0}, {0, 0, 0}, {2, 0, 0}, 0), -1.0f);
    EXPECT_EQ(Third::PtLineProjDistFromSt({3, 1, 0}, {0, 0, 0}, {2, 0, 0}, 0), 3.0f);

    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(First::PerpPtOnEdge({0.5f, 0.5f, 2}, square), (Vec3{0.5f, 0.5f, 0}));
    // Three vertices in a row span no plane, and the answer is the zero vector.
    EXPECT_EQ(First::PerpPtOnEdge({0.5f, 0.5f, 2}, std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
              Vec3::Zero());
    // Fewer than three vertices have no plane.
    for (const std::vector<Vec3>& few :
         {std::vector<Vec3>{{1, 2, 3}}, std::vector<Vec3>{{1, 2, 3}, {4, 0, 1}}}) {
        EXPECT_EQ(First::PerpPtOnEdge({0.5f, 0.5f, 2}, few), Vec3::Zero());
        EXPECT_EQ(Third::ExtractAnArbitraryTrisFromEdge(few)[0], Vec3::Zero());
    }
    float toPlane = 0;
    EXPECT_EQ(Second::ClosestPtOnEdge({3, 0.5f, 2}, square, toPlane), (Vec3{1, 0.5f, 0}));
    // The foot (3, 0.5, 0) is outside the square, so the nearest edge point is returned. The
    // distance reported is 2, not the straight distance sqrt(8) from the point to that edge point.
    EXPECT_EQ(toPlane, 2.0f);

    Vec3 onA;
    Vec3 onB;
    EXPECT_NEAR(First::RayRayDist({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, onA, onB), 1.0, 1e-6);
    EXPECT_EQ(onA, (Vec3{0, 0, 0}));
    EXPECT_EQ(onB, (Vec3{0, 0, 1}));
    // Between parallel lines every pair of opposite points is equally near; the one reported on
    // the first line is its start.
    EXPECT_NEAR(First::RayRayDist({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, onA, onB), 2.0, 1e-6);
    EXPECT_EQ(onA, (Vec3{0, 0, 0}));
    // Short lines far from the origin.
    EXPECT_NEAR(First::RayRayDist({50, 0, 0}, {50.1f, 0, 0}, {50.05f, -0.05f, 0.02f}, {50.05f, 0.05f, 0.02f},
                                  onA, onB),
                0.02, 1e-4);
    EXPECT_NEAR(onA.x, 50.05f, 1e-4f);
}

TEST(LineIntersections, CrossingsOfLinesAndSegments) {
    EXPECT_EQ(First::GetIntPtAtSamePlane({0, 0, 0}, {1, 0, 0}, {0.5f, -1, 0}, {0.5f, 1, 0}),
              (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(First::GetIntPtAtSamePlane({0, 0, 0}, {0, 0, 1}, {0, 1, 0.5f}, {0, -1, 0.5f}),
              (Vec3{0, 0, 0.5f}));
    // Parallel lines yield a point that is not finite rather than a flag, so a caller has to test
    // IsFinite before using it.
    EXPECT_FALSE(First::GetIntPtAtSamePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}).IsFinite());
    Vec3 x;
    EXPECT_FALSE(First::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, x));
    // Touching at a shared end counts as a crossing here, while the variant that excludes
    // end-to-end contact refuses it. That variant still accepts an end that meets the other
    // segment in its middle, as at (1, 0, 0) on a segment of length 2.
    EXPECT_TRUE(First::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, x));
    EXPECT_EQ(x, (Vec3{1, 0, 0}));
    EXPECT_FALSE(
        First::LineLineCheckSamePlaneExcludeEndPtEndPtConn({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, x));
    EXPECT_TRUE(
        First::LineLineCheckSamePlaneExcludeEndPtEndPtConn({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}, x));
    EXPECT_TRUE(
        First::LineLineCheckSamePlaneExcludeEndPtEndPtConn({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, x));
    // The lines cross at x = 2, beyond the first segment. The final argument accepts such a
    // crossing on the extended line.
    EXPECT_FALSE(Third::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, x));
    EXPECT_TRUE(Third::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, x, true));
    EXPECT_EQ(x, (Vec3{2, 0, 0}));
    // The third variant checks the first segment at 1e-5 and the second at 0.001.
    EXPECT_TRUE(First::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {1.0005f, -1, 0}, {1.0005f, 1, 0}, x));
    EXPECT_FALSE(Third::LineLineCheckSamePlane({0, 0, 0}, {1, 0, 0}, {1.0005f, -1, 0}, {1.0005f, 1, 0}, x));
    // Swapping the segments puts the 0.0005 overshoot under the wider of the two tolerances, so
    // the same pair now meets. Argument order matters.
    EXPECT_TRUE(Third::LineLineCheckSamePlane({1.0005f, -1, 0}, {1.0005f, 1, 0}, {0, 0, 0}, {1, 0, 0}, x));

    EXPECT_TRUE(First::LineLineCheckV2({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, x));
    EXPECT_EQ(x, (Vec3{1, 1, 0}));
    EXPECT_FALSE(First::LineLineCheckV2({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, x));
    // A miss resets x to zero, so the crossing found by the previous call does not survive.
    EXPECT_EQ(x, Vec3::Zero());
    // Segments on one line that touch end to end meet at the shared point, and their height 5 is
    // kept.
    EXPECT_TRUE(First::LineLineCheckV2({0, 0, 5}, {1, 0, 5}, {1, 0, 5}, {2, 0, 5}, x));
    EXPECT_EQ(x, (Vec3{1, 0, 5}));
    // Two vertical segments meet only on one vertical line.
    EXPECT_FALSE(First::LineLineCheckV2({0, 0, 0}, {0, 1, 0}, {3, 1, 0}, {3, 2, 0}, x));
    EXPECT_TRUE(First::LineLineCheckV2({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 2, 0}, x));
    EXPECT_EQ(x, (Vec3{0, 1, 0}));

    // The segment cuts the circle of radius 1 at x = -1 and x = 1. In this case and the vertical
    // one below, the crossing nearer the segment's second end is returned; for x = 0.5 that is y =
    // sqrt(1 - 0.25).
    EXPECT_EQ(First::LineArcCheck({0, 0, 0}, 1, {-2, 0, 0}, {2, 0, 0}, 0, {}, {}, 0, {9, 9, 9}, {}),
              (Vec3{1, 0, 0}));
    // The segment lies wholly inside the circle and never meets it, so the fallback point passed
    // in comes back.
    EXPECT_EQ(First::LineArcCheck({0, 0, 0}, 1, {-0.5f, 0, 0}, {0.5f, 0, 0}, 0, {}, {}, 0, {9, 9, 9}, {}),
              (Vec3{9, 9, 9}));
    EXPECT_EQ(First::LineArcCheck({0, 0, 0}, 1, {0.5f, -2, 0}, {0.5f, 2, 0}, 0, {}, {}, 0, {9, 9, 9}, {}),
              (Vec3{0.5f, std::sqrt(0.75f), 0}));

    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Vec3 v1;
    Vec3 v2;
    // The point is on the closing edge, which runs from the last vertex back to the first.
    EXPECT_TRUE(Second::FindEdgeLPtsCrossingPt(square, {0, 0.5f, 0}, v1, v2));
    EXPECT_EQ(v1, (Vec3{0, 1, 0}));
    EXPECT_EQ(v2, (Vec3{0, 0, 0}));
    // At a corner two edges qualify. The edge from vertex 0 to vertex 1 is reported, the first in
    // loop order.
    EXPECT_TRUE(Third::FindEdgeLPtsCrossingPt(square, {1, 0, 0}, v1, v2));
    EXPECT_EQ(v1, (Vec3{0, 0, 0}));
    EXPECT_TRUE(Second::FindEdgeLPtsCrossingPt(square, {0.5f, 0.0005f, 0}, v1, v2));
    // The point is 0.0005 off the edge, which Second tolerates and Third does not. The miss also
    // clears v1.
    EXPECT_FALSE(Third::FindEdgeLPtsCrossingPt(square, {0.5f, 0.0005f, 0}, v1, v2));
    EXPECT_EQ(v1, Vec3::Zero());
}

TEST(Planes, SegmentsPointsAndSectorsAgainstPlanes) {
    const PosDir ground({0, 0, 0}, {0, 1, 0});
    Vec3 x;
    EXPECT_TRUE(First::LineSegmentPlaneInt({0, 1, 0}, {0, -1, 0}, ground, x));
    EXPECT_EQ(x, Vec3::Zero());
    EXPECT_FALSE(First::LineSegmentPlaneInt({0, 2, 0}, {0, 1, 0}, ground, x));
    EXPECT_EQ(x, Vec3::Zero());
    EXPECT_TRUE(First::LineSegmentPlaneInt({0, 0, 0}, {0, 1, 0}, ground, x));
    // Parallel and off the plane: true with P1, which builders rely on.
    EXPECT_TRUE(First::LineSegmentPlaneInt({0, 1, 0}, {1, 1, 0}, ground, x));
    EXPECT_EQ(x, (Vec3{0, 1, 0}));
    // This variant turns the parallel case into a miss but still writes P1 to x, so x alone does
    // not tell a hit.
    EXPECT_FALSE(First::LineSegmentPlaneIntIgnoreParallelLines({0, 1, 0}, {1, 1, 0}, ground, x));
    EXPECT_EQ(x, (Vec3{0, 1, 0}));

    const PosDir long_({0, 0, 0}, {0, 2, 0});
    EXPECT_TRUE(Second::PointIsOnPlane({5, 0.00005f, 5}, long_, 0.0001f));
    // The signed distance here is negative and so below the tolerance; only its absolute value can
    // decide.
    EXPECT_FALSE(Second::PointIsOnPlane({0, -1, 0}, long_, 0.0001f));
    EXPECT_EQ(Third::ProjectV3OnPlane({1, 5, 1}, {0, -2, 0}, {0, 0, 0}, {0, 1, 0}), (Vec3{1, 0, 1}));
    // The projection follows the given direction, not the normal: from (0, 1, 0) along (1, -1, 0)
    // it lands on (1, 0, 0), not on the foot at the origin. A direction parallel to the plane
    // returns the point unchanged, as the next call shows.
    EXPECT_EQ(Third::ProjectV3OnPlane({0, 1, 0}, {1, -1, 0}, {0, 0, 0}, {0, 1, 0}), (Vec3{1, 0, 0}));
    EXPECT_EQ(Third::ProjectV3OnPlane({1, 5, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}), (Vec3{1, 5, 1}));
    EXPECT_TRUE(Third::LineisParallelToPlane({0, 1, 0}, {1, 1, 0}, ground));

    const PosDir x0({0, 0, 0}, {1, 0, 0});
    // The second plane is tried facing both ways, since the answer must not depend on which way
    // its normal points.
    for (const PosDir x2 : {PosDir({2, 0, 0}, {1, 0, 0}), PosDir({2, 0, 0}, {-1, 0, 0})}) {
        EXPECT_TRUE(Third::IsInBetweenPlanes({1, 0, 0}, x0, x2, 0.000001f));
        EXPECT_FALSE(Third::IsInBetweenPlanes({3, 0, 0}, x0, x2, 0.000001f));
        EXPECT_TRUE(Third::IsInBetweenPlanes({0, 0, 0}, x0, x2, 0.000001f));
        // On the plane itself a positive tolerance admits the point and zero does not; the
        // inclusive variant admits it even at zero.
        EXPECT_FALSE(Third::IsInBetweenPlanes({0, 0, 0}, x0, x2, 0.0f));
        EXPECT_TRUE(Third::IsInBetweenPlanesOnPlaneInclusive({0, 0, 0}, x0, x2, 0.0f));
    }

    EXPECT_EQ(Second::LineIsInFrontOfPlane({0, 0, 0}, {0, 1, 0}, {}, ground), 1);
    EXPECT_EQ(Second::LineIsInFrontOfPlane({0, 0, 0}, {0, -1, 0}, {}, ground), -1);
    // The line lies in the plane, so neither end decides the side. The third argument does, and
    // reversing it flips the sign.
    EXPECT_EQ(Second::LineIsInFrontOfPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, ground), 1);
    EXPECT_EQ(Second::LineIsInFrontOfPlane({0, 0, 0}, {1, 0, 0}, {0, 0, -1}, ground), -1);
    // The segment heads towards the plane but stays above it, so position outweighs direction.
    EXPECT_EQ(Second::LineIsInFrontOfPlane({0, 2, 0}, {0, 1, 0}, {}, ground), 1);

    const Vec3 norm{0, 0, 1};
    // The segments below cross z = 0 at their midpoints, for example (-1, -1, 0) for the first.
    // The expected answers fit the sector on the right of a path that arrives at the origin along
    // the first direction and leaves along the second. For quarter this is the 90 degrees with x
    // and y negative; for wide it is everything except x negative with y positive.
    const std::array<Vec3, 2> quarter = {Vec3{1, 0, 0}, Vec3{0, -1, 0}};
    EXPECT_TRUE(Second::LineCross2DirPlane({-1, -2, 1}, {-1, 0, -1}, quarter, norm));
    EXPECT_FALSE(Second::LineCross2DirPlane({1, -2, 1}, {1, 0, -1}, quarter, norm));
    // A segment running exactly against Norm is decided by its crossing.
    EXPECT_TRUE(Second::LineCross2DirPlane({-0.5f, -0.5f, 1}, {-0.5f, -0.5f, -1}, quarter, norm));
    EXPECT_FALSE(Third::LineCross2DirPlane({0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, quarter, norm));
    // A crossing at the corner of the sector counts as inside.
    EXPECT_TRUE(Second::LineCross2DirPlane({0, 0, 1}, {0, 0, -1}, quarter, norm));
    const std::array<Vec3, 2> wide = {Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    EXPECT_TRUE(Second::LineCross2DirPlane({1, 0, 1}, {1, 2, -1}, wide, norm));
    EXPECT_TRUE(Second::LineCross2DirPlane({-1, -2, 1}, {-1, 0, -1}, wide, norm));
    EXPECT_FALSE(Second::LineCross2DirPlane({-1, 0, 1}, {-1, 2, -1}, wide, norm));

    const PosDir a({0, 0, 0}, {0, 1, 0});
    // The sign tells whether the normals agree and the size tells the relation: 1 for one and the
    // same plane, 2 for parallel planes apart, 0 for planes that are not parallel. Normals of
    // length 2 and 1 still compare as equal.
    EXPECT_EQ(Third::PlanePlaneCompare(a, PosDir({5, 0, 5}, {0, 2, 0}), 0.0001f), 1);
    EXPECT_EQ(Third::PlanePlaneCompare(a, PosDir({5, 0, 5}, {0, -1, 0}), 0.0001f), -1);
    EXPECT_EQ(Third::PlanePlaneCompare(PosDir({5, 1, 5}, {0, 1, 0}), a, 0.0001f), 2);
    EXPECT_EQ(Third::PlanePlaneCompare(PosDir({5, 1, 5}, {0, -1, 0}), a, 0.0001f), -2);
    EXPECT_EQ(Third::PlanePlaneCompare(a, PosDir({5, 0, 5}, {1, 0, 0}), 0.0001f), 0);
}

TEST(TriangleLines, LinesMeetTrianglePlanes) {
    const std::vector<Vec3> t = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The segment stops a full unit above the triangle's plane; the result is where its extended
    // line meets the plane.
    EXPECT_EQ(First::TrianglePlaneIntersection(t, {0.2f, 1, 0.2f}, {0.2f, 2, 0.2f}, false),
              (Vec3{0.2f, 0, 0.2f}));
    // A line lying in the plane is cut by the edges instead. At z = 0.25 it meets the edge x = 0
    // and then the slanted edge x + z = 1 at x = 0.75. The first is returned, unless the last
    // argument is true and the segment starts on it, as in the next call.
    EXPECT_EQ(First::TrianglePlaneIntersection(t, {-1, 0, 0.25f}, {2, 0, 0.25f}, false), (Vec3{0, 0, 0.25f}));
    EXPECT_EQ(First::TrianglePlaneIntersection(t, {0, 0, 0.25f}, {2, 0, 0.25f}, true),
              (Vec3{0.75f, 0, 0.25f}));
    EXPECT_EQ(First::TrianglePlaneIntersection(t, {-1, 0, 5}, {2, 0, 5}, false), Vec3::Zero());
    Vec3 x;
    EXPECT_TRUE(
        First::TrianglePlaneIntersectionBoolNoParallel(t, {0.2f, 1, 0.2f}, {0.2f, 2, 0.2f}, x, false));
    EXPECT_FALSE(First::TrianglePlaneIntersectionBoolNoParallel(t, {0, 1, 0}, {1, 1, 0}, x, false));
    EXPECT_EQ(x, Vec3::Zero());
    EXPECT_TRUE(First::LineSegmentTriangleCheck3d(t, {0.2f, 1, 0.2f}, {0.2f, -1, 0.2f}, x, 0.0001f, false));
    EXPECT_FALSE(First::LineSegmentTriangleCheck3d(t, {2, 1, 2}, {2, -1, 2}, x, 0.0001f, false));
    // After a miss x still holds the plane point outside the triangle, so only the return value
    // tells whether it was hit.
    EXPECT_EQ(x, (Vec3{2, 0, 2}));
    EXPECT_FALSE(First::LineSegmentTriangleCheck3d(t, {0.2f, 2, 0.2f}, {0.2f, 1, 0.2f}, x, 0.0001f, false));
    EXPECT_TRUE(Third::LineSegmentTriangleCheck3d(t, {0.5f, 1, 0}, {0.5f, -1, 0}, x, 0.0001f, true));

    EXPECT_NEAR(Second::DirClosestAngToDirRange({1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0f, 1e-6f);
    // The result is in radians: (1, -1, 0) is 45 degrees from the nearer limit (1, 0, 0). A
    // direction between the limits gives 0.
    EXPECT_NEAR(Second::DirClosestAngToDirRange({1, -1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.7853982f,
                1e-4f);
    // The direction is midway between the limits but raised 45 degrees out of their plane. It is
    // 60 degrees from either limit, so the nearest direction of the range is (1, 1, 0) between
    // them.
    EXPECT_NEAR(Third::DirClosestAngToDirRange({1, 1, 1.4142135f}, {1, 0, 0}, {0, 1, 0}, {}), 0.7853982f,
                1e-4f);
}

} // namespace
} // namespace tw

/*
 * Checks point-in-polygon and point-in-triangle tests, segments against polygons, and the
 * transforms and outline offsets of the three classes. An L-shaped outline is the main subject:
 * InPlainL and OnPlainLBoundary give its answers by plain comparisons, and the routines must match
 * them for every start vertex, both windings and added straight vertices. Later tests fix the out
 * values, tolerance bands, holes, empty input and the exceptions for arrays that are too short.
 * Many lambdas and calls write to shared out variables, so an expectation reads the result of the
 * latest call.
 */
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tw {
namespace {

using First = MiscFunctions;
using Second = MiscFunction2s;
using Third = M3iscFunctions;

const std::vector<Vec3> LOutline = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
const std::vector<Vec3> Square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

bool InPlainL(Vec3 p) {
    auto in = [&](float x0, float x1, float y0, float y1) {
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    };
    // The L is the union of two closed rectangles, so boundary points count as inside. (1.5, 1.5)
    // is in neither and is outside.
    return in(0, 2, 0, 1) || in(0, 1, 0, 2);
}

bool OnPlainLBoundary(Vec3 p) {
    for (std::size_t k = 0; k < LOutline.size(); ++k) {
        const Vec3 a = LOutline[k];
        const Vec3 b = LOutline[(k + 1) % LOutline.size()];
        // The edges are parallel to the axes, so a point on one shares its fixed coordinate and
        // lies within its range, ends included. Plain equality is enough because the grid reaches
        // 0, 1 and 2 without rounding.
        const bool onX = a.x == b.x && p.x == a.x && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
        const bool onY = a.y == b.y && p.y == a.y && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x);
        if (onX || onY) {
            return true;
        }
    }
    return false;
}

// Every start vertex, both windings, and a straight vertex added in the middle of each edge.
std::vector<std::vector<Vec3>> LOutlineForms() {
    std::vector<std::vector<Vec3>> forms;
    std::vector<std::vector<Vec3>> bases = {LOutline, First::ReverseV3ArrOrder(LOutline)};
    for (std::size_t e = 0; e < LOutline.size(); ++e) {
        std::vector<Vec3> withStraight = LOutline;
        const Vec3 mid = (LOutline[e] + LOutline[(e + 1) % LOutline.size()]) * 0.5f;
        // For the last edge the midpoint goes in at the end of the list, between the last vertex
        // and the first.
        withStraight.insert(withStraight.begin() + static_cast<std::ptrdiff_t>(e) + 1, mid);
        bases.push_back(withStraight);
        bases.push_back(First::ReverseV3ArrOrder(withStraight));
    }
    // Two bases of six vertices and twelve of seven, each rotated to every start, give 12 + 84 =
    // 96 forms.
    for (const auto& base : bases) {
        for (std::size_t start = 0; start < base.size(); ++start) {
            std::vector<Vec3> rotated = base;
            std::rotate(rotated.begin(), rotated.begin() + static_cast<std::ptrdiff_t>(start), rotated.end());
            forms.push_back(rotated);
        }
    }
    return forms;
}

std::vector<Vec3> LGrid() {
    std::vector<Vec3> points;
    // Covers -0.3 to 2.3 in steps of 0.1, so there are points outside on every side as well as on
    // the edges and corners.
    for (int i = -3; i <= 23; ++i) {
        for (int j = -3; j <= 23; ++j) {
            points.push_back({static_cast<float>(i) / 10.0f, static_cast<float>(j) / 10.0f, 0});
        }
    }
    // Interior points in line with the edge (2,1)-(1,1), where a cosine can round past 1.
    for (int i = 1; i < 100; ++i) {
        points.push_back({static_cast<float>(i) / 100.0f, 1, 0});
    }
    return points;
}

// A failed ASSERT leaves only this function, so the run for the other class still takes place.
template <class Lib> void ExpectEveryRoutineAgreesWithTheLAnswer() {
    const std::vector<Vec3> grid = LGrid();
    for (const std::vector<Vec3>& loop : LOutlineForms()) {
        // The end of each edge is the start of the next, and the last edge closes on the first
        // vertex.
        std::vector<Vec3> ends(loop.begin() + 1, loop.end());
        ends.push_back(loop.front());
        for (Vec3 p : grid) {
            const bool expected = InPlainL(p);
            Vec3 closest;
            int closestNo = 0;
            float distance = 0;
            bool along = false;
            int v1 = 0;
            int v2 = 0;
            ASSERT_EQ(Lib::PtIsInsidePolygonSamePlane(loop, ends, p, closest, closestNo, distance), expected)
                << p.x << " " << p.y << " from " << loop[0].x << " " << loop[0].y << " of " << loop.size();
            ASSERT_EQ(Lib::PtIsInsidePolygonSamePlaneVer2(loop, p, closest, closestNo, distance, along),
                      expected)
                << p.x << " " << p.y << " from " << loop[0].x << " " << loop[0].y << " of " << loop.size();
            ASSERT_EQ(along, OnPlainLBoundary(p)) << p.x << " " << p.y;
            ASSERT_EQ(
                Lib::PtIsInsidePolygonSamePlaneVer3(loop, p, closest, closestNo, distance, along, v1, v2),
                expected)
                << p.x << " " << p.y;
            // A segment of zero length stands in for the point. Boundary points are left out
            // because there the answer of this routine depends on the segment's direction relative
            // to the edge.
            if (!OnPlainLBoundary(p)) {
                ASSERT_EQ(Lib::LineSegInsidePolySamePlane(loop, p, p, true), expected) << p.x << " " << p.y;
            }
        }
    }
}

TEST(PointInPolygon, EveryRoutineAgreesWithThePlainLAnswer) {
    ExpectEveryRoutineAgreesWithTheLAnswer<First>();
    ExpectEveryRoutineAgreesWithTheLAnswer<Third>();
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    bool along = true;
    // The point is inside the L but in line with the edge from (2, 1) to (1, 1). It must count as
    // inside, and along, set to true beforehand, must be cleared.
    EXPECT_TRUE(
        First::PtIsInsidePolygonSamePlaneVer2(LOutline, {0.8f, 1, 0}, closest, closestNo, distance, along));
    EXPECT_FALSE(along);
}

TEST(PointInPolygon, ThreeStraightFirstVerticesStillGiveTheLoopsNormal) {
    // Just outside an edge the unsigned angles add up to nearly a full turn, so a zero normal
    // (which signs every angle alike) would call the point inside.
    const std::vector<Vec3> straightStart = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    bool along = false;
    int v1 = 0;
    int v2 = 0;
    for (Vec3 p : {Vec3{0.5f, -0.001f, 0}, Vec3{0.25f, 1.001f, 0}}) {
        EXPECT_FALSE(
            First::PtIsInsidePolygonSamePlaneVer2(straightStart, p, closest, closestNo, distance, along));
        EXPECT_FALSE(Second::PtIsInsidePolygonSamePlaneVer3(straightStart, p, closest, closestNo, distance,
                                                            along, v1, v2));
        EXPECT_FALSE(Third::LineSegInsidePolySamePlane(straightStart, p, p, true));
    }
    // The mirror case, 0.001 inside the same edge, guards against a routine that refuses
    // everything near it.
    EXPECT_TRUE(First::PtIsInsidePolygonSamePlaneVer2(straightStart, {0.5f, 0.001f, 0}, closest, closestNo,
                                                      distance, along));

    // An L of long edges turned in its plane, with a straight vertex 1: rounding leaves its first
    // triple a hair off straight, which must not be taken for its corner.
    for (int k = 0; k < 100; ++k) {
        const float a = 0.0137f * static_cast<float>(k);
        const float c = std::cos(a);
        const float s = std::sin(a);
        auto at = [&](float x, float y) {
            // Turns (x, y) by a, scales by 20, shifts it and lays it in the plane y = 0.5. Local y
            // maps to -z, so the counter-clockwise outline has the normal +y, which is checked
            // below.
            return Vec3{20 * (x * c - y * s) + 5.3f, 0.5f, -20 * (x * s + y * c)};
        };
        const std::vector<Vec3> big = {
            at(0, 0), (at(0, 0) + at(2, 0)) * 0.5f, at(2, 0), at(2, 1), at(1, 1), at(1, 2), at(0, 2)};
        // The corner triple must start at vertex 1, because vertices 0, 1 and 2 are straight apart
        // from rounding.
        EXPECT_EQ(First::ExtractAnArbitraryTrisFromEdge(big)[0], big[1]) << a;
        EXPECT_GT(Vec3::Normalize(First::GetNormalOfPolygon(big)).y, 0.999f) << a;
        const struct {
            Vec3 p;
            bool inside;
        } probes[] = {{at(0.5f, 0.5f), true},
                      {at(1.5f, 0.5f), true},
                      {at(1.5f, 1.5f), false},
                      {at(0.5f, -0.01f), false},
                      {at(2.5f, 0.5f), false}};
        for (const auto& probe : probes) {
            EXPECT_EQ(
                First::PtIsInsidePolygonSamePlaneVer2(big, probe.p, closest, closestNo, distance, along),
                probe.inside)
                << a;
        }
    }
}

TEST(PointInPolygon, ReportsTheBoundaryEdgeAndTheNearestBoundaryPoint) {
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    bool along = false;
    int v1 = 0;
    int v2 = 0;
    auto test = [&](std::vector<Vec3> loop, Vec3 p) {
        return Second::PtIsInsidePolygonSamePlaneVer3(loop, p, closest, closestNo, distance, along, v1, v2);
    };
    EXPECT_TRUE(test(Square, {0.5f, 0.5f, 0}));
    EXPECT_EQ(closest, (Vec3{0.5f, 0.5f, 0}));
    // For a point inside, the closest point is the point itself, and -1 stands for no vertex and
    // no edge.
    EXPECT_EQ(closestNo, -1);
    EXPECT_FALSE(along);
    EXPECT_EQ(v1, -1);
    EXPECT_TRUE(test(Square, {0.5f, 0, 0}));
    EXPECT_TRUE(along);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 1);
    EXPECT_TRUE(test(Square, {0, 0.5f, 0}));
    // The left side is the closing edge, so its indices are 3 and 0. The corner (0, 0, 0) belongs
    // to two edges and reports this one too.
    EXPECT_EQ(v1, 3);
    EXPECT_EQ(v2, 0);
    EXPECT_TRUE(test(Square, {0, 0, 0}));
    EXPECT_EQ(v1, 3);
    for (const auto& loop : {Square, First::ReverseV3ArrOrder(Square)}) {
        EXPECT_FALSE(test(loop, {2, 0.5f, 0}));
        EXPECT_EQ(closest, (Vec3{1, 0.5f, 0}));
        EXPECT_EQ(distance, 1.0f);
        EXPECT_FALSE(test(loop, {2, 2, 0}));
        // Beyond a corner the nearest boundary point is the corner, at distance sqrt(2) from (2,
        // 2), for either winding.
        EXPECT_EQ(closest, (Vec3{1, 1, 0}));
        EXPECT_FLOAT_EQ(distance, std::sqrt(2.0f));
    }

    // A hole wound against the outer loop is outside; wound with it, inside.
    std::vector<Vec3> starts = Square;
    std::vector<Vec3> ends = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const std::vector<Vec3> hole = {
        {0.25f, 0.25f, 0}, {0.25f, 0.75f, 0}, {0.75f, 0.75f, 0}, {0.75f, 0.25f, 0}};
    // The starts and ends arrays describe loose edges, which lets one call take several loops:
    // indices 0 to 3 are the outer square and 4 to 7 the hole.
    for (std::size_t k = 0; k < hole.size(); ++k) {
        starts.push_back(hole[k]);
        ends.push_back(hole[(k + 1) % hole.size()]);
    }
    EXPECT_TRUE(
        First::PtIsInsidePolygonSamePlane(starts, ends, {0.1f, 0.1f, 0}, closest, closestNo, distance));
    EXPECT_TRUE(
        First::PtIsInsidePolygonSamePlane(starts, ends, {0.25f, 0.5f, 0}, closest, closestNo, distance));
    EXPECT_FALSE(
        First::PtIsInsidePolygonSamePlane(starts, ends, {0.5f, 0.5f, 0}, closest, closestNo, distance));
    // The centre is 0.25 from all four sides of the hole; the point on the first side is reported.
    EXPECT_EQ(distance, 0.25f);
    EXPECT_EQ(closest, (Vec3{0.25f, 0.5f, 0}));
    // The swap reverses every edge and with it the hole. The copies and the rotation then put the
    // outer square's edges back as they were, so in the end only the hole has changed its winding.
    std::swap(starts, ends);
    std::copy(ends.begin(), ends.begin() + 4, starts.begin());
    std::copy(Square.begin(), Square.end(), ends.begin());
    std::rotate(ends.begin(), ends.begin() + 1, ends.begin() + 4);
    std::copy(Square.begin(), Square.end(), starts.begin());
    EXPECT_TRUE(
        First::PtIsInsidePolygonSamePlane(starts, ends, {0.5f, 0.5f, 0}, closest, closestNo, distance));
    EXPECT_FALSE(First::PtIsInsidePolygonSamePlane({}, {}, {0.5f, 0.5f, 0}, closest, closestNo, distance));
    // With no edges at all, distance is left at the large value 1e9.
    EXPECT_EQ(distance, 1e9f);

    // A segment lying on an edge counts as inside only when its direction suits the last argument:
    // with the loop for true, against it for false. Off the boundary the argument makes no
    // difference.
    EXPECT_TRUE(Third::LineSegInsidePolySamePlane(Square, {0, 0, 0}, {1, 0, 0}, true));
    EXPECT_FALSE(Third::LineSegInsidePolySamePlane(Square, {0, 0, 0}, {1, 0, 0}, false));
    EXPECT_FALSE(Third::LineSegInsidePolySamePlane(Square, {1, 0, 0}, {0, 0, 0}, true));
    EXPECT_TRUE(Third::LineSegInsidePolySamePlane(Square, {1, 0, 0}, {0, 0, 0}, false));
    EXPECT_TRUE(Third::LineSegInsidePolySamePlane(Square, {0.25f, 0.25f, 0}, {0.75f, 0.75f, 0}, true));
    EXPECT_TRUE(Third::LineSegInsidePolySamePlane(Square, {0.25f, 0.25f, 0}, {0.75f, 0.75f, 0}, false));
}

TEST(PointInPolygon, ASumJustAboveTheFloorIsWindingNumberZero) {
    // Near the extension of an edge of a small square, that edge's normal about the point is
    // shorter than 1e-5 and counts against the loop: the sum is twice the edge's tiny angle.
    const std::vector<Vec3> small = {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0, 0.1f, 0}};
    // About this point the bottom edge's normal has the length 0.1 * 4.8e-5 = 4.8e-6, under the
    // 1e-5 limit. The nearest side is x = 0.1, hence the distance 0.02.
    const Vec3 p{0.12f, 4.8e-5f, 0};
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    bool along = false;
    EXPECT_FALSE(First::PtIsInsidePolygonSamePlaneVer2(small, p, closest, closestNo, distance, along));
    EXPECT_NEAR(distance, 0.02f, 1e-4f);
    EXPECT_FALSE(First::LineSegInsidePolySamePlane(small, p, p, true));
    EXPECT_FALSE(Third::PtIsInsidePolygonSamePlaneVer2(small, p, closest, closestNo, distance, along));
}

TEST(PointInPolygon, PolygonWithHoles) {
    const std::vector<Vec3> loops = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                     {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
    // The loops share one vertex array: the outer square starts at index 0 and the hole, wound the
    // other way, at index 4.
    const std::vector<int> starts = {0, 4};
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    bool along = false;
    auto test = [&](Vec3 p) {
        return Third::PtIsInsidePolygonSamePlaneEdgeSS(loops, starts, 2, {0, 0, 1}, p, closest, closestNo,
                                                       distance, along);
    };
    EXPECT_TRUE(test({0.5f, 0.5f, 0}));
    EXPECT_FALSE(along);
    EXPECT_FALSE(test({2, 2, 0}));
    EXPECT_EQ(distance, 1.0f);
    // A point on the hole's rim belongs to the polygon and sets along.
    EXPECT_TRUE(test({1, 2, 0}));
    EXPECT_TRUE(along);
    EXPECT_FALSE(test({5, 2, 0}));
    EXPECT_EQ(closest, (Vec3{4, 2, 0}));
    // The closing edge of each loop runs back to that loop's own first vertex.
    EXPECT_TRUE(test({0, 2, 0}));
    EXPECT_TRUE(test({2, 1, 0}));
    EXPECT_FALSE(Third::PtIsInsidePolygonSamePlaneEdgeSS({}, std::vector<int>{0}, 1, {0, 0, 1}, {0, 0, 0},
                                                         closest, closestNo, distance, along));
    // Without vertices this routine reports -1 and a zero closest point, unlike the edge-list
    // form, which leaves 1e9.
    EXPECT_EQ(distance, -1.0f);
    EXPECT_EQ(closest, Vec3::Zero());
    // The record form, on the real polygon-with-holes record, is tested with the solids.
}

TEST(PointInTriangle, WindingAndBoundaryBands) {
    const std::vector<Vec3> t = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Vec3> reversed = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    Vec3 closest;
    int closestNo = 0;
    float distance = 0;
    for (const auto& tri : {t, reversed}) {
        EXPECT_TRUE(First::PtIsInsideTriangleSamePlane(tri, {0.25f, 0.25f, 0}, closest, closestNo, distance));
        EXPECT_EQ(closest, (Vec3{0.25f, 0.25f, 0}));
        EXPECT_EQ(closestNo, -1);
        EXPECT_EQ(distance, 0.0f);
        EXPECT_TRUE(First::PtIsInsideTriangleSamePlane(tri, {0.5f, 0, 0}, closest, closestNo, distance));
        EXPECT_TRUE(Third::PtIsInsideTriangleSamePlane(tri, {0, 0, 0}, closest, closestNo, distance));
        // This variant refuses a band of the given width along the edges but still reports the
        // nearest point and distance 0. A point 0.005 from the edge is inside for the plain test
        // and refused here with width 0.01.
        EXPECT_FALSE(First::PtIsInsideTriangleSamePlaneExcludeLineEdges(tri, {0.5f, 0, 0}, closest, closestNo,
                                                                        distance, 0.01f));
        EXPECT_EQ(closest, (Vec3{0.5f, 0, 0}));
        EXPECT_EQ(distance, 0.0f);
        EXPECT_TRUE(First::PtIsInsideTriangleSamePlane(tri, {0.5f, 0.005f, 0}, closest, closestNo, distance));
        EXPECT_FALSE(First::PtIsInsideTriangleSamePlaneExcludeLineEdges(tri, {0.5f, 0.005f, 0}, closest,
                                                                        closestNo, distance, 0.01f));
        EXPECT_FALSE(Third::PtIsInsideTriangleSamePlane(tri, {2, 2, 0}, closest, closestNo, distance));
        EXPECT_EQ(closest, (Vec3{0.5f, 0.5f, 0}));
        // The nearest point of the slanted edge is its middle, (0.5, 0.5), which is 1.5 away from
        // (2, 2) in both x and y.
        EXPECT_FLOAT_EQ(distance, 1.5f * std::sqrt(2.0f));
    }
    // Interior points in line with an edge stay inside.
    const std::vector<Vec3> big = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    for (int i = 1; i < 200; ++i) {
        const Vec3 p{0.25f, static_cast<float>(i) / 100.0f, 0};
        // At x = 0.25 the slanted edge x + y = 2 lies at y = 1.75, which i = 175 hits without
        // rounding and which must count as inside.
        EXPECT_EQ(First::PtIsInsideTriangleSamePlane(big, p, closest, closestNo, distance), p.y <= 1.75f)
            << p.y;
    }

    Vec3 perp;
    EXPECT_EQ(First::ClosestPtOnTriangle({0.25f, 0.25f, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, closestNo,
                                         distance, perp),
              (Vec3{0.25f, 0.25f, 0}));
    EXPECT_EQ(perp, (Vec3{0.25f, 0.25f, 0}));
    EXPECT_EQ(distance, 3.0f);
    EXPECT_EQ(
        First::ClosestPtOnTriangle({2, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, closestNo, distance, perp),
        (Vec3{0.5f, 0.5f, 0}));
    EXPECT_EQ(perp, (Vec3{2, 2, 0}));
    // perp is the foot on the plane, while distance runs to the nearest triangle point: 1.5 and
    // 1.5 across and 3 up give sqrt(2.25 + 2.25 + 9).
    EXPECT_FLOAT_EQ(distance, std::sqrt(13.5f));
    EXPECT_EQ(closestNo, -1);

    EXPECT_TRUE(First::PtTriangleLinesCheck({0.5f, 0.0005f, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Second::PtTriangleLinesCheck({0.5f, 0.0005f, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // Third has a narrower band than the other two and refuses a point 0.0005 off the edge.
    EXPECT_FALSE(Third::PtTriangleLinesCheck({0.5f, 0.0005f, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Third::PtTriangleLinesCheck({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));

    EXPECT_TRUE(First::TrisOverlap(t, t));
    EXPECT_FALSE(First::TrisOverlap(t, std::vector<Vec3>{{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}));
    // Triangles that share only an edge do not overlap.
    EXPECT_FALSE(Third::TrisOverlap(t, std::vector<Vec3>{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));

    auto corner = [](std::vector<Vec3> loop) {
        return First::ExtractAnArbitraryTrisFromEdge(loop);
    };
    EXPECT_EQ(corner({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}})[0], (Vec3{1, 0, 0}));
    // A repeated first vertex cannot form a corner, so the search moves on to vertices that can.
    // If all are in line, or there are none, the result is zero vectors.
    EXPECT_EQ(corner({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}})[1], (Vec3{1, 0, 0}));
    EXPECT_EQ(corner({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})[2], Vec3::Zero());
    EXPECT_EQ(corner({})[0], Vec3::Zero());
}

TEST(SegmentAgainstPolygon, ThroughThePlaneAndAcrossTheEdges) {
    std::vector<Vec3> ends(Square.begin() + 1, Square.end());
    ends.push_back(Square.front());
    Vec3 x;
    EXPECT_TRUE(
        First::LineSegmentPolygonInt({0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, Square, Square, ends, x, false));
    EXPECT_EQ(x, (Vec3{0.5f, 0.5f, 0}));
    EXPECT_FALSE(First::LineSegmentPolygonInt({3, 0.5f, 1}, {3, 0.5f, -1}, Square, Square, ends, x, false));
    // Even on a miss x holds the point where the line, extended if need be, meets the plane. The
    // next call shows this for a segment that stops a unit short.
    EXPECT_EQ(x, (Vec3{3, 0.5f, 0}));
    EXPECT_FALSE(
        First::LineSegmentPolygonInt({0.5f, 0.5f, 2}, {0.5f, 0.5f, 1}, Square, Square, ends, x, false));
    EXPECT_EQ(x, (Vec3{0.5f, 0.5f, 0}));
    EXPECT_TRUE(
        First::LineSegmentPolygonInt({0.5f, 0.5f, 1}, {0.5f, 0.5f, 0}, Square, Square, ends, x, false));
    EXPECT_TRUE(First::LineSegmentPolygonInt({-1, 0.5f, 0}, {2, 0.5f, 0}, Square, Square, ends, x, false));
    // A segment in the plane is tested against the edges, and the crossing nearest its start is
    // reported.
    EXPECT_EQ(x, (Vec3{0, 0.5f, 0}));
    // The last argument skips a crossing at the start, so the far side x = 1 is found. In the next
    // call the start is the only contact: the answer is false, although x still holds it.
    EXPECT_TRUE(Third::LineSegmentPolygonInt({0, 0.5f, 0}, {2, 0.5f, 0}, Square, Square, ends, x, true));
    EXPECT_EQ(x, (Vec3{1, 0.5f, 0}));
    EXPECT_FALSE(Third::LineSegmentPolygonInt({0, 0.5f, 0}, {-2, 0.5f, 0}, Square, Square, ends, x, true));
    EXPECT_EQ(x, (Vec3{0, 0.5f, 0}));
    EXPECT_FALSE(First::LineSegmentPolygonInt({0, 0, 1}, {1, 1, 1}, Square, Square, ends, x, false));
    EXPECT_EQ(x, Vec3::Zero());
    bool along = false;
    EXPECT_TRUE(Second::LineSegmentPolygonIntVer2({0.5f, 0, 1}, {0.5f, 0, -1}, Square, x, along, false));
    EXPECT_TRUE(along);

    std::vector<Vec3> points;
    PassDataForLineSegmentPolygonIntVer3 flags;
    const Vec3 up{0, 0, 1};
    EXPECT_TRUE(Second::LineSegmentPolygonIntVer3({0.5f, 0.5f, 0}, {2, 0.5f, 0}, Square, up, points, along,
                                                  flags, false));
    // Edge crossings come first in the list, followed by a segment end that lies inside the
    // polygon.
    EXPECT_EQ(points, (std::vector<Vec3>{{1, 0.5f, 0}, {0.5f, 0.5f, 0}}));
    EXPECT_TRUE(flags.LineIsParallelToPlane);
    EXPECT_TRUE(flags.IntIsAlongPlaneLine);
    // Both ends are inside and no edge is crossed, so the answer is false, but the two ends are
    // still listed.
    EXPECT_FALSE(Third::LineSegmentPolygonIntVer3({0.25f, 0.5f, 0}, {0.75f, 0.5f, 0}, Square, up, points,
                                                  along, flags, false));
    EXPECT_EQ(points, (std::vector<Vec3>{{0.25f, 0.5f, 0}, {0.75f, 0.5f, 0}}));
    EXPECT_TRUE(Second::LineSegmentPolygonIntVer3({0.5f, 0.5f, 0.0005f}, {0.5f, 0.5f, -1}, Square, up, points,
                                                  along, flags, false));
    EXPECT_FALSE(flags.LineIsParallelToPlane);
    EXPECT_TRUE(flags.IntIsAtLineSPt);
    EXPECT_FALSE(flags.IntIsAtLineEPt);
    // The start is 0.0005 above the plane and is taken as lying on it. One point in the list also
    // shows that the two from the previous call were removed.
    EXPECT_EQ(points.size(), 1u);

    const std::vector<Vec3> xz = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const Vec3 normal{0, 1, 0};
    // The last argument is -1 when the ray starts in the middle of an edge and the vertex index
    // when it starts at a corner. The answer is whether the ray heads into the polygon.
    EXPECT_TRUE(Second::RayIsInsidePolySamePlanePtAlongLine({0.5f, 0, 0}, {0, 0, 1}, xz, normal, -1));
    EXPECT_FALSE(Second::RayIsInsidePolySamePlanePtAlongLine({0.5f, 0, 0}, {0, 0, -1}, xz, normal, -1));
    EXPECT_TRUE(
        Third::RayIsInsidePolySamePlanePtAlongLine({0, 0, 0}, Vec3::Normalize({1, 0, 1}), xz, normal, 0));
    EXPECT_FALSE(
        Third::RayIsInsidePolySamePlanePtAlongLine({0, 0, 0}, Vec3::Normalize({1, 0, -1}), xz, normal, 0));
    EXPECT_FALSE(
        Third::RayIsInsidePolySamePlanePtAlongLine({0, 0, 0}, Vec3::Normalize({-1, 0, 1}), xz, normal, 0));
    // The start is in the interior, not on the boundary, and the answer is false although the ray
    // points through the polygon.
    EXPECT_FALSE(Third::RayIsInsidePolySamePlanePtAlongLine({0.5f, 0, 0.5f}, {0, 0, 1}, xz, normal, 0));

    EXPECT_TRUE(
        Third::LineSegmentPolygonIntSamePlaneEdgeOnly({-1, -1, 0}, {2, 2, 0}, Square, up, points, false));
    // The diagonal passes through two corners, each shared by two edges, yet each corner is listed
    // once.
    EXPECT_EQ(points, (std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}}));

    const std::vector<Vec3> withHole = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4},
                                        {1, 0, 1}, {3, 0, 1}, {3, 0, 2}, {1, 0, 2}};
    const std::vector<int> starts = {0, 4};
    // The segment joins an outer corner to a hole corner and touches the loops only with its ends,
    // which do not count. The next one runs to the far corner of the hole and cuts its near side
    // at x = 1.5.
    EXPECT_FALSE(Second::LineSCrossedPolyExcludeEndPts({0, 0, 0}, {1, 0, 1}, withHole, starts, 2));
    EXPECT_TRUE(Third::LineSCrossedPolyExcludeEndPts({0, 0, 0}, {3, 0, 2}, withHole, starts, 2));
    EXPECT_TRUE(Third::LineSCrossedPolyExcludeEndPts({1, 0, 1}, {1.000001f, 0, 1}, withHole, starts, 2));
    // Three loops are announced but only two starts are given. Short arrays raise out_of_range,
    // also for a triangle of two vertices and for an ends list shorter than its starts.
    EXPECT_THROW(Third::LineSCrossedPolyExcludeEndPts({0, 0, 0}, {1, 0, 1}, withHole, starts, 3),
                 std::out_of_range);
    EXPECT_THROW(
        First::TrianglePlaneIntersection(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}, {}, {0, 1, 0}, false),
        std::out_of_range);
    EXPECT_THROW(First::LineSegmentPolygonInt({0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, Square, Square,
                                              std::vector<Vec3>{{1, 0, 0}}, x, false),
                 std::out_of_range);
}

TEST(Transforms, TurnsMovesAndOffsets) {
    // A positive quarter turn about +y takes +x to -z.
    EXPECT_EQ(First::RotateV3AroundPointV3({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90), (Vec3{0, 0, -1}));
    EXPECT_EQ(First::RotateV3AroundPointV3({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, -90), (Vec3{0, 0, 1}));
    EXPECT_EQ(First::RotateV3AroundPointV3({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90), (Vec3{1, 0, -1}));
    // This form takes two directions and applies the turn between their headings about world up.
    // Height is not affected, so a target that only tilts upwards leaves the point where it is.
    EXPECT_EQ(First::RotateV3AroundPointV4({1, 0, 0}, {}, {1, 0, 0}, {0, 0, -1}), (Vec3{0, 0, -1}));
    EXPECT_EQ(First::RotateV3AroundPointV4({0, 1, 0}, {}, {1, 0, 0}, {0, 0, -1}), (Vec3{0, 1, 0}));
    EXPECT_EQ(First::RotateV3AroundPointV4({3, 4, 5}, {}, {1, 0, 0}, {1, 0.01f, 0}), (Vec3{3, 4, 5}));
    EXPECT_EQ(First::RotateV3AroundPointV4({1, 0, 1}, {}, {1, 0, 0}, {-1, 0, 0}), (Vec3{-1, 0, -1}));
    // Opposite vertical directions turn about world up too.
    EXPECT_EQ(First::RotateV3AroundPointV4({0, 1, 0}, {}, {0, 1, 0}, {0, -1, 0}), (Vec3{0, 1, 0}));
    // A zero direction has no heading, so nothing turns.
    EXPECT_EQ(First::RotateV3AroundPointV4({3, 4, 5}, {}, {0, 0, 0}, {0, -1, 0}), (Vec3{3, 4, 5}));
    EXPECT_EQ(First::RotateV3AroundPoint({1, 0, 0}, {}, 0, 90, 0), (Vec3{0, 0, -1}));
    const PosDir turned = Third::RotateV3AroundPointV2({1, 0, 0}, {}, {0, 1, 0}, 90, {2, 0, 0});
    // The direction turns with the point and keeps its length of 2.
    EXPECT_EQ(turned.Direction, (Vec3{0, 0, -2}));

    std::vector<Vec3> points = {{1, 2, 3}, {1, 0, 0}};
    Second::MirrorV3sXYY(points);
    EXPECT_EQ(points[0], (Vec3{-1, 2, 3}));
    Second::MoveV3s({1, 1, 1}, points);
    EXPECT_EQ(points[1], (Vec3{0, 1, 1}));
    // A pivot taken from the array stays fixed while the array turns.
    Second::RotateV3s(points[1], {0, 1, 0}, 180, points);
    EXPECT_EQ(points[1], (Vec3{0, 1, 1}));
    // The move has brought this point to (0, 3, 4), which is 3 beyond the pivot in z. Half a turn
    // puts it 3 before the pivot: 1 - 3 = -2.
    EXPECT_EQ(points[0], (Vec3{0, 3, -2}));
    Vec3 assigned;
    Third::AssignRotatedPointToVariable({1, 0, 0}, {}, {0, 1, 0}, 90, assigned);
    EXPECT_EQ(assigned, (Vec3{0, 0, -1}));
    EXPECT_EQ(Second::ReverseV3ArrOrder(std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}),
              (std::vector<Vec3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(Second::ReverseV3ArrOrder(std::vector<Vec3>{}).empty());

    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const std::vector<Vec3> grown = {{-0.1f, 0, -0.1f}, {1.1f, 0, -0.1f}, {1.1f, 0, 1.1f}, {-0.1f, 0, 1.1f}};
    // A positive offset grows the outline: each corner moves by 0.1 away from both of its edges.
    // Reversing the winding gives the same outline, so the outward side is not taken from the
    // vertex order alone, and a negative offset shrinks it.
    EXPECT_EQ(First::OffsetV3Arr(square, 0.1f), grown);
    EXPECT_EQ(First::OffsetV3Arr(First::ReverseV3ArrOrder(square), 0.1f), First::ReverseV3ArrOrder(grown));
    EXPECT_EQ(First::OffsetV3Arr(square, -0.1f)[0], (Vec3{0.1f, 0, 0.1f}));
    const std::vector<Vec3> l = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    const std::vector<Vec3> lGrown = {{-0.1f, 0, -0.1f}, {2.1f, 0, -0.1f}, {2.1f, 0, 1.1f},
                                      {1.1f, 0, 1.1f},   {1.1f, 0, 2.1f},  {-0.1f, 0, 2.1f}};
    for (auto offset : {&First::OffsetV3Arr, &Third::OffsetV3Arr}) {
        EXPECT_EQ(offset(l, 0.1f), lGrown);
        std::vector<Vec3> atConcave = l;
        // Starts the loop at the concave corner (1, 0, 1), so the outward side cannot be judged
        // from the first corner as if it were convex. That corner moves into the notch, to (1.1,
        // 0, 1.1).
        std::rotate(atConcave.begin(), atConcave.begin() + 3, atConcave.end());
        std::vector<Vec3> expected = lGrown;
        std::rotate(expected.begin(), expected.begin() + 3, expected.end());
        EXPECT_EQ(offset(atConcave, 0.1f), expected);
        // A straight corner moves along its edges' normal.
        std::vector<Vec3> straight = l;
        // The added vertex lies between the last corner (0, 0, 2) and the first, where the two
        // edges are parallel and their shifted lines have no single crossing.
        straight.insert(straight.begin(), Vec3{0, 0, 1});
        const std::vector<Vec3> moved = offset(straight, 0.1f);
        EXPECT_EQ(moved[0], (Vec3{-0.1f, 0, 1}));
        EXPECT_EQ(moved[1], lGrown[0]);
        // The same for an outline of long edges turned in its plane, where rounding leaves the
        // straight corner's edges a hair off parallel.
        for (int k = 0; k < 100; ++k) {
            const float a = 0.0137f * static_cast<float>(k);
            const float c = std::cos(a);
            const float s = std::sin(a);
            auto at = [&](float x, float y) {
                return Vec3{20 * (x * c - y * s) + 5.3f, 0, -20 * (x * s + y * c)};
            };
            const std::vector<Vec3> big = {
                at(0, 0), at(2, 0), (at(2, 0) + at(2, 1)) * 0.5f, at(2, 1), at(1, 1), at(1, 2), at(0, 2)};
            // Vertex 2 is the middle of the edge x = 2, whose outward normal is local +x. The turn
            // maps that to (c, 0, -s).
            const Vec3 expectedStraight = big[2] + Vec3{c, 0, -s} * 0.1f;
            EXPECT_LT(Vec3::Distance(offset(big, 0.1f)[2], expectedStraight), 1e-3f) << a;
        }
    }
    EXPECT_TRUE(First::OffsetV3Arr(std::vector<Vec3>{}, 0.1f).empty());
}

} // namespace
} // namespace tw

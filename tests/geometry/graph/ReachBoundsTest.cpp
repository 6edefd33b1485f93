#include "geometry/graph/ReachBounds.h"
#include "geometry/graph/DontCrossLines.h"
#include "geometry/graph/KernelVariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {
namespace {

// A small deterministic generator, so failures reproduce.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Unit() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Between(float a, float b) { return a + (b - a) * Unit(); }

private:
    std::uint32_t state_;
};

// Offsets from the origin at which the kernel's rounding differs most: near it, at level scale and
// far out.
constexpr float kOffsets[] = {0.0f, 55.0f, -3000.0f, 2e5f};

// The rejections may only ever skip a test that fails: sample points all round the edge of the
// rejected zone, where a loose bound would show.
TEST(ReachBounds, SegmentRejectionNeverHidesAPointOnTheSegment) {
    int rejected = 0;
    for (const double tolerance : {1e-5, 1e-4, 1e-3}) {
        for (const float offset : kOffsets) {
            Draw draw(static_cast<std::uint32_t>(tolerance * 1e6) + static_cast<std::uint32_t>(offset));
            for (int k = 0; k < 400; ++k) {
                const Vec3 base(offset, offset * 0.5f, -offset);
                const Vec3 s = base + Vec3(draw.Between(-1, 1), draw.Between(-1, 1), draw.Between(-1, 1));
                // Long, short and zero-length segments.
                const float scale = k % 7 == 0 ? 0.0f : (k % 3 == 0 ? 1e-4f : 1.0f);
                const Vec3 e = s + Vec3(draw.Between(-1, 1), draw.Between(-1, 1), 0.0f) * scale;
                const SegmentReach reach(s, e, tolerance);
                const Vec3 along = s + (e - s) * draw.Between(-0.1f, 1.1f);
                const auto t = static_cast<float>(tolerance * draw.Between(0.0f, 3.0f));
                const Vec3 p =
                    along + Vec3(draw.Between(-1, 1), draw.Between(-1, 1), draw.Between(-1, 1)) * t;
                if (reach.Excludes(p)) {
                    ++rejected;
                    EXPECT_FALSE(MiscFunctions::PointLineCheck3dV2(p, s, e, tolerance))
                        << "tolerance " << tolerance << " offset " << offset << " sample " << k;
                }
            }
        }
    }
    // The bound does reject: points a few tolerances off the segment are common above.
    EXPECT_GT(rejected, 500);
    const SegmentReach unit({0, 0, 0}, {1, 0, 0}, 1e-3);
    EXPECT_TRUE(unit.Excludes({0.5f, 0.01f, 0}));
    EXPECT_FALSE(unit.Excludes({0.5f, 0.001f, 0}));
    EXPECT_FALSE(unit.Excludes({std::nanf(""), 0, 0}));
    EXPECT_FALSE(SegmentReach({0, 0, 0}, {2e6f, 0, 0}, 1e-3).Excludes({0, 5, 0}));
}

TEST(ReachBounds, TriangleRejectionNeverHidesAPointInTheTriangle) {
    int rejected = 0;
    for (const float offset : kOffsets) {
        Draw draw(7u + static_cast<std::uint32_t>(offset));
        for (int k = 0; k < 600; ++k) {
            const Vec3 base(offset, -offset, offset * 0.25f);
            std::array<Vec3, 3> t{};
            for (Vec3& corner : t) {
                corner = base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1));
            }
            if (k % 4 == 1) {
                // A sliver: the third corner close to the first side.
                t[2] = t[0] + (t[1] - t[0]) * draw.Unit() + Vec3(0.0f, 0.0f, 1e-3f);
            }
            if (k % 4 == 2) {
                // A tilted plane, where the float corners are not exactly coplanar.
                for (Vec3& corner : t) {
                    corner.y += 0.7f * (corner.x - base.x) - 0.3f * (corner.z - base.z);
                }
            }
            const TriangleReach reach(t);
            for (int j = 0; j < 20; ++j) {
                // Round the spindle of a side: its radius is about 0.31 of the side plus a margin.
                const std::size_t side = static_cast<std::size_t>(j % 3);
                const Vec3 a = t[side];
                const Vec3 b = t[(side + 1) % 3];
                const Vec3 foot = a + (b - a) * draw.Between(-0.2f, 1.2f);
                const float r = Vec3::Distance(a, b) * draw.Between(0.0f, 0.6f) + draw.Between(0.0f, 0.02f);
                const Vec3 p = foot + Vec3::Normalize(Vec3(draw.Between(-1, 1), draw.Between(-1, 1) * 0.1f,
                                                           draw.Between(-1, 1))) *
                                          r;
                if (reach.Excludes(p)) {
                    ++rejected;
                    Vec3 closest;
                    int closestNo = 0;
                    float distance = 0.0f;
                    EXPECT_FALSE(
                        MiscFunctions::PtIsInsideTriangleSamePlane(t, p, closest, closestNo, distance))
                        << "offset " << offset << " triangle " << k << " sample " << j;
                }
            }
        }
    }
    EXPECT_GT(rejected, 2000);
    const TriangleReach unit({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)});
    EXPECT_TRUE(unit.Excludes({3, 0, 3}));
    EXPECT_FALSE(unit.Excludes({0.2f, 0, 0.2f}));
    EXPECT_FALSE(TriangleReach({Vec3(0, 0, 0), Vec3(INFINITY, 0, 0), Vec3(0, 0, 1)}).Excludes({9, 9, 9}));
}

// Points of the plane just outside a side, where the spindle does not reach: the outside rule may
// only exclude those the kernel's test calls outside. Within 1e-5 of a side the kernel calls a
// point inside, so a rule without its clearance would exclude a point that the test passes.
TEST(ReachBounds, PointsJustOutsideASideAreExcludedOnlyWhereTheTestFails) {
    const auto inside = [](const std::array<Vec3, 3>& t, Vec3 p) {
        Vec3 closest;
        int closestNo = 0;
        float distance = 0.0f;
        return MiscFunctions::PtIsInsideTriangleSamePlane(t, p, closest, closestNo, distance);
    };
    int excluded = 0;
    for (const float offset : kOffsets) {
        Draw draw(23u + static_cast<std::uint32_t>(offset));
        for (int k = 0; k < 400; ++k) {
            const Vec3 base(offset, -offset, offset * 0.5f);
            std::array<Vec3, 3> t{};
            for (Vec3& corner : t) {
                corner =
                    base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1)) * (k % 4 == 3 ? 1e-2f : 1.0f);
            }
            if (k % 2 == 1) {
                // A tilted plane, where the float points are not exactly coplanar.
                for (Vec3& corner : t) {
                    corner.y += 0.6f * (corner.x - base.x) + 0.4f * (corner.z - base.z);
                }
            }
            const Vec3 normal = Vec3::Cross(t[1] - t[0], t[2] - t[0]);
            const TriangleReach reach(t);
            for (int j = 0; j < 30; ++j) {
                const auto side = static_cast<std::size_t>(j % 3);
                const Vec3 a = t[side];
                const Vec3 b = t[(side + 1) % 3];
                const float length = Vec3::Distance(a, b);
                // Away from the third corner, in the plane, 0 to 0.06 of the side off it.
                const Vec3 away =
                    Vec3::Normalize(Vec3::Cross(b - a, normal)) *
                    (Vec3::Dot(Vec3::Cross(b - a, normal), t[(side + 2) % 3] - a) > 0 ? -1.0f : 1.0f);
                const Vec3 p =
                    a + (b - a) * draw.Between(-0.1f, 1.1f) + away * (length * draw.Between(0.0f, 0.06f));
                if (reach.Excludes(p)) {
                    ++excluded;
                    EXPECT_FALSE(inside(t, p)) << "offset " << offset << " triangle " << k << " sample " << j;
                }
            }
        }
    }
    EXPECT_GT(excluded, 3000);
    const std::array<Vec3, 3> unit{Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)};
    const TriangleReach reach(unit);
    // Outside the side along z, 5e-6 and 0.05 of it off its middle.
    EXPECT_TRUE(inside(unit, {-5e-6f, 0, 0.5f}));
    EXPECT_FALSE(reach.Excludes({-5e-6f, 0, 0.5f}));
    EXPECT_FALSE(inside(unit, {-0.05f, 0, 0.5f}));
    EXPECT_TRUE(reach.Excludes({-0.05f, 0, 0.5f}));
    // Off the plane, or on the inner side, nothing is excluded by this rule.
    EXPECT_FALSE(reach.Excludes({-0.05f, 0.01f, 0.5f}));
    EXPECT_FALSE(reach.Excludes({0.05f, 0, 0.5f}));
    EXPECT_FALSE(reach.Excludes({NAN, 0, 0.5f}));
}

// The winding and crossing tests read segments worked out once per set: after every insertion
// they must answer as the kernel's formulas do on the segments as they stand.
TEST(ReachBounds, CachedSegmentsFollowEveryInsertion) {
    DontCrossLinesCollection segments(64);
    const auto windingInside = [&segments](Vec3 p) {
        // The winding test written out on the raw segments, as the kernel states it.
        const auto at = [&segments](std::int64_t k) {
            return segments.DCLs[static_cast<std::size_t>(segments.ItemVal[static_cast<std::size_t>(k)])];
        };
        for (std::int64_t k = 0; k < segments.NoOfItems; ++k) {
            if (Vec3::Distance(p, MiscFunctions::ClosestPointAlongLine(p, at(k).SPt, at(k).EPt)) < 1e-5f) {
                return true;
            }
        }
        const auto scaleUp = [](Vec3 v) {
            for (int i = 0; i < 10 && Vec3::Magnitude(v) < 1e-4f; ++i) {
                v = v * 10.0f;
            }
            return v;
        };
        Vec3 reference = Vec3::Zero();
        for (std::int64_t k = 0; k < segments.NoOfItems; ++k) {
            const auto first = at(k);
            const auto second = at(k + 1 < segments.NoOfItems ? k + 1 : 0);
            if (!MiscFunctions::IsParallel3d(first.SPt, first.EPt, second.SPt, second.EPt)) {
                reference =
                    MiscFunctions::GetNormal(Vec3::Zero(), first.EPt - first.SPt, second.EPt - second.SPt);
                break;
            }
        }
        reference = scaleUp(reference);
        double sum = 0.0;
        for (std::int64_t k = 0; k < segments.NoOfItems; ++k) {
            const float seen = MiscFunctions::FindAngle(p, at(k).SPt, at(k).EPt, 1e-4f);
            const Vec3 normal = scaleUp(MiscFunctions::GetNormal(p, at(k).SPt, at(k).EPt));
            sum += MiscFunctions::VectSameDir(reference, normal, 0.001) ? seen : -seen;
        }
        const float magnitude = static_cast<float>(std::fabs(sum));
        const float turns = magnitude / 6.2831855f;
        const float whole = std::round(turns);
        return !(magnitude < 0.03f) && std::fabs(turns - whole) < 0.01f && whole >= 1.0f;
    };
    const auto crossingAllowed = [&segments](Vec3 p, Vec3 q) {
        for (std::int64_t k = 0; k < segments.NoOfItems; ++k) {
            const auto& s =
                segments.DCLs[static_cast<std::size_t>(segments.ItemVal[static_cast<std::size_t>(k)])];
            Vec3 meeting;
            if (SegmentsCross<KernelVariant1>(p, q, s.SPt, s.EPt, meeting) &&
                static_cast<double>(Vec3::Distance(meeting, p)) > 0.001 &&
                static_cast<double>(Vec3::Distance(meeting, q)) > 0.001) {
                return false;
            }
        }
        return true;
    };
    // A star outline built up one side at a time and queried after every side. The even sides go
    // in first, so most starts are not the previous segment's end until the odd sides follow.
    Draw draw(3);
    constexpr int kSides = 24;
    std::vector<Vec3> star;
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / kSides;
        const float r = i % 2 == 0 ? 1.0f : 0.45f;
        star.emplace_back(55.0f + r * std::cos(a), 2.0f, r * std::sin(a));
    }
    int insideCount = 0;
    for (int n = 0; n < kSides; ++n) {
        const int side = n < kSides / 2 ? 2 * n : 2 * (n - kSides / 2) + 1;
        const Vec3 start = star[static_cast<std::size_t>(side)];
        segments.InsertALine(start, star[static_cast<std::size_t>((side + 1) % kSides)]);
        for (int j = 0; j < 40; ++j) {
            const Vec3 p(55.0f + draw.Between(-1.1f, 1.1f), 2.0f, draw.Between(-1.1f, 1.1f));
            const Vec3 q(55.0f + draw.Between(-1.1f, 1.1f), 2.0f, draw.Between(-1.1f, 1.1f));
            const bool inside = segments.PtIsInsideThisDCL(p);
            insideCount += inside ? 1 : 0;
            ASSERT_EQ(inside, windingInside(p)) << "after " << n + 1 << " sides, sample " << j;
            ASSERT_EQ(segments.LineCanCross(p, q, true), crossingAllowed(p, q))
                << "after " << n + 1 << " sides, sample " << j;
        }
        // Near the new side, its ends and the line beyond them, where the signs of the winding sum
        // are least certain and its cheap form must leave the answer to the exact sum.
        const Vec3 end = star[static_cast<std::size_t>((side + 1) % kSides)];
        for (int j = 0; j < 60; ++j) {
            const float off = std::pow(10.0f, draw.Between(-6.0f, -1.0f)) * (j % 2 == 0 ? 1.0f : -1.0f);
            const Vec3 across = Vec3::Normalize(Vec3::Cross(end - start, Vec3::Up()));
            const Vec3 p = start + (end - start) * draw.Between(-1.5f, 2.5f) + across * off;
            ASSERT_EQ(segments.PtIsInsideThisDCL(p), windingInside(p)) << "near side " << side << ", " << j;
        }
        // A point on a side counts as inside.
        EXPECT_TRUE(segments.PtIsInsideThisDCL(start));
    }
    EXPECT_GT(insideCount, 5);
    // A copy answers for its own segments and keeps answering after the original grows.
    const DontCrossLinesCollection copy = segments;
    segments.InsertALine({55.0f, 2.0f, 0.0f}, {57.0f, 2.0f, 0.0f});
    EXPECT_FALSE(segments.LineCanCross({56.5f, 2.0f, -0.5f}, {56.5f, 2.0f, 0.5f}, true));
    EXPECT_TRUE(copy.LineCanCross({56.5f, 2.0f, -0.5f}, {56.5f, 2.0f, 0.5f}, true));
}

// The fitted arc cosine of the winding sums: within its bound of the float arc cosine, tested
// densely round the ends and the worst cosine found (near -0.5031), and sparsely everywhere else.
TEST(ReachBounds, FittedArcCosineStaysWithinItsBound) {
    double worst = 0.0;
    const auto check = [&worst](float c) {
        const double gap = std::fabs(ArcCosine::Near(c) - static_cast<double>(std::acos(c)));
        worst = std::max(worst, gap);
        return gap <= ArcCosine::Error;
    };
    int failures = 0;
    for (std::uint32_t bits = 0; bits <= 0x3f800000u; bits += 997u) {
        failures += check(std::bit_cast<float>(bits)) ? 0 : 1;
        failures += check(-std::bit_cast<float>(bits)) ? 0 : 1;
    }
    for (const float centre : {1.0f, -1.0f, 0.5f, -0.5f, -0.503111899f, 0.0f}) {
        float c = centre;
        for (int k = 0; k < 20000; ++k) {
            c = std::nextafter(c, -2.0f);
        }
        for (int k = 0; k < 40000 && c <= 1.0f; ++k, c = std::nextafter(c, 2.0f)) {
            if (c >= -1.0f) {
                failures += check(c) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(worst, 2e-7);
    EXPECT_EQ(ArcCosine::Near(1.0f), 0.0);
}

// The certain same-direction answers of the winding sum must be the float rule's, for normals of
// every length and direction round the rule's limit (0.001 per component of the unit vectors in the
// first variants, half a degree in the third).
template <class Library> void ExpectSureDirectionsAgree(double limitGap, int seed) {
    Draw draw(static_cast<std::uint32_t>(seed));
    int decided = 0;
    int undecided = 0;
    for (int k = 0; k < 20000; ++k) {
        const Vec3 reference =
            Vec3::Normalize(Vec3(draw.Between(-1, 1), draw.Between(-1, 1), draw.Between(-1, 1)));
        const Vec3 side = Vec3::Normalize(Vec3::Cross(reference, Vec3(0.3f, 1.0f, -0.2f)));
        // Tilted off the reference by about the limit, give or take a few margins, or reversed.
        const double tilt = limitGap * (1.0 + draw.Between(-0.05f, 0.05f)) * (k % 5 == 0 ? 0.2 : 1.0);
        const float length = std::pow(10.0f, draw.Between(-4.5f, 3.0f));
        Vec3 normal = (reference + side * static_cast<float>(tilt)) * length;
        if (k % 7 == 0) {
            normal = -normal;
        }
        const std::optional<bool> sure = SureSameDirection<Library>::Of(Vec3::Normalize(reference), normal);
        if (!sure) {
            ++undecided;
            continue;
        }
        ++decided;
        ASSERT_EQ(*sure, Library::VectSameDir(reference, normal, 0.001)) << "sample " << k;
        ASSERT_EQ(*sure, UnitSameDirection<Library>::Holds(Vec3::Normalize(reference), normal, 0.001f));
    }
    EXPECT_GT(decided, 10000);
    EXPECT_GT(undecided, 100);
}

TEST(ReachBounds, SureSameDirectionsAreTheRulesAnswers) {
    // A tilt t of the unit reference moves the unit normal by about t: components reach 0.001 near
    // there, and the angle reaches half a degree at t = tan(0.5 degree).
    ExpectSureDirectionsAgree<MiscFunctions>(0.0012, 5);
    ExpectSureDirectionsAgree<M3iscFunctions>(std::tan(0.5 * 3.141592653589793 / 180.0), 6);
}

// The box that rejects far triangles before their reach is made may only reject what the reach
// rejects: points round the edge of the reach's box show a box that is too small.
TEST(ReachBounds, FarTrianglesAreFarForTheReachToo) {
    int far = 0;
    for (const float offset : kOffsets) {
        Draw draw(11u + static_cast<std::uint32_t>(offset));
        for (int k = 0; k < 400; ++k) {
            const Vec3 base(offset, offset * 0.5f, -offset);
            std::array<Vec3, 3> t{};
            for (Vec3& corner : t) {
                corner = base + Vec3(draw.Between(-1, 1), draw.Between(-0.2f, 0.2f), draw.Between(-1, 1)) *
                                    (k % 3 == 0 ? 1e-3f : 1.0f);
            }
            if (k % 5 == 0) {
                t[2] = t[1];
            }
            const TriangleReach reach(t);
            for (int j = 0; j < 30; ++j) {
                const int axis = j % 3;
                const double beyond = reach.boxReach * (1.0 + draw.Between(-0.01f, 0.02f));
                Vec3 p = t[0];
                p[axis] = static_cast<float>(j % 2 == 0 ? reach.hi[axis] + beyond : reach.lo[axis] - beyond);
                if (TriangleReach::FarOutside(t, p)) {
                    ++far;
                    ASSERT_TRUE(reach.Excludes(p))
                        << "offset " << offset << " triangle " << k << " sample " << j;
                }
            }
        }
    }
    EXPECT_GT(far, 1000);
    EXPECT_FALSE(TriangleReach::FarOutside({Vec3(0, 0, 0), Vec3(NAN, 0, 0), Vec3(0, 0, 1)}, {9, 9, 9}));
}

// The crossing test of a candidate refuses a meeting point near an end of both segments before
// the on-segment checks: it must answer as the kernel's test does, also for segments that share
// an end, meet near one or run along each other.
TEST(ReachBounds, CandidateCrossingsAreTheKernelsAnswers) {
    Draw draw(9);
    int crossings = 0;
    // Pairs whose boxes meet but whose distance alone keeps them apart.
    int apartOnlyByDistance = 0;
    for (int k = 0; k < 20000; ++k) {
        const float offset = kOffsets[k % 3];
        const Vec3 base(offset, 0.3f * offset, offset);
        const Vec3 a = base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1));
        const Vec3 b = base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1));
        Vec3 c = base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1));
        Vec3 d = base + Vec3(draw.Between(-1, 1), 0.0f, draw.Between(-1, 1));
        switch (k % 5) {
        case 0:
            c = a;
            break; // a shared start
        case 1:
            d = b + Vec3(draw.Between(-1, 1), 0, 0) * 1e-3f;
            break; // an end near the other's end
        case 2:
            c = a + (b - a) * draw.Unit();
            break; // a start on the candidate
        case 3:
            d = c + (b - a) * draw.Between(-2, 2);
            break; // along the candidate's direction
        default:
            break;
        }
        const CandidateSegment<KernelVariant1> candidate(a, b, 0.001);
        Vec3 expected;
        const bool kernel =
            !SegmentsNeverCross(a, b, c, d) && SegmentsCrossSolved<KernelVariant1>(a, b, c, d, expected);
        Vec3 meeting;
        const bool crosses = candidate.Crosses(c, d, meeting);
        ASSERT_EQ(crosses, kernel) << "sample " << k;
        // The remembered form skips the distance rejection and must still answer the same.
        CrossingMemo memo;
        Vec3 remembered;
        ASSERT_EQ(candidate.Crosses(c, d, remembered, memo), kernel) << "sample " << k;
        apartOnlyByDistance +=
            SegmentBoxesOverlap(a, b, c, d, 0.002f) && SegmentSegmentDistance(a, b, c, d) > 0.005 ? 1 : 0;
        if (crosses) {
            ++crossings;
            EXPECT_TRUE(Vec3::Identical(meeting, expected));
        }
    }
    EXPECT_GT(crossings, 1000);
    EXPECT_GT(apartOnlyByDistance, 1000);
    // Ends 0.0062 from the candidate's line, on one side of it but out of its plane: the middle
    // passes within 0.005, so the distance test must still run.
    const CandidateSegment<KernelVariant1> along({0, 0, 0}, {1, 0, 0}, 0.001);
    const Vec3 b1(0.5f, 0.0062f, 0.0004f);
    const Vec3 b2(0.5f, 0.0004f, 0.0062f);
    ASSERT_LT(SegmentSegmentDistance({0, 0, 0}, {1, 0, 0}, b1, b2), 0.005);
    EXPECT_TRUE(along.MayCross(b1, b2, GrownSegmentBox(b1, b2)));
    EXPECT_FALSE(along.MayCross(b1 + Vec3(0, 0.01f, 0), b2 + Vec3(0, 0.01f, 0), GrownSegmentBox(b1, b2)));
}

} // namespace
} // namespace tw

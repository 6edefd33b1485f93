/*
 * Pins the results of the angle, direction, normal and coplanarity helpers, many of them to the
 * exact float, so that a change of formula or evaluation order shows up even in the last bit. The
 * helpers come in variants, aliased First, Second and Third, and shared tables and loops run the
 * same input through several of them to fix where they agree and where they differ. The parallel
 * test is checked against a rule written out here on top of FindAngle, so it depends on that
 * function's rounding and snap. The last test holds state instead: a fan of points chained by
 * angle, where each insertion builds on the earlier ones.
 */
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/maths/NLinkArrByAngleForEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

using First = MiscFunctions;
using Second = MiscFunction2s;
using Third = M3iscFunctions;

TEST(Angles, LawOfCosinesWithItsSnapAndRounding) {
    const Vec3 o{0, 0, 0};
    EXPECT_EQ(First::FindAngle(o, {1, 0, 0}, {0, 1, 0}, 0.0001f), 1.5707963f);
    // This literal and 1.5707963f above name the same float, one step below the 1.5707964f that
    // arms of 3 and 4 give. The result depends on arm length through rounding, hence the exact
    // comparison.
    EXPECT_EQ(First::FindAngle(o, {1, 0, 0}, {0, 1, 0}, 0.0001f), 1.570796251296997f);
    EXPECT_EQ(First::FindAngle(o, {3, 0, 0}, {0, 4, 0}, 0.0001f), 1.5707964f);
    EXPECT_EQ(First::FindAngle(o, {1, 0, 0}, {-2, 0, 0}, 0.0001f), 3.1415927f);
    EXPECT_EQ(First::FindAngle(o, {1, 0, 0}, {3, 0, 0}, 0.0001f), 0.0f);
    // An arm of zero length leaves the cosine as 0/0, and the snap does not turn that into an
    // angle. Callers must rule out coincident points themselves.
    EXPECT_TRUE(std::isnan(First::FindAngle(o, o, {3, 0, 0}, 0.0001f)));
    // Collinear points whose cosine rounds past 1: not a number unless snapped.
    EXPECT_TRUE(std::isnan(First::FindAngle(o, {0.2f, 0.2f, 0.2f}, {1.7f, 1.7f, 1.7f}, 0.0f)));
    EXPECT_EQ(First::FindAngle(o, {0.2f, 0.2f, 0.2f}, {1.7f, 1.7f, 1.7f}, 0.0001f), 0.0f);
    // The winding variant gives 0 for the same collinear points even with a tolerance of 0, where
    // FindAngle gives not a number.
    EXPECT_EQ(AngleRules::FindAngleForWinding(o, {0.2f, 0.2f, 0.2f}, {1.7f, 1.7f, 1.7f}, 0.0f), 0.0f);
    // Angles under about 0.0141 rad snap to 0.
    EXPECT_EQ(First::FindAngle(o, {1, 0, 0}, {1, 0.014f, 0}, 0.0001f), 0.0f);
    // One minus the cosine is about 0.000098 for a rise of 0.014 and about 0.000112 for 0.015, so
    // the tolerance of 0.0001 falls between the two.
    EXPECT_GT(First::FindAngle(o, {1, 0, 0}, {1, 0.015f, 0}, 0.0001f), 0.0f);

    // The angle is the second argument over the first: 3.1415927 / 2. A first argument of 0.0001
    // or below zero gives 0 instead of a huge or negative quotient.
    EXPECT_FLOAT_EQ(First::GetAngleToCreateArc(2, 3.1415927f), 1.5707964f);
    EXPECT_EQ(First::GetAngleToCreateArc(0.0001f, 5), 0.0f);
    EXPECT_EQ(First::GetAngleToCreateArc(-1, 5), 0.0f);
    // The comparison is strict: a difference equal to the tolerance fails, so a tolerance of 0
    // rejects even equal numbers.
    EXPECT_FALSE(First::IsEq(1, 1, 0));
    EXPECT_TRUE(First::IsEq(2, 2.5f, 1));
    EXPECT_FALSE(First::IsEq(2, 3, 1));
    EXPECT_FALSE(First::AngleIsClockwise(o, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}));
    // The offset is 2 cos and 2 sin of the angle, giving y = 2 + 2 = 4. The cosine of the rounded
    // quarter turn is not quite 0, so x is only near 1. The input z of 3 is dropped.
    const Vec3 h = First::PointHLengthAngleXY({1, 2, 3}, 2, 1.5707964f);
    EXPECT_NEAR(h.x, 1, 1e-6);
    EXPECT_EQ(h.y, 4.0f);
    EXPECT_EQ(h.z, 0.0f);
}

TEST(Angles, ClockwiseAngleAboutAReferenceNormal) {
    const Vec3 o{0, 0, 0};
    EXPECT_EQ(First::FindAngleCW(o, {3, 0, 0}, {0, 4, 0}, {0, 0, 1}, 0.0001f), 1.5707963705062866);
    // Flipping the normal reads the same pair the other way round: 6.2831854820251465 -
    // 1.5707963705062866 = 4.71238911151886.
    EXPECT_EQ(First::FindAngleCW(o, {3, 0, 0}, {0, 4, 0}, {0, 0, -1}, 0.0001f), 4.71238911151886);
    // Off the reference plane: not projected, read as 2 pi minus the turn in every variant.
    const float tilted = First::FindAngle(o, {3, 0, 0}, {0, 4, 0.4f}, 0.0001f);
    for (double cw : {First::FindAngleCW(o, {3, 0, 0}, {0, 4, 0.4f}, {0, 0, 1}, 0.0001f),
                      Third::FindAngleCW(o, {3, 0, 0}, {0, 4, 0.4f}, {0, 0, 1}, 0.0001f)}) {
        // The constant is twice the float 3.1415927 widened to double, not the closest double to 2
        // pi. With a truer value the equality would fail.
        EXPECT_EQ(cw, 6.2831854820251465 - tilted);
    }
    EXPECT_EQ(First::FindAngleCW(o, {1, 1, 0}, {1, 1, 0}, {0, 0, 1}, 0.0001f), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(Third::FindAngleCW(o, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 0.0001f)),
                    3.1415927f);

    EXPECT_EQ(Third::MidDir({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), (Vec3{0.70710677f, 0.70710677f, 0}));
    // The bisector follows the turn about the normal. With the normal reversed the turn is three
    // quarters, so its middle points the opposite way. Opposite directions, as in the next check,
    // give zero.
    EXPECT_EQ(Third::MidDir({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), (Vec3{-0.70710677f, -0.70710677f, 0}));
    EXPECT_EQ(Third::MidDir({1, 0, 0}, {-1, 0, 0}, {0, 0, 1}), Vec3::Zero());
}

TEST(Directions, SameDirectionRulesDifferByVariant) {
    struct Case {
        Vec3 a, b;
        double tolerance;
        bool first, third;
    };
    // First works on normalized components: {1, 0.5, 0} becomes about {0.894, 0.447, 0}, and both
    // differences lie under 0.7. Its comparison is strict, so a tolerance of 0 fails identical
    // vectors. A zero or tiny vector matches only another such vector in First, while Third
    // accepts it against a unit one.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {2, 0, 0}, 0.001, true, true},
        {{1, 0, 0}, {-1, 0, 0}, 0.001, false, false},
        {{1, 0, 0}, {1, 0.002f, 0}, 0.001, false, true},
        {{1, 0, 0}, {1, 0.01f, 0}, 0.001, false, false},
        {{0, 0, 0}, {0, 0, 0}, 0.001, true, true},
        {{0, 0, 0}, {1, 0, 0}, 0.001, false, true},
        {{0.000001f, 0, 0}, {1, 0, 0}, 0.001, false, true},
        {{1, 0, 0}, {1, 0, 0}, 0.0, false, true},
        // Callers may pass a wide tolerance; the componentwise rule honours it.
        {{1, 0, 0}, {1, 0.5f, 0}, 0.7, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(First::VectSameDir(c.a, c.b, c.tolerance), c.first) << c.b.y;
        // Second shares the expected column of First, so these two must agree in every row.
        EXPECT_EQ(Second::VectSameDir(c.a, c.b, c.tolerance), c.first) << c.b.y;
        EXPECT_EQ(Third::VectSameDir(c.a, c.b, c.tolerance), c.third) << c.b.y;
    }
}

TEST(Directions, ParallelismAndHalfSpaces) {
    EXPECT_TRUE(First::IsParallel3d({0, 0, 0}, {1, 1, 0}, {5, 5, 5}, {7, 7, 5}));
    // Opposite directions count as parallel, and two checks down a segment of no length is
    // parallel to anything it is compared with.
    EXPECT_TRUE(First::IsParallel3d({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {-3, -3, 0}));
    EXPECT_FALSE(First::IsParallel3d({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(First::IsParallel3d({1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(First::IsParallel3d({0, 0, 0}, {10, 10, 0}, {0, 0, 0}, {10, 10, 0}));
    // Terms of 400: a long direction is still parallel to itself.
    EXPECT_TRUE(First::IsParallel3d({0, 0, 0}, {20, 20, 0}, {0, 0, 0}, {20, 20, 0}));
    EXPECT_TRUE(First::IsParallel3d({0, 0, 0}, {300, 200, 100}, {0, 0, 0}, {300, 200, 100}));

    EXPECT_FALSE(First::VectWithinSameDir({3, 0, 0}, {0, 4, 0}));
    // FindAngle puts unit arms one float step below the value for arms of 3 and 4, which agrees
    // with this pair passing while the 3 and 4 pair above fails.
    EXPECT_TRUE(First::VectWithinSameDir({1, 0, 0}, {0, 1, 0})); // by rounding
    EXPECT_FALSE(First::VectWithinSameDir({1, 0, 0}, {-1, 1, 0}));
    EXPECT_FALSE(First::VectWithinSameDir({0, 0, 0}, {1, 0, 0}));
    // The two variants with a tolerance settle the right angle whatever the arm lengths: one
    // rejects it, the other accepts it.
    EXPECT_FALSE(First::VectWithinSameDirPerpExcluded({1, 0, 0}, {0, 1, 0}, 0.001f));
    EXPECT_FALSE(First::VectWithinSameDirPerpExcluded({3, 0, 0}, {0, 4, 0}, 0.001f));
    EXPECT_TRUE(First::VectWithinSameDirPerpExcluded({3, 0, 0}, {1, 1, 0}, 0.001f));
    EXPECT_TRUE(First::VectWithinSameDirPerpIncluded({3, 0, 0}, {0, 4, 0}, 0.001f));
    EXPECT_FALSE(First::VectWithinSameDirPerpIncluded({3, 0, 0}, {-1, 1, 0}, 0.001f));

    // The arguments run dx1, dx2, dy1, dy2, so this compares (1, 0) with (2, 0), not (1, 2) with
    // (0, 0).
    EXPECT_TRUE(First::IsParallelXY(1, 2, 0, 0, 0));
    EXPECT_FALSE(First::IsParallelXY(1, 0, 0, 1, 0));
    EXPECT_TRUE(First::IsParallelXY(0, 1, 0, 0, 0));
    // The pair lies 0.01 rad short of a half turn, inside the snap of about 0.0141 rad; the 0.02
    // in the next check lies outside it.
    EXPECT_TRUE(First::IsParallelXY(1, -1, 0, 0.01f, 0));
    EXPECT_FALSE(First::IsParallelXY(1, -1, 0, 0.02f, 0));
    // The signed length of the second vector along the first: the dot product 6 over the length 2
    // gives 3. A zero first vector leaves 0/0.
    EXPECT_EQ(First::GetV3BComponentWRTV3A({2, 0, 0}, {3, 4, 0}), 3.0f);
    EXPECT_TRUE(std::isnan(First::GetV3BComponentWRTV3A({0, 0, 0}, {3, 4, 0})));
    EXPECT_EQ(Third::GetPerpComponentBasedOnV3OfV3Norm({1, 0, 0}, {1, 1, 0}), (Vec3{0, 1, 0}));
    EXPECT_EQ(Third::GetPerpComponentBasedOnV3OfV3Norm({1, 0, 0}, {1, -1, 0}), (Vec3{0, -1, 0}));
    EXPECT_EQ(Third::GetPerpComponentBasedOnV3OfV3Norm({1, 0, 0}, {2, 0, 0}), Vec3::Zero());
    // The normal is the raw cross product, so its length is twice the triangle's area: 2 * 3 = 6.
    EXPECT_EQ(First::GetNormal({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), (Vec3{0, 0, 6}));
}

// The parallel test reads the arc cosine of a snapped cosine; it takes it only for the snapped
// cosines, which must not change an answer: swept round both snap limits, at every scale.
TEST(AnglesDirections, ParallelTestAsTheArcCosineRuleStates) {
    const auto asStated = [](float dx1, float dx2, float dy1, float dy2) {
        const Vec3 a{dx1, dy1, 0.0f};
        const Vec3 b{dx2, dy2, 0.0f};
        // This must come before the angle: an arm of no length gives not a number, every
        // comparison below would then be false, and the pair would count as not parallel.
        if (static_cast<double>(Vec3::Magnitude(a)) <= 0.000001 ||
            static_cast<double>(Vec3::Magnitude(b)) <= 0.000001) {
            return true;
        }
        const float angle = First::FindAngle(Vec3::Zero(), a, b, 0.0001f);
        return (angle + 0.00001f > 3.1415927f && angle - 0.00001f < 3.1415927f) ||
               (angle + 0.00001f > 0.0f && angle - 0.00001f < 0.0f);
    };
    int parallel = 0;
    // Even samples lie near 0 and odd ones near a half turn. Each block of 4000 sweeps the angles
    // once at a fixed turn, and as 4000 leaves 4 when divided by 9, the ten blocks take each angle
    // through all nine scales, from 1e-6 to 100.
    for (int k = 0; k < 40000; ++k) {
        const float scale = std::pow(10.0f, static_cast<float>(k % 9) - 6.0f);
        // Angles from 0 to 0.03 rad and round a half turn, where the snap of 1e-4 (about 0.0141 rad) lies.
        const float angle = 0.03f * static_cast<float>(k % 4000) / 4000.0f + (k % 2 == 0 ? 0.0f : 3.1415927f);
        const float turn = 0.37f * static_cast<float>(k / 4000);
        const float dx1 = scale * std::cos(turn);
        const float dy1 = scale * std::sin(turn);
        const float dx2 = 2.5f * scale * std::cos(turn + angle);
        const float dy2 = 2.5f * scale * std::sin(turn + angle);
        const bool stated = asStated(dx1, dx2, dy1, dy2);
        parallel += stated ? 1 : 0;
        ASSERT_EQ(First::IsParallelXY(dx1, dx2, dy1, dy2, 0), stated) << "sample " << k;
        ASSERT_EQ(Third::IsParallelXY(dx1, dx2, dy1, dy2, 0), stated) << "sample " << k;
    }
    // The snap covers about 0.0141 of the 0.03 rad swept, so nearly half the samples should be
    // parallel. The bounds prove that both answers were exercised.
    EXPECT_GT(parallel, 5000);
    EXPECT_LT(parallel, 35000);
}

TEST(Normals, PolygonNormalVotesForTheConvexCorners) {
    const std::vector<Vec3> l = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    const std::vector<Vec3> lAtReflex = {{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (auto normal : {&First::GetNormalOfPolygonV2, &Third::GetNormalOfPolygonV2}) {
        // The length comes from the first real corner and the sign from the vote. At {0, 0, 0} the
        // edges of 2 and 2 give 4. Started at the reflex corner {1, 1, 0}, the raw product is -1,
        // and the five convex corners outvote it to give 1.
        EXPECT_EQ(normal(l), (Vec3{0, 0, 4}));
        EXPECT_EQ(normal(lAtReflex), (Vec3{0, 0, 1}));
        EXPECT_EQ(normal(square), (Vec3{0, 0, 1}));
        EXPECT_EQ(normal(First::ReverseV3ArrOrder(square)), (Vec3{0, 0, -1}));
        EXPECT_EQ(normal(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}),
                  (Vec3{0, 0, 1}));
        // Vertex 0 a straight corner: the vote starts at the next real corner.
        EXPECT_EQ(normal(std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}}),
                  (Vec3{0, 0, 1}));
        EXPECT_EQ(normal(std::vector<Vec3>{
                             {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {0.5f, 0, 0}, {2, 0, 0}, {2, 1, 0}})
                      .z,
                  1.0f);
        EXPECT_EQ(normal(std::vector<Vec3>{}), Vec3::Zero());
        // Turned in its plane, a straight vertex 0 keeps a corner normal of rounding noise
        // (about 1e-7, of either sign); the vote must still start at a real corner.
        for (int k = 0; k < 200; ++k) {
            const float a = 0.0123f * static_cast<float>(k);
            const float c = std::cos(a);
            const float s = std::sin(a);
            // Maps the outline into the plane y = 0.4 with its second axis along negative z, so
            // that a counterclockwise outline has its normal along positive y.
            auto at = [&](float x, float y) {
                return Vec3{x * c - y * s + 3.7f, 0.4f, -(x * s + y * c) + 1.3f};
            };
            const std::vector<Vec3> turned = {
                (at(0, 0) + at(2, 0)) * 0.5f, at(2, 0), at(2, 1), at(1, 1), at(1, 2), at(0, 2), at(0, 0)};
            EXPECT_GT(Vec3::Normalize(normal(turned)).y, 0.999f) << a;
        }
    }
    EXPECT_EQ(First::GetNormalOfPolygon(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}),
              (Vec3{0, 0, 1}));
    EXPECT_EQ(First::GetNormalOfPolygon(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Vec3::Zero());
    EXPECT_EQ(First::GetPerimeterByVetrtices(square), 4.0f);
    EXPECT_EQ(First::GetPerimeterByVetrtices(std::vector<Vec3>{{1, 2, 3}}), 0.0f);
    EXPECT_EQ(First::TriangleMidPt({0, 0, 0}, {3, 0, 0}, {0, 3, 0}), (Vec3{1, 1, 0}));
    const PosDir plane = Third::GetNormalPDOfEdge(l);
    EXPECT_EQ(plane.Direction, (Vec3{0, 0, 4}));
    // The result is the unit direction of steepest slope within the triangle's plane, here with
    // positive y. A level triangle has none and gives zero.
    EXPECT_EQ(First::GetTriangleDownDiretion(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}),
              (Vec3{0, 0.70710677f, 0.70710677f}));
    EXPECT_EQ(First::GetTriangleDownDiretion(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}),
              Vec3::Zero());
}

TEST(Normals, CoplanarityOfTrianglesAndPolygons) {
    const std::vector<Vec3> a = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Vec3> b = {{5, 5, 0}, {6, 5, 0}, {5, 7, 0}};
    const std::vector<Vec3> bReversed = {{5, 7, 0}, {6, 5, 0}, {5, 5, 0}};
    EXPECT_TRUE(First::PlanesAreOnSamePlane(a, b));
    EXPECT_TRUE(First::PlanesAreOnSamePlane(a, bReversed));
    EXPECT_FALSE(
        First::PlanesAreOnSamePlane(a, std::vector<Vec3>{{5, 5, 0.001f}, {6, 5, 0.001f}, {5, 7, 0.001f}}));
    // A triangle with a repeated vertex has no normal, so it matches no plane even though its
    // points lie in this one.
    EXPECT_FALSE(First::PlanesAreOnSamePlane(a, std::vector<Vec3>{{5, 5, 0}, {5, 5, 0}, {5, 7, 0}}));
    // A large tilted triangle lies in its own plane.
    const std::vector<Vec3> tilted = {{0, 0, 0}, {20, 0, 0}, {0, 20, 20}};
    EXPECT_TRUE(First::PlanesAreOnSamePlane(tilted, tilted));
    EXPECT_TRUE(
        Third::PlanesAreOnSamePlaneV2(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, b));
    EXPECT_FALSE(First::PlanesAreOnSamePlaneV2(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, b));
    EXPECT_TRUE(First::TrisIsOnSamePlane(a, b));
    // Unlike PlanesAreOnSamePlane, this test minds the winding: the same triangle listed backwards
    // fails.
    EXPECT_FALSE(First::TrisIsOnSamePlane(a, bReversed));
}

TEST(AngleFan, KeepsPointsInAngleOrderAndFindsTheReflexGap) {
    NLinkArrByAngleForEdge fan;
    fan.SetBasePoints({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1});
    // Ids count down from 19. The third argument takes 19 as the zero direction, and the second
    // takes 18, half a turn on.
    EXPECT_EQ(fan.PtNoList.FirstEntry, 19);
    EXPECT_FLOAT_EQ(fan.AngleFromBase[18], 3.1415927f);
    EXPECT_TRUE(fan.FindReflexAng().empty()); // two gaps of exactly half a turn
    EXPECT_EQ(fan.AddPt({0, -1, 0}), 17);
    EXPECT_EQ(fan.AddPt({0, 1, 0}), 16);
    EXPECT_EQ(fan.AddPt({0, 2, 0}), 15);
    EXPECT_EQ(fan.AddPt({2, 0, 0}), 14);
    std::vector<std::int64_t> chain;
    for (std::int64_t id = fan.PtNoList.FirstEntry, k = 0; k < fan.PtNoList.NoOfItems; ++k) {
        chain.push_back(id);
        id = fan.PtNoList.Child[id];
    }
    // Order by angle about the normal: 19 and 14 at 0, 16 and 15 at a quarter turn, 18 at a half,
    // 17 at three quarters. A point with an angle already present goes after the earlier one.
    EXPECT_EQ(chain, (std::vector<std::int64_t>{19, 14, 16, 15, 18, 17}));
    EXPECT_TRUE(fan.FindReflexAng().empty());

    N3LinkArrByAngleForEdge narrow;
    narrow.SetBasePoints({0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1});
    const std::vector<Vec3> gap = narrow.FindReflexAng();
    // The gap runs from {1, 1, 0} at an eighth of a turn round to {1, 0, 0}. The result lists the
    // centre, then the start and the end of the gap.
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap[0], Vec3::Zero());
    EXPECT_EQ(gap[1], (Vec3{1, 1, 0}));
    EXPECT_EQ(gap[2], (Vec3{1, 0, 0}));
    // The two base points and these 18 fill all 20 places. Repeated directions still use one, as k
    // = 0 does here.
    for (int k = 0; k < 18; ++k) {
        narrow.AddPt({1, 0.1f * static_cast<float>(k), 0});
    }
    EXPECT_THROW(narrow.AddPt({0, 1, 0}), std::out_of_range);
}

} // namespace
} // namespace tw

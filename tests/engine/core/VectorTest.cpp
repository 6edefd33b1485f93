#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace tw {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vec3Test, SumsInTheFixedOrderAndNormalisesTinyVectorsToZero) {
    // y is summed first: with these magnitudes a different order rounds differently.
    const Vec3 v{1.0f, 1e8f, -1e8f};
    EXPECT_EQ(Vec3::Dot(v, Vec3::One()), (1e8f * 1.0f + 1.0f * 1.0f) + -1e8f * 1.0f);
    EXPECT_EQ(Vec3::Normalize({1e-6f, 0, 0}), Vec3::Zero());
    EXPECT_TRUE(Vec3::Identical(Vec3::Normalize({std::nanf(""), 0, 0}), Vec3::Zero()));
    ExpectNear(Vec3::Normalize({3, 0, 4}), {0.6f, 0, 0.8f});
    ExpectNear(Vec3::Cross(Vec3::Forward(), Vec3::Up()), Vec3::Left());
}

TEST(Vec3Test, AngleIsZeroForZeroVectorsAndNotANumberPropagates) {
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::Right(), Vec3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::Right(), Vec3::Left()), 180.0f);
    EXPECT_EQ(Vec3::Angle(Vec3::Zero(), Vec3::Up()), 0.0f);
    EXPECT_TRUE(std::isnan(Vec3::Angle({std::numeric_limits<float>::infinity(), 0, 0}, Vec3::Right())));
}

TEST(Vec3Test, ThresholdsOfNormalisingEqualityAndAngleLieWhereTheKernelExpects) {
    // Normalising: a length above 1e-5 gives a unit vector, at or below it the zero vector.
    EXPECT_TRUE(Vec3::Identical(Vec3::Normalize({0.99e-5f, 0, 0}), Vec3::Zero()));
    EXPECT_TRUE(Vec3::Identical(Vec3::Normalize({0, 1.01e-5f, 0}), Vec3::Up()));
    Vec3 inPlace{0, 0, 0.99e-5f};
    inPlace.Normalize();
    EXPECT_TRUE(Vec3::Identical(inPlace, Vec3::Zero()));
    // Equality: a squared distance below 9.9999994e-11 (a distance just under 1e-5).
    const struct {
        float offset;
        bool equal;
    } cases[] = {{0.0f, true}, {0.99e-5f, true}, {1.01e-5f, false}, {std::nanf(""), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Vec3(1, 0, 3) == Vec3(1, c.offset, 3), c.equal) << c.offset;
    }
    // Angle: 0 when the root of the product of squared lengths is below 1e-15, measured above.
    EXPECT_EQ(Vec3::Angle({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vec3::Angle({1e-7f, 0, 0}, {0, 1e-7f, 0}), 90.0f);
    // Only the arc cosine is double: its float value times the float 57.29578 (not one double product).
    EXPECT_EQ(Vec3::Angle({1, 0, 0}, {1, 0.04f, 0}), 0x1.2530cap+1f);
    EXPECT_EQ(Vec3::Angle({1, 0, 0}, {1, 0.08f, 0}), 0x1.24bb4ap+2f);
}

TEST(QuatTest, TurnsFollowTheLeftHandedConvention) {
    // +90 degrees about +y takes +x to -z and +z to +x.
    const Quat turn = Quat::AngleAxis(90.0f, Vec3::Up());
    ExpectNear(turn * Vec3::Right(), Vec3::Back());
    ExpectNear(turn * Vec3::Forward(), Vec3::Right());
    // An axis of any length; a zero axis turns nothing.
    ExpectNear(Quat::AngleAxis(90.0f, {0, 5, 0}) * Vec3::Right(), Vec3::Back());
    EXPECT_TRUE(Quat::Identical(Quat::AngleAxis(45.0f, Vec3::Zero()), Quat::Identity()));
}

TEST(QuatTest, EulerAppliesZThenXThenYAndReadsBackInRange) {
    const Quat q = Quat::Euler(30.0f, 40.0f, 50.0f);
    const Quat composed = Quat::AngleAxis(40.0f, Vec3::Up()) * Quat::AngleAxis(30.0f, Vec3::Right()) *
                          Quat::AngleAxis(50.0f, Vec3::Forward());
    EXPECT_TRUE(q == composed);
    ExpectNear(q.EulerAngles(), {30.0f, 40.0f, 50.0f}, 1e-3f);
    ExpectNear(Quat::Euler(-10.0f, -90.0f, 0.0f).EulerAngles(), {350.0f, 270.0f, 0.0f}, 1e-3f);
    // Zero reads back as +0, never -0 (which would turn atan2 and reciprocals the other way).
    for (const Quat& turn : {Quat::Identity(), Quat::Euler(0, 90, 0), Quat::Euler(0, 0, 30)}) {
        const Vec3 angles = turn.EulerAngles();
        EXPECT_FALSE(std::signbit(angles.x) || std::signbit(angles.y) || std::signbit(angles.z));
    }
}

TEST(QuatTest, OppositeHorizontalDirectionsTurnAboutWorldUp) {
    const struct {
        Vec3 from;
        Vec3 to;
    } cases[] = {
        {Vec3::Right(), Vec3::Left()},
        {Vec3::Forward(), Vec3::Back()},
        {Vec3::Normalize({1, 0, 1}), Vec3::Normalize({-1, 0, -1})},
        {{1, 1e-16f, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        const Quat q = Quat::FromToRotation(c.from, c.to);
        float angle = 0;
        Vec3 axis;
        q.ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, 180.0f, 1e-3f);
        ExpectNear(axis, Vec3::Up(), 1e-5f);
        ExpectNear(q * c.from, c.to, 1e-5f);
    }
    ExpectNear(Quat::FromToRotation(Vec3::Up(), Vec3::Down()) * Vec3::Up(), Vec3::Down(), 1e-5f);
    ExpectNear(Quat::FromToRotation(Vec3::Right(), Vec3::Up()) * Vec3::Right(), Vec3::Up(), 1e-6f);
}

TEST(QuatTest, LookRotationPointsForwardWithUpAbove) {
    const Quat q = Quat::LookRotation({1, 0, 1});
    ExpectNear(q * Vec3::Forward(), Vec3::Normalize({1, 0, 1}));
    ExpectNear(q * Vec3::Up(), Vec3::Up());
    ExpectNear(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());
}

TEST(Mat4Test, InverseUndoesATransform) {
    const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 3, 4});
    const Vec3 p{0.5f, -1.0f, 7.0f};
    ExpectNear(m.InverseAffine().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f);
}

} // namespace
} // namespace tw

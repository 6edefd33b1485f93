#pragma once

#include <cmath>

namespace tw {

// Three 32-bit floats in world units; x right, y up, z forward (left-handed).
//
// The order of every sum is fixed, because the geometry kernel's results (and the levels laid out
// with them) depend on the exact rounding: a length sums y, x, z; a dot product likewise. The build
// forbids fused multiply-add, so each product is rounded before it is added.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Below this length a vector normalises to zero.
    static constexpr float NormaliseEpsilon = 1e-5f;
    // Two vectors are equal when the squared length of their difference is below this.
    static constexpr float EqualitySqrDistance = 9.9999994e-11f;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vec3& operator+=(Vec3 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

    // Approximate equality: squared distance below EqualitySqrDistance. Not-a-number is never equal.
    friend bool operator==(Vec3 a, Vec3 b) { return SqrMagnitude(a - b) < EqualitySqrDistance; }
    friend bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }
    // Bitwise-exact comparison, for caches and change detection.
    static constexpr bool Identical(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    static constexpr float SqrMagnitude(Vec3 v) { return v.y * v.y + v.x * v.x + v.z * v.z; }
    static float Magnitude(Vec3 v) { return std::sqrt(SqrMagnitude(v)); }
    static float Distance(Vec3 a, Vec3 b) { return Magnitude(a - b); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.y * b.y + a.x * b.x + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    // The unit vector; the zero vector when the length is at most 1e-5 or not a number.
    static Vec3 Normalize(Vec3 v) {
        const float length = Magnitude(v);
        if (length > NormaliseEpsilon) {
            return v / length;
        }
        return Zero();
    }
    float magnitude() const { return Magnitude(*this); }
    constexpr float sqrMagnitude() const { return SqrMagnitude(*this); }
    Vec3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // The angle between a and b in degrees, 0 when either is (nearly) zero; not-a-number propagates.
    static float Angle(Vec3 a, Vec3 b);
    // The angle from a to b about axis, negative when the turn is clockwise looking down the axis.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

    static Vec3 Lerp(Vec3 a, Vec3 b, float t);
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 Project(Vec3 v, Vec3 onNormal);
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
    static Vec3 Min(Vec3 a, Vec3 b);
    static Vec3 Max(Vec3 a, Vec3 b);
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
    static Vec3 ClampMagnitude(Vec3 v, float maxLength);

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

} // namespace tw

#pragma once

#include "engine/core/Vec3.h"

namespace tw {

// A unit quaternion rotation. Angles in the interface are degrees.
//
// Rotations act on coordinates as the usual quaternion formula does, which in our left-handed space
// means: +90 degrees about +y takes +x to -z and +z to +x. Euler angles apply z, then x, then y,
// about the fixed world axes, and read back in [0, 360).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }

    // A turn of angleInDeg about axis, of any length; a zero axis turns nothing.
    static Quat AngleAxis(float angleInDeg, Vec3 axis);
    // z about world z first, then x about world x, then y about world y.
    static Quat Euler(float xInDeg, float yInDeg, float zInDeg);
    static Quat Euler(Vec3 anglesInDeg) { return Euler(anglesInDeg.x, anglesInDeg.y, anglesInDeg.z); }
    // The shortest rotation taking from onto to. Opposite directions turn by half a turn about an
    // axis perpendicular to them, chosen as close to world up as possible: opposite horizontal
    // directions always turn about world up, so that a turned roof bumper never kicks downwards.
    static Quat FromToRotation(Vec3 from, Vec3 to);
    // The rotation whose +z is forward and whose +y leans towards up.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quat Normalize(Quat q);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle between two rotations in degrees, in [0, 180].
    static float Angle(Quat a, Quat b);
    static Quat Slerp(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegreesDelta);

    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    // The rotation as an angle in degrees and a unit axis.
    void ToAngleAxis(float& angleInDeg, Vec3& axis) const;

    // Composition: (a * b) applies b first, then a.
    friend Quat operator*(Quat a, Quat b);
    friend Vec3 operator*(Quat q, Vec3 v);
    // Rotations that differ by less than a rounding error compare equal.
    friend bool operator==(Quat a, Quat b);
    friend bool operator!=(Quat a, Quat b) { return !(a == b); }
    static constexpr bool Identical(Quat a, Quat b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

} // namespace tw

/*
 * Builds rotations from angles, axes and directions, blends and compares them, and reads them back
 * as angles. Trigonometry and square roots run in double and narrow to float at the end. The
 * vector product, Angle and EulerAngles take unit quaternions for granted; operator* does not
 * renormalise, so long chains of products need a Normalize. A zero axis, direction or quaternion
 * gives the identity instead of a division by zero. Since q and -q are the same rotation,
 * comparing and blending allow for the sign of the dot product.
 */
#include "engine/core/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;

// Wraps degrees into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    // Adding +0 turns a -0 (from asin or atan2 of -0) into +0: angles read back never carry a sign.
    const auto result = static_cast<float>(wrapped + 0.0);
    // A tiny negative angle such as -1e-9 becomes 359.999999999 in double but rounds to 360 as a
    // float, which the half-open range excludes.
    return result >= 360.0f ? 0.0f : result;
}

// The quaternion of an orthonormal basis given as the images of +x, +y and +z.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // The trace is 4*w*w - 1, and each branch divides by four times one component, picked large
    // enough to keep the division accurate. Half a turn about y has trace -1 and m11 = 1, so the
    // third branch runs: s = 4, qy = 1, the rest 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quat::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

} // namespace

Quat Quat::AngleAxis(float angleInDeg, Vec3 axis) {
    const double length =
        std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                  static_cast<double>(axis.z) * axis.z);
    if (!(length > 1e-20)) {
        return Identity();
    }
    const double half = angleInDeg * DegToRad * 0.5;
    // Dividing by length here spares normalising the axis: 90 degrees about (0, 2, 0) gives s =
    // 0.3536, so y and w both come out as 0.7071.
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quat Quat::Euler(float xInDeg, float yInDeg, float zInDeg) {
    return AngleAxis(yInDeg, Vec3::Up()) * AngleAxis(xInDeg, Vec3::Right()) *
           AngleAxis(zInDeg, Vec3::Forward());
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 f = Vec3::Normalize(from);
    const Vec3 t = Vec3::Normalize(to);
    if (Vec3::Identical(f, Vec3::Zero()) || Vec3::Identical(t, Vec3::Zero())) {
        return Identity();
    }
    const double dot =
        static_cast<double>(f.x) * t.x + static_cast<double>(f.y) * t.y + static_cast<double>(f.z) * t.z;
    if (dot > 1.0 - 1e-7) {
        return Identity();
    }
    // Near half a turn both the cross product and 1 + dot below shrink towards zero, so the axis
    // has to come from elsewhere.
    if (dot < -1.0 + 1e-6) {
        // Opposite: half a turn about the axis perpendicular to f nearest to world up.
        Vec3 axis = Vec3::Up() - f * Vec3::Dot(Vec3::Up(), f);
        if (Vec3::Magnitude(axis) < 0.1f) {
            axis = Vec3::Right() - f * Vec3::Dot(Vec3::Right(), f);
        }
        return AngleAxis(180.0f, Vec3::Normalize(axis));
    }
    const Vec3 c = Vec3::Cross(f, t);
    // The cross product has length sin and w is 1 + cos of the full angle; normalised, these are
    // the sine and cosine of the half angle. For 90 degrees both are 1 and become 0.7071.
    return Normalize({c.x, c.y, c.z, static_cast<float>(1.0 + dot)});
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Vec3::Normalize(forward);
    if (Vec3::Identical(f, Vec3::Zero())) {
        return Identity();
    }
    Vec3 right = Vec3::Normalize(Vec3::Cross(up, f));
    if (Vec3::Identical(right, Vec3::Zero())) {
        // Forward is along up: any roll will do, so take the shortest turn from +z.
        return FromToRotation(Vec3::Forward(), f);
    }
    const Vec3 trueUp = Vec3::Cross(f, right);
    return FromBasis(right, trueUp, f);
}

Quat Quat::Normalize(Quat q) {
    const double length = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                                    static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
    if (!(length > 1e-20)) {
        return Identity();
    }
    return {static_cast<float>(q.x / length), static_cast<float>(q.y / length),
            static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

float Quat::Angle(Quat a, Quat b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Turns under about 0.16 degrees count as none, which lets RotateTowards land exactly on its
    // target.
    if (dot > 1.0f - 1e-6f) {
        return 0.0f;
    }
    return static_cast<float>(std::acos(static_cast<double>(dot)) * 2.0 * RadToDeg);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    double dot = Dot(a, b);
    if (dot < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Above this limit sinTheta nears zero, so the plain linear weights stay. Halfway between
    // rotations half a turn apart, dot is 0 and theta 90 degrees, so both weights are 0.7071.
    if (dot < 0.9995) {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a step of 30, t is 1/3; a step of 120 is capped at 1, so the
    // target is not passed.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vec3 Quat::EulerAngles() const {
    const Quat& q = *this;
    // Rows 1 and the columns used below of the rotation matrix R = Ry * Rx * Rz.
    const double xx = q.x * static_cast<double>(q.x), yy = q.y * static_cast<double>(q.y),
                 zz = q.z * static_cast<double>(q.z);
    const double xy = q.x * static_cast<double>(q.y), xz = q.x * static_cast<double>(q.z),
                 yz = q.y * static_cast<double>(q.z);
    const double wx = q.w * static_cast<double>(q.x), wy = q.w * static_cast<double>(q.y),
                 wz = q.w * static_cast<double>(q.z);
    const double m00 = 1.0 - 2.0 * (yy + zz);
    const double m02 = 2.0 * (xz + wy);
    const double m10 = 2.0 * (xy + wz);
    const double m11 = 1.0 - 2.0 * (xx + zz);
    const double m12 = 2.0 * (yz - wx);
    const double m20 = 2.0 * (xz - wy);
    const double m22 = 1.0 - 2.0 * (xx + yy);
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    // Here cos x is nearly 0, and it multiplies all four terms the other branch feeds to atan2.
    // With z set to 0, y takes up the difference: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sinX) > 0.9999995) {
        // Looking straight up or down: the z turn merges into the y turn.
        ax = std::asin(sinX);
        ay = std::atan2(-m20, m00);
        az = 0.0;
    } else {
        // asin stays within 90 degrees either side of 0, so larger x turns come back in another
        // form: Euler(120, 0, 0) reads as (60, 180, 180).
        ax = std::asin(sinX);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    }
    return {WrapDegrees(ax * RadToDeg), WrapDegrees(ay * RadToDeg), WrapDegrees(az * RadToDeg)};
}

void Quat::ToAngleAxis(float& angleInDeg, Vec3& axis) const {
    const Quat q = Normalize(*this);
    const double w = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    angleInDeg = static_cast<float>(2.0 * std::acos(w) * RadToDeg);
    const double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vec3::Right();
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
    // v' = v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    const Vec3 u{q.x, q.y, q.z};
    // Holds only for unit q. For +90 degrees about +y and v = (1, 0, 0), t is (0, 0, -1.414), t *
    // w is (0, 0, -1) and u x t is (-1, 0, 0), which sums to (0, 0, -1).
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::Cross(u, t);
}

bool operator==(Quat a, Quat b) {
    return std::fabs(Quat::Dot(a, b)) > 1.0f - 1e-6f;
}

} // namespace tw

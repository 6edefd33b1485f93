/*
 * Builds, applies, inverts and multiplies column-major affine matrices. TRS writes the transformed
 * axes into the first three columns and the translation into the fourth; the point, vector and
 * inverse functions read that layout and take the bottom row to be 0, 0, 0, 1.
 */
#include "engine/core/Mat4.h"

#include <cmath>

namespace tw {

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    const Vec3 xAxis = rotation * Vec3::Right() * scale.x;
    const Vec3 yAxis = rotation * Vec3::Up() * scale.y;
    const Vec3 zAxis = rotation * Vec3::Forward() * scale.z;
    Mat4 r;
    r.m[0] = {xAxis.x, xAxis.y, xAxis.z, 0.0f};
    r.m[1] = {yAxis.x, yAxis.y, yAxis.z, 0.0f};
    r.m[2] = {zAxis.x, zAxis.y, zAxis.z, 0.0f};
    r.m[3] = {position.x, position.y, position.z, 1.0f};
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Invert the 3 by 3 part by cofactors, in double for stability, then the translation.
    const double a00 = m[0][0], a01 = m[1][0], a02 = m[2][0];
    const double a10 = m[0][1], a11 = m[1][1], a12 = m[2][1];
    const double a20 = m[0][2], a21 = m[1][2], a22 = m[2][2];
    // cRC is row R, column C of the adjugate, already transposed and signed, so dividing by det
    // gives that entry of the inverse.
    const double c00 = a11 * a22 - a12 * a21, c01 = a02 * a21 - a01 * a22, c02 = a01 * a12 - a02 * a11;
    const double c10 = a12 * a20 - a10 * a22, c11 = a00 * a22 - a02 * a20, c12 = a02 * a10 - a00 * a12;
    const double c20 = a10 * a21 - a11 * a20, c21 = a01 * a20 - a00 * a21, c22 = a00 * a11 - a01 * a10;
    const double det = a00 * c00 + a01 * c10 + a02 * c20;
    // A uniform scale's determinant is its cube: 0.001 gives 1e-9 and inverts, 1e-11 gives 1e-33
    // and yields the identity. The negated test also sends NaN there.
    if (!(std::fabs(det) > 1e-30)) {
        return Identity();
    }
    const double inv = 1.0 / det;
    Mat4 r;
    r.m[0] = {static_cast<float>(c00 * inv), static_cast<float>(c10 * inv), static_cast<float>(c20 * inv),
              0.0f};
    r.m[1] = {static_cast<float>(c01 * inv), static_cast<float>(c11 * inv), static_cast<float>(c21 * inv),
              0.0f};
    r.m[2] = {static_cast<float>(c02 * inv), static_cast<float>(c12 * inv), static_cast<float>(c22 * inv),
              0.0f};
    // The inverse must undo the translation in its own space, so the old one goes through the
    // inverted columns, which have to be filled by now, and is negated.
    const Vec3 t = r.MultiplyVector(Translation());
    r.m[3] = {-t.x, -t.y, -t.z, 1.0f};
    return r;
}

// The right operand acts first: a * b takes a point through b and then through a.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c][row] = a.m[0][row] * b.m[c][0] + a.m[1][row] * b.m[c][1] + a.m[2][row] * b.m[c][2] +
                          a.m[3][row] * b.m[c][3];
        }
    }
    return r;
}

} // namespace tw

#pragma once

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

#include <array>

namespace tw {

// A 4 by 4 affine matrix, column-major: m[column][row]. Used for object-to-world transforms.
struct Mat4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Mat4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Vec3 Column(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
    Vec3 Translation() const { return Column(3); }
    // The inverse of an affine matrix; a singular one inverts to the identity.
    Mat4 InverseAffine() const;

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

} // namespace tw

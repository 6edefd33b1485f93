/*
 * Compares two directions by their normalised vectors, so length plays no part until a vector is
 * too short to normalise.
 */
#include "geometry/foundations/maths/Variants.h"

namespace tw {

bool ComponentwiseSameDirection::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    const Vec3 u1 = Vec3::Normalize(V1);
    const Vec3 u2 = Vec3::Normalize(V2);
    const auto t = static_cast<float>(Tolerance);
    for (int c = 0; c < 3; ++c) {
        // Written as a negated "inside" test, so a not-a-number component gives false.
        if (!(u1[c] - t < u2[c] && u2[c] < u1[c] + t)) {
            return false;
        }
    }
    return true;
}

bool AngleSameDirection::VectSameDir(Vec3 V1, Vec3 V2, double /*Tolerance*/) {
    return Vec3::Angle(Vec3::Normalize(V1), Vec3::Normalize(V2)) < MaxDegrees;
}

} // namespace tw

/*
 * Finds the smallest distance between two segments by solving for the nearest positions s and t
 * along them, clamping both to the segments and measuring the remaining gap.
 */
#include "geometry/foundations/maths/SegmentProximity.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
struct D3 {
    double x, y, z;
};
D3 Sub(Vec3 a, Vec3 b) {
    return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y, static_cast<double>(a.z) - b.z};
}
double Dot(D3 a, D3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
} // namespace

double SegmentSegmentDistance(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    // Closest points of two segments: minimise |a1 + s d1 - b1 - t d2| over s, t in [0, 1].
    const D3 d1 = Sub(a2, a1);
    const D3 d2 = Sub(b2, b1);
    const D3 r = Sub(a1, b1);
    const double a = Dot(d1, d1);
    const double e = Dot(d2, d2);
    const double f = Dot(d2, r);
    double s = 0.0;
    double t = 0.0;
    // The limits apply to squared lengths, so a segment shorter than about 1e-12 is treated as a
    // point and never used as a divisor.
    if (a <= 1e-24 && e <= 1e-24) {
        s = t = 0.0;
    } else if (a <= 1e-24) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= 1e-24) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2);
            const double denominator = a * e - b * b;
            // For parallel segments the denominator vanishes and s has no single answer; starting
            // from 0 is enough, as t is derived from it next.
            s = denominator > 1e-24 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            // Clamping t moves the nearest point on the first segment, so s is solved again for
            // that fixed end.
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const D3 gap{r.x + d1.x * s - d2.x * t, r.y + d1.y * s - d2.y * t, r.z + d1.z * s - d2.z * t};
    return std::sqrt(Dot(gap, gap));
}

} // namespace tw

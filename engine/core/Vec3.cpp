#include "engine/core/Vec3.h"

#include <algorithm>
#include <numbers>

namespace tw {

float Vec3::Angle(Vec3 a, Vec3 b) {
    const float r = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (r < 1e-15f) {
        return 0.0f;
    }
    // std::clamp keeps a not-a-number quotient, so the angle is not-a-number too.
    const float cosine = std::clamp(Dot(a, b) / r, -1.0f, 1.0f);
    // Only the arc cosine is taken in double precision; it is rounded to float and scaled by
    // 180/pi rounded to float, in float, as the kernel's tolerances were measured with.
    constexpr auto DegreesPerRadian = static_cast<float>(180.0 / std::numbers::pi);
    return static_cast<float>(std::acos(static_cast<double>(cosine))) * DegreesPerRadian;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float unsignedAngle = Angle(from, to);
    const float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vec3 Vec3::Project(Vec3 v, Vec3 onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    if (!(sqrLength > 1e-30f)) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vec3 Vec3::Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vec3 Vec3::Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    const Vec3 toTarget = target - current;
    const float distance = Magnitude(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

Vec3 Vec3::ClampMagnitude(Vec3 v, float maxLength) {
    const float length = Magnitude(v);
    if (length > maxLength) {
        return v / length * maxLength;
    }
    return v;
}

} // namespace tw

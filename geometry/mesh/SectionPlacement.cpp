/*
 * Turns points given about the local origin to face along a pose, rolls them level and moves them
 * into place. Both public forms go through Place and differ only in the levelling angle they pass
 * for a vertical Direction.
 */
#include "geometry/mesh/SectionPlacement.h"

#include "engine/core/Quat.h"
#include "geometry/graph/KernelVariants.h"

namespace tw {

namespace {
float Degrees(float radians) {
    return (radians * 180.0f) / 3.1415927f;
}
} // namespace

template <class V>
std::vector<Vec3> SectionPlacement<V>::Place(std::span<const Vec3> points, const PosDirRot& pose,
                                             float verticalLevelling) {
    const Vec3 d = pose.Direction;
    Vec3 axis = Vec3::Cross(Vec3::Forward(), d);
    // A Direction along +Z or -Z gives no axis to turn about. For (0, 0, -1) the up axis serves
    // for the half turn; for +Z alpha is about 0.
    if (Vec3::Magnitude(axis) < 1e-5f) {
        axis = Vec3::Up();
    }
    const float alpha = Degrees(V::Math::FindAngleViaVectors(Vec3::Forward(), d, 1e-4f));
    const Vec3 turnedUp = V::Math::RotateV3AroundPointV3(Vec3::Up(), Vec3::Zero(), axis, alpha);
    // The part of up perpendicular to d: (1, 0, 0) gives (0, 1, 0). It vanishes for a vertical d,
    // where the caller's angle is used.
    const Vec3 levelUp = Vec3::Cross(Vec3::Cross(d, Vec3::Up()), d);
    const float beta = Vec3::Magnitude(levelUp) > 1e-8f
                           ? V::Math::FindAngleViaVectors(levelUp, turnedUp, 1e-4f)
                           : verticalLevelling;
    const float signedBeta = V::Math::VectWithinSameDir(Vec3::Cross(turnedUp, levelUp), d) ? beta : -beta;
    const float roll = Degrees(signedBeta + pose.RotationAngle);
    // Every point takes the same two turns, made once.
    const Quat turn = Quat::AngleAxis(alpha, axis);
    // This turn comes second, when local forward already lies on d, so rolling about d leaves the
    // facing unchanged.
    const Quat rollTurn = Quat::AngleAxis(roll, d);
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3 p : points) {
        const Vec3 turned = V::Math::RotateV3AroundPointQ(p, Vec3::Zero(), turn);
        placed.push_back(V::Math::RotateV3AroundPointQ(turned, Vec3::Zero(), rollTurn) + pose.Position);
    }
    return placed;
}

template <class V>
std::vector<Vec3> SectionPlacement<V>::MoveRotateV3s(std::span<const Vec3> BaseV3Arr, const PosDirRot& PDR) {
    // The list form levels a vertical Direction with a half turn (the stair rails rely on it).
    return Place(BaseV3Arr, PDR, 3.1415927f);
}

template <class V>
Vec3 SectionPlacement<V>::MoveRotateV3(Vec3 BaseV3Arr, const PosDirRot& PDR) requires(V::Index != 1) {
    return Place(std::span<const Vec3>(&BaseV3Arr, 1), PDR, 0.0f).front();
}

template struct SectionPlacement<KernelVariant1>;
template struct SectionPlacement<KernelVariant2>;
template struct SectionPlacement<KernelVariant3>;

} // namespace tw

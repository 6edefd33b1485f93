/*
 * Generates poses along a bend or between two given poses and writes them into an array the caller
 * has sized, with a counter naming the next free slot. Both generators write through Append, so
 * successive calls with the same array and counter place their stretches one behind the other.
 */
#include "geometry/mesh/PathPoints.h"

#include "geometry/graph/KernelVariants.h"

#include <cmath>

namespace tw {

namespace {
void Append(std::vector<PosDir>& path, std::int32_t& count, const PosDir& pose) {
    // The bounds check throws before the counter changes, so the counter still equals the number
    // of poses written.
    path.at(static_cast<std::size_t>(count)) = pose;
    count += 1;
}
} // namespace

template <class V>
void PathPoints<V>::AddPointsToBasePathCurveRot(Vec3 RotationAxis, double RotationAngle, Vec3 RotationPt,
                                                Vec3 BasePoint, Vec3 BaseDir, double MaxRotRadius,
                                                double TargetArcLength, std::vector<PosDir>& PathPts,
                                                std::int32_t& NoOfPathPts) {
    // Arc length over radius is the step in radians, turned into degrees here. A length of 0.5 on
    // radius 1 gives about 28.65 degrees.
    const double step = (TargetArcLength / MaxRotRadius) * 180.0 / 3.1415927;
    // The negated test also catches a NaN step, as from 0 / 0; no pose is added then.
    if (!(step > 1e-4)) {
        return;
    }
    // The extra 1 keeps the real increment below the wanted step: 90 degrees at 28.65 gives
    // floor(3.14) + 1 = 4 turns of 22.5. The sign of RotationAngle survives in the increment, and
    // an angle of zero still adds one pose.
    const double steps = std::floor(std::fabs(RotationAngle) / step) + 1.0;
    const double increment = RotationAngle / steps;
    double accumulated = 0.0;
    for (int k = 1; k <= static_cast<int>(steps); ++k) {
        accumulated += increment;
        Append(PathPts, NoOfPathPts,
               V::Math::RotateV3AroundPointV2(BasePoint, RotationPt, RotationAxis,
                                              static_cast<float>(accumulated), BaseDir));
        if (std::fabs(static_cast<float>(accumulated) - static_cast<float>(RotationAngle)) < 1e-4f) {
            break;
        }
    }
}

template <class V>
void PathPoints<V>::AddPointsToBasePathWeightedInterpolation(const PosDir& PD1, const PosDir& PD2,
                                                             std::int32_t NoOfDivisions,
                                                             std::vector<PosDir>& PathPts,
                                                             std::int32_t& NoOfPathPts) {
    const std::int32_t n = NoOfDivisions;
    if (n <= 0) {
        return;
    }
    // Handled apart because the weights below divide by n - 1.
    if (n == 1) {
        Append(PathPts, NoOfPathPts, PD2);
        return;
    }
    std::vector<Vec3> blend;
    std::vector<Vec3> sums;
    Vec3 sum;
    for (std::int32_t i = 0; i < n; ++i) {
        const float toFirst = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        const float toSecond = static_cast<float>(i) / static_cast<float>(n - 1);
        blend.push_back(PD1.Direction * toFirst + PD2.Direction * toSecond);
        sum = sum + blend.back();
        sums.push_back(sum);
    }
    // Running sums over the total give the share of the way covered. For n = 3 and direction
    // components 1 and 3 along an axis, the blends are 1, 2, 3, the sums 1, 3, 6 and the shares
    // 1/6, 1/2 and 1, so the spacing widens as the blend grows.
    const Vec3 total = sums.back();
    const Vec3 span = PD2.Position - PD1.Position;
    for (std::int32_t j = 0; j < n; ++j) {
        Vec3 position;
        for (int axis = 0; axis < 3; ++axis) {
            const float even = static_cast<float>(j + 1) / static_cast<float>(n);
            // Decided per axis, which guards the division; both branches reach 1 at the last pose.
            const float fraction =
                total[axis] != 0.0f ? sums[static_cast<std::size_t>(j)][axis] / total[axis] : even;
            position[axis] = PD1.Position[axis] + span[axis] * fraction;
        }
        Append(PathPts, NoOfPathPts, PosDir(position, blend[static_cast<std::size_t>(j)]));
    }
}

template struct PathPoints<KernelVariant1>;
template struct PathPoints<KernelVariant2>;
template struct PathPoints<KernelVariant3>;

} // namespace tw

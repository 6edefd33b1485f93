/*
 * Turns 3D points into UVs by choosing two axes from a normal, taking each point's dot product
 * with them, dividing by the unit length and shifting the result. The centroid-based forms share
 * one projection loop and differ only in whether the axes are turned first; the anchored form has
 * its own loop, which subtracts no origin before projecting. No state is kept between calls.
 */
#include "geometry/graph/PlanarUVs.h"

#include "geometry/graph/KernelVariants.h"

#include <stdexcept>

namespace tw {

namespace {
// The division needs at least one point, which is why callers return early on empty input.
// Repeated points count each time and pull the centre towards them.
Vec3 Centroid(std::span<const Vec3> points) {
    Vec3 sum = Vec3::Zero();
    for (const Vec3 p : points) {
        sum = sum + p;
    }
    const auto count = static_cast<float>(points.size());
    return Vec3(sum.x / count, sum.y / count, sum.z / count);
}

std::vector<Vec2> Project(std::span<const Vec3> points, Vec3 origin, Vec3 u, Vec3 v, float unit,
                          float xOffset, float yOffset) {
    std::vector<Vec2> uvs;
    uvs.reserve(points.size());
    for (const Vec3 p : points) {
        const Vec3 d = p - origin;
        // The offset is added after the division, so it is in UV units: 3 along u with unit 2 and
        // offset 0.25 gives 1.75.
        uvs.emplace_back(Vec3::Dot(d, u) / unit + xOffset, Vec3::Dot(d, v) / unit + yOffset);
    }
    return uvs;
}
} // namespace

template <class V> typename PlanarUVs<V>::Axes PlanarUVs<V>::ProjectionAxes(Vec3 NormalDir) {
    // Must come before the cross product, which shrinks to zero as the normal nears the up axis
    // and then gives no usable direction.
    if (V::Math::VectSameDir(Vec3::Up(), NormalDir, 0.001)) {
        return {Vec3::Right(), Vec3::Forward()};
    }
    const Vec3 u = Vec3::Normalize(Vec3::Cross(NormalDir, Vec3::Up()));
    if (Vec3::SqrMagnitude(u) == 0.0f) {
        // Straight down: no horizontal axis follows from the normal, so the world axes serve.
        return {Vec3::Right(), Vec3::Forward()};
    }
    // Both axes are normalized, so the length of NormalDir does not scale the UVs. For the normal
    // (0, 0, 1), U is (-1, 0, 0) and V is (0, 1, 0).
    return {u, Vec3::Normalize(Vec3::Cross(u, NormalDir))};
}

template <class V>
std::vector<Vec2> PlanarUVs<V>::CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength,
                                             float XOffset, float YOffset) {
    if (V3Var1.empty()) {
        return {};
    }
    const Axes axes = ProjectionAxes(NormalDir);
    // With the centroid as origin, moving all points together leaves the UVs unchanged apart from
    // rounding, and the centroid itself lands on the offsets.
    return Project(V3Var1, Centroid(V3Var1), axes.UAxis, axes.VAxis, UVUnitLength, XOffset, YOffset);
}

template <class V>
std::vector<Vec2> PlanarUVs<V>::CalculateUVs00Rotated(std::span<const Vec3> V3Var1, Vec3 NormalDir,
                                                      float UVUnitLength, float RotAlongNormalDeg,
                                                      float XOffset, float YOffset) {
    if (V3Var1.empty()) {
        return {};
    }
    Axes axes = ProjectionAxes(NormalDir);
    if (RotAlongNormalDeg > 0.001f || RotAlongNormalDeg < -0.001f) {
        // The axes are directions, so they turn about the zero point and not about the centroid.
        // Both take the same angle, which keeps them perpendicular.
        axes.UAxis = V::Math::RotateV3AroundPointV3(axes.UAxis, Vec3::Zero(), NormalDir, RotAlongNormalDeg);
        axes.VAxis = V::Math::RotateV3AroundPointV3(axes.VAxis, Vec3::Zero(), NormalDir, RotAlongNormalDeg);
    }
    return Project(V3Var1, Centroid(V3Var1), axes.UAxis, axes.VAxis, UVUnitLength, XOffset, YOffset);
}

template <class V>
std::vector<Vec2> PlanarUVs<V>::CalculateUVs00Anchored(std::span<const Vec3> V3Var1, Vec3 NormalDir,
                                                       float UVUnitLength, float XOffset, float YOffset,
                                                       std::int32_t UVRefVert) {
    if (V3Var1.empty()) {
        return {};
    }
    // Checked after the empty case, so an empty array returns no UVs whatever UVRefVert is.
    if (UVRefVert < 0 || static_cast<std::size_t>(UVRefVert) >= V3Var1.size()) {
        throw std::out_of_range("CalculateUVs00: the reference vertex is not a point of the array");
    }
    const Vec3 reference = V3Var1[static_cast<std::size_t>(UVRefVert)];
    const Axes axes = ProjectionAxes(NormalDir);
    std::vector<Vec2> uvs;
    uvs.reserve(V3Var1.size());
    for (const Vec3 p : V3Var1) {
        // With an upward normal, unit 2, no offsets and a reference at x 1, y 5, a point at x 6, z
        // 4 gets U = 6 / 2 - 1 = 2 and V = 4 / 2 - 5 = -3.
        uvs.emplace_back(Vec3::Dot(p, axes.UAxis) / UVUnitLength + XOffset - reference.x,
                         Vec3::Dot(p, axes.VAxis) / UVUnitLength + YOffset - reference.y);
    }
    return uvs;
}

// The member bodies are visible only here, so another variant needs its own line to link.
template struct PlanarUVs<KernelVariant1>;
template struct PlanarUVs<KernelVariant2>;
template struct PlanarUVs<KernelVariant3>;

} // namespace tw

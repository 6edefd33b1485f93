/*
 * Turns a flat outline into a closed solid made of two caps and one quad per edge. PerimeterCover
 * first widens a polyline into such an outline and hands it to ExtrudedMeshV2, which places it on
 * the pose. Both extruders keep two copies of the far outline: one reversed for the cap, one in
 * the original order for AppendSides, which pairs bottom and top points by index.
 */
#include "geometry/mesh/ExtrudedOutlines.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/MeshCombine.h"
#include "geometry/mesh/SimplePolygons.h"

#include <optional>

namespace tw {

namespace {
// One side face per outline edge, in edge order, with the running perimeter as u when uvUnit is
// given. The closing face lists its vertices the other way round and keeps facing outward.
void AppendSides(std::span<const Vec3> bottom, std::span<const Vec3> top, std::optional<float> uvUnit,
                 float height, std::vector<Mesh>& parts) {
    // Needs top to be at least as long as bottom, with matching order. height is expected in UV
    // units already, and is not read when uvUnit is absent.
    const std::size_t n = bottom.size();
    float u = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        Mesh face;
        const bool closing = i + 1 == n;
        if (closing) {
            face.SetVertices({bottom[i], bottom[j], top[i], top[j]});
        } else {
            face.SetVertices({bottom[j], bottom[i], top[j], top[i]});
        }
        if (uvUnit.has_value()) {
            // With uvUnit = 2, edges 2 and 3 long cover u from 0 to 1 and from 1 to 2.5.
            const float length = Vec3::Distance(bottom[i], bottom[j]) / *uvUnit;
            face.SetUV({Vec2(u, 0.0f), Vec2(u + length, 0.0f), Vec2(u, height), Vec2(u + length, height)});
            u = u + length;
        }
        face.SetTriangles(closing ? std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}
                                  : std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3});
        parts.push_back(std::move(face));
    }
}
} // namespace

template <class V>
Mesh ExtrudedOutlines<V>::ExtrudedMeshV2(std::span<const Vec3> V3Var, const PosDir& OriginThickness,
                                         float UVUnitLength) {
    const std::size_t n = V3Var.size();
    const Vec3 d = OriginThickness.Direction;
    std::vector<Vec3> bottom(n);
    for (std::size_t i = 0; i < n; ++i) {
        bottom[i] = V::Math::RotateV3AroundPointV4(V3Var[i], Vec3::Zero(), Vec3::Forward(), d) +
                    OriginThickness.Position;
    }
    std::vector<Vec3> topCap(n);
    std::vector<Vec3> top(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Reversed so that the loop runs the right way round for the opposite normal: with n = 4,
        // topCap[0] is bottom[3] + d.
        topCap[i] = bottom[n - 1 - i] + d;
        top[i] = bottom[i] + d;
    }
    std::vector<Mesh> parts;
    // A cap that yields no mesh is left out, and the sides are still built.
    if (auto cap = SimplePolygons<V>::CrMPolygonViaEdge(bottom, -d, UVUnitLength)) {
        parts.push_back(std::move(*cap));
    }
    if (auto cap = SimplePolygons<V>::CrMPolygonViaEdge(topCap, d, UVUnitLength)) {
        parts.push_back(std::move(*cap));
    }
    AppendSides(bottom, top, UVUnitLength, Vec3::Magnitude(d) / UVUnitLength, parts);
    return CombineParts(parts);
}

template <class V> Mesh ExtrudedOutlines<V>::ExtrudedMesh(std::span<const Vec3> V3Var, double Thickness) {
    const auto t = static_cast<float>(Thickness);
    const std::size_t n = V3Var.size();
    std::vector<Vec3> topCap(n);
    std::vector<Vec3> top(n);
    for (std::size_t i = 0; i < n; ++i) {
        topCap[i] = V3Var[n - 1 - i] + Vec3(0.0f, 0.0f, t);
        top[i] = V3Var[i] + Vec3(0.0f, 0.0f, t);
    }
    std::vector<Mesh> parts;
    parts.push_back(SimplePolygons<V>::CrMPolygon(V3Var));
    // CrMPolygon is passed no normal, so apart from the shift along z the reversed order is what
    // sets this cap apart from the first.
    parts.push_back(SimplePolygons<V>::CrMPolygon(topCap));
    AppendSides(V3Var, top, std::nullopt, 0.0f, parts);
    return CombineParts(parts);
}

template <class V>
Mesh ExtrudedOutlines<V>::PerimeterCover(std::span<const Vec3> V3Arr, const PosDir& PD, float Thickness,
                                         float UVUnitLength) {
    const std::size_t n = V3Arr.size();
    const auto side = [](Vec3 step) {
        // Gives the right-hand normal of a step: (1, 0, 0) becomes (0, -1, 0).
        return Vec3::Normalize(Vec3::Cross(Vec3(0.0f, 0.0f, -1.0f), step));
    };
    // The outline goes out along the polyline and comes back along its offset copy, which gives
    // the clockwise order the extruder expects. With n = 4, points 0 to 3 are followed by the
    // offsets of 3, 2, 1 and 0.
    std::vector<Vec3> outline(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        outline[i] = V3Arr[i];
    }
    // The two ends have one neighbouring step each and take its normal alone. At least two points
    // are required, since V3Arr[n - 2] and V3Arr[1] are read.
    outline[n] = V3Arr[n - 1] + side(V3Arr[n - 1] - V3Arr[n - 2]) * Thickness;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // The two unit normals are summed, not normalised again: a mitre at right angles, twice
        // the width along a straight run.
        outline[2 * n - 1 - i] =
            V3Arr[i] + (side(V3Arr[i] - V3Arr[i - 1]) + side(V3Arr[i + 1] - V3Arr[i])) * Thickness;
    }
    outline[2 * n - 1] = V3Arr[0] + side(V3Arr[1] - V3Arr[0]) * Thickness;
    return ExtrudedMeshV2(outline, PD, UVUnitLength);
}

template struct ExtrudedOutlines<KernelVariant1>;
template struct ExtrudedOutlines<KernelVariant2>;
template struct ExtrudedOutlines<KernelVariant3>;

} // namespace tw

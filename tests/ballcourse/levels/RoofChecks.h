#pragma once

// What the baked levels' tests check on their buildings: where each roof connection a building
// recorded lies against the roof edge it was recorded on, whether a plan point lies over a
// footprint, and whether a roof wall stands on a point. Distances are in world units, measured in
// plan (x, z) unless stated.

#include "ballcourse/pieces/BuildingCreator.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tw::test {

// The plan distance from p to the segment ab; any points with x and z.
template <typename P> float PlanDistanceToSegment(Vec3 p, P a, P b) {
    const float ex = b.x - a.x;
    const float ez = b.z - a.z;
    const float t = std::clamp(((p.x - a.x) * ex + (p.z - a.z) * ez) / (ex * ex + ez * ez), 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * ex), p.z - (a.z + t * ez));
}

// The plan distance from p to the closed outline's edges.
template <typename Outline> float PlanDistanceToOutline(const Outline& outline, Vec3 p) {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        best = std::min(best, PlanDistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return best;
}

// Whether the plan point p lies inside the closed outline.
template <typename Outline> bool OverOutline(const Outline& outline, Vec3 p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto a = outline[i];
        const auto b = outline[j];
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Twice the closed outline's area in plan, negative when it runs clockwise seen from above.
template <typename Outline> float TwicePlanArea(const Outline& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto a = outline[i];
        const auto b = outline[(i + 1) % outline.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return twice;
}

// A flapper's paddle reaches this far from its hinge (the far side of its rounded tip).
inline constexpr float PaddleReach = 0.22f;

// Where the paddle of a flapper hinged at hinge and pointing toward toward ends, in plan.
inline Vec3 PaddleTip(Vec3 hinge, Vec3 toward) {
    const Vec3 along(toward.x - hinge.x, 0.0f, toward.z - hinge.z);
    return Vec3(hinge.x, 0.0f, hinge.z) + along.normalized() * PaddleReach;
}

struct RecordedConnection {
    Vec3 position;
    bool out = false;
    // From the pose to the segment of the roof edge it was recorded on: a pose that another
    // edge's line took lies beyond that edge's ends.
    float offItsEdge = 0.0f;
    // From the pose to the roof plane, vertically.
    float offTheRoof = 0.0f;
};

// Every connection the building recorded, in the order it keeps them along its outline.
inline std::vector<RecordedConnection> RecordedConnections(const BuildingCreator& building) {
    std::vector<RecordedConnection> found;
    const std::vector<Vec3>& roof = building.Conns.RefPts;
    for (std::int64_t id = building.Conns.FirstEntry; id != -1;
         id = building.Conns.Child[static_cast<std::size_t>(id)]) {
        const auto at = static_cast<std::size_t>(id);
        const Vec3 p = building.Conns.PDRs[at].Position;
        const auto edge = static_cast<std::size_t>(building.Conns.LinkNos[at]);
        found.push_back({.position = p,
                         .out = building.Conns.IsOut[at],
                         .offItsEdge = PlanDistanceToSegment(p, roof[edge], roof[(edge + 1) % roof.size()]),
                         .offTheRoof = std::abs(p.y - building.GetVertProjectionAtTop(p).y)});
    }
    return found;
}

// Whether a roof wall of the world stands on the plan point p at about the height of p: a
// connection's opening must stay free.
inline bool UnderARoofWall(const World& world, Vec3 p) {
    const auto inTriangle = [p](Vec3 a, Vec3 b, Vec3 c) {
        const auto side = [p](Vec3 u, Vec3 v) {
            return (v.x - u.x) * (p.z - u.z) - (v.z - u.z) * (p.x - u.x);
        };
        const float ab = side(a, b);
        const float bc = side(b, c);
        const float ca = side(c, a);
        return (ab >= 0.0f && bc >= 0.0f && ca >= 0.0f) || (ab <= 0.0f && bc <= 0.0f && ca <= 0.0f);
    };
    constexpr float HeightWindow = 0.2f;
    for (const SceneObject* object : world.AllObjects()) {
        const auto filter = object->name() == "Roof Wall" ? object->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->mesh()) {
            continue;
        }
        const std::vector<Vec3>& v = filter->mesh()->vertices();
        const std::vector<std::uint32_t>& t = filter->mesh()->triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec3 a = v[t[i]];
            const Vec3 b = v[t[i + 1]];
            const Vec3 c = v[t[i + 2]];
            const float twiceArea = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
            if (std::abs(twiceArea) > 1e-9f && std::abs(a.y - p.y) < HeightWindow && inTriangle(a, b, c)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace tw::test

/*
 * Wraps the kernel's angle and rotation calls so that turns are taken about world up, and lets
 * callers grow a wall accumulator without first checking that it exists. TurnBetween yields
 * radians while TurnedAboutUp expects degrees, so results pass through Degrees in between.
 */
#include "houses/WallTurns.h"

#include "geometry/foundations/maths/M3iscFunctions.h"

namespace tw::wallturns {

float TurnBetween(Vec3 from, Vec3 to) {
    return static_cast<float>(
        M3iscFunctions::FindAngleCW(Vec3::Zero(), from, to, Vec3::Up(), AngleTolerance));
}

Vec3 TurnedAboutUp(Vec3 p, Vec3 pivot, float deg) {
    return M3iscFunctions::RotateV3AroundPointV3(p, pivot, Vec3::Up(), deg);
}

void AppendTo(std::optional<V3ertTrisUVComb>& into, const M3eshVariblesCls& part, int capacity) {
    if (!into) {
        into = NewAccumulator(capacity);
    }
    std::optional<std::span<const Vec2>> uv2;
    if (part.UV2s) {
        uv2 = std::span<const Vec2>(*part.UV2s);
    }
    into->AddMesh(part.Verts, part.Tris, part.UVs, uv2);
}

void AppendTo(std::optional<V3ertTrisUVComb>& into, const V3ertTrisUVComb& part) {
    if (!into) {
        into = NewAccumulator(2 * part.VertCount);
    }
    into->AddMeshViaVTU(part);
}

// Vertices 0 and 1 stand for the whole mesh: 2 units apart with UVs 0.5 apart gives 0.25.
float UVDensity(const V3ertTrisUVComb& mesh) {
    const float length = Vec3::Distance(mesh.TVert.at(0), mesh.TVert.at(1));
    if (length == 0.0f) {
        return 1.0f;
    }
    return UVDistance(mesh.TUV.at(0), mesh.TUV.at(1)) / length;
}

} // namespace tw::wallturns

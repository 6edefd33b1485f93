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

float UVDensity(const V3ertTrisUVComb& mesh) {
    const float length = Vec3::Distance(mesh.TVert.at(0), mesh.TVert.at(1));
    if (length == 0.0f) {
        return 1.0f;
    }
    return UVDistance(mesh.TUV.at(0), mesh.TUV.at(1)) / length;
}

} // namespace tw::wallturns

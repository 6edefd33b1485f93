/*
 * Builds a right-angled frame of three unit vectors from a direction, or from a direction and a
 * roll. Both builders treat vertical directions apart, since the cross product with world up
 * vanishes there and leaves no side vector. Neither of them sets Position. The static helpers pass
 * their arguments on to the shared maths functions.
 */
#include "geometry/foundations/poses/AxisCls.h"

#include "engine/core/Quat.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <cmath>

namespace tw {

void AxisCls::Define(Vec3 ForwardXDir) {
    const Vec3 forward = Vec3::Normalize(ForwardXDir);
    if (VectSameDir(forward, Vec3::Up(), 0.001)) {
        XX = Vec3::Up();
        YY = Vec3::Left();
        ZZ = Vec3::Forward();
    } else if (VectSameDir(forward, Vec3::Down(), 0.001)) {
        XX = Vec3::Down();
        YY = Vec3::Right();
        ZZ = Vec3::Forward();
    } else {
        XX = forward;
        // For forward (1,0,0) this gives ZZ (0,0,1) and then YY (0,1,0).
        ZZ = Vec3::Normalize(Vec3::Cross(forward, Vec3::Up()));
        YY = Vec3::Normalize(Vec3::Cross(ZZ, XX));
    }
}

void AxisCls::DefineByPosDirRot(const PosDirRot& PDR) {
    XX = Vec3::Normalize(PDR.Direction);
    const bool up = VectSameDir(PDR.Direction, Vec3::Up(), 0.001);
    if (up || VectSameDir(PDR.Direction, Vec3::Down(), 0.001)) {
        // With no horizontal part to measure a pitch from, the roll starts at a fixed horizontal
        // vector; this also keeps the division below away from zero.
        const Vec3 start = up ? Vec3::Left() : Vec3::Right();
        YY = Vec3::Normalize(Quat::AngleAxis(AngleRules::ToDegrees(PDR.RotationAngle), XX) * start);
        ZZ = Vec3::Normalize(Vec3::Cross(XX, YY));
        return;
    }
    // Tilting world up back by the pitch makes it perpendicular to XX: a 45 degree climb along x
    // gives (-0.707, 0.707, 0). The roll about XX is applied after that.
    const float pitch = std::atan(XX.y / Vec3::Magnitude(Vec3{XX.x, 0.0f, XX.z}));
    const Vec3 noRollUp =
        Quat::AngleAxis(AngleRules::ToDegrees(pitch), Vec3::Cross(XX, Vec3::Up())) * Vec3::Up();
    YY = Quat::AngleAxis(AngleRules::ToDegrees(PDR.RotationAngle), XX) * noRollUp;
    ZZ = Vec3::Cross(XX, YY);
}

bool AxisCls::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return ComponentwiseSameDirection::VectSameDir(V1, V2, Tolerance);
}

Vec3 AxisCls::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg) {
    return MiscFunctions::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

Vec3 AxisCls::RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection) {
    return MiscFunctions::RotateV3AroundPointV4(WPos, RotPtWPos, FromDirection, ToDirection);
}

float AxisCls::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return AngleRules::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

bool AxisCls::IsEq(float V1, float V2, float tolerance) {
    return MiscFunctions::IsEq(V1, V2, tolerance);
}

} // namespace tw

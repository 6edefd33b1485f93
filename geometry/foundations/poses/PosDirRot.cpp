/*
 * Turns a position, a direction and a rough up vector into a pose with an exact perpendicular up
 * and a roll angle, and measures path segments between poses. The roll is an unsigned angle from
 * the law of cosines, then completed to a full-turn range by comparing the normal of the two
 * vectors with Direction. Direction must therefore be stored before the angle is measured.
 */
#include "geometry/foundations/poses/PosDirRot.h"

#include "geometry/foundations/maths/Angles.h"

#include <cmath>

namespace tw {

namespace {
constexpr float FullTurn = 6.2831855f;
constexpr double VerticalSideLimit = 0.001;
constexpr double VerticalUpLimit = 0.005;
constexpr double FullTurnSnap = 0.005;
} // namespace

void PosDirRot::SetVariables(Vec3 PosVar, Vec3 DirVar, Vec3 UpVar) {
    Position = PosVar;
    Direction = DirVar;
    // The limits apply to the raw components: (0.0005, 1, 0) is vertical, (0.002, 1, 0) is not.
    const bool vertical = std::fabs(static_cast<double>(DirVar.x)) < VerticalSideLimit &&
                          std::fabs(static_cast<double>(DirVar.z)) < VerticalSideLimit &&
                          std::fabs(static_cast<double>(DirVar.y)) > VerticalUpLimit;
    if (vertical) {
        Up = Vec3::Normalize(Vec3::Cross(Vec3::Cross(Vec3::Up(), UpVar), Vec3::Up()));
        // Measured from world x and stored without the wrap: a vertical roll may be 2 pi.
        RotationAngle = FindAngleViaVectorsCW(Vec3::Right(), Up, 1e-4f);
        return;
    }
    // The double cross product keeps the part of UpVar perpendicular to DirVar; a parallel UpVar
    // would leave nothing.
    Up = Vec3::Normalize(Vec3::Cross(Vec3::Cross(DirVar, UpVar), DirVar));
    const Vec3 noRollUp =
        Vec3::Normalize(Vec3::Cross(Vec3::Normalize(Vec3::Cross(DirVar, Vec3::Up())), DirVar));
    const float angle = FindAngleViaVectorsCW(noRollUp, Up, 1e-4f);
    RotationAngle = angle;
    // An angle of 6.28 is 0.0032 short of a full turn and becomes 0.
    if (std::fabs(static_cast<double>(FullTurn - angle)) < FullTurnSnap) {
        RotationAngle = 0.0f;
    }
}

float PosDirRot::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return AngleRules::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

float PosDirRot::FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance) {
    const float c = FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
    const Vec3 n = GetNormal(PtOrigin, Pt1, Pt2);
    // Parallel arms give a zero normal, which matches, so the angle stays as measured.
    return VectSameDir(RefNormal, n) ? c : FullTurn - c;
}

float PosDirRot::FindAngleViaVectorsCW(Vec3 V1, Vec3 V2, float Tolerance) const {
    return FindAngleCW(Vec3::Zero(), V1, V2, Direction, Tolerance);
}

Vec3 PosDirRot::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) {
    return Vec3::Cross(Pt1 - PtO, Pt2 - PtO);
}

bool PosDirRot::VectSameDir(Vec3 V1, Vec3 V2) {
    const float m1 = Vec3::Magnitude(V1);
    const float m2 = Vec3::Magnitude(V2);
    const float s = Vec3::Magnitude(V1 + V2);
    const float mmin = m1 < m2 ? m1 : m2;
    // For unit vectors the sum must reach 1.99, which allows about 11.5 degrees between them.
    const double left = static_cast<double>(s) + 0.01 * static_cast<double>(mmin);
    const auto right = static_cast<double>(m1 + m2);
    // Not-a-number counts as the same direction, so the test is "not below".
    return !(left < right);
}

void PathLineCls::CalculateLength() {
    if (PathRaidus == -1.0f) {
        PathLength = Vec3::Distance(SPosDR->Position, EPosDR->Position);
    } else {
        PathLength = PathRaidus * PathAngle;
    }
}

} // namespace tw

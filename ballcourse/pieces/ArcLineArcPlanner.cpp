#include "ballcourse/pieces/ArcLineArcPlanner.h"

#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"

#include <cmath>

namespace tw {

namespace {

constexpr float AngleTolerance = 1e-4f;
constexpr float Pi = 3.1415927f;
// Poses count as on one line when their directions and the joining line agree this closely.
constexpr float InLineSine = 1e-5f;

// The angle of an arc about its axis, in [0, pi]: the kernel's clockwise angle, with a turn past
// a half turn folded back by pi.
float ArcAngle(Vec3 centre, Vec3 from, Vec3 to, Vec3 axis) {
    float t = static_cast<float>(MiscFunctions::FindAngleCW(centre, from, to, axis, AngleTolerance));
    if (t > Pi) {
        t -= Pi;
    }
    return t;
}

} // namespace

std::optional<ArcLineArcPlan> ArcLineArcPlanner::Search(const PosDirRot& Start, const PosDirRot& End,
                                                        float R) {
    const Vec3 ps = Start.Position;
    const Vec3 pe = End.Position;
    const Vec3 ds = Start.Direction.normalized();
    const Vec3 de = End.Direction.normalized();
    AdjustmentVariableFloat leadIn;
    AdjustmentVariableFloat leadOut;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const float a = leadIn.CurrentValue;
        const float b = leadOut.CurrentValue;
        const Vec3 p1 = ps + a * ds;
        const Vec3 p2 = pe - b * de;
        const Vec3 l = p2 - p1;
        const Vec3 m1 = Vec3::Cross(Vec3::Cross(Start.Direction, l), Start.Direction).normalized();
        const Vec3 m2 = Vec3::Cross(Vec3::Cross(End.Direction, -l), End.Direction).normalized();
        const Vec3 c1 = ps + R * m1;
        const Vec3 c2 = pe + R * m2;
        const float d1 = MiscFunctions::PointToRayDistance(c1, p1, p2);
        const float d2 = MiscFunctions::PointToRayDistance(c2, p1, p2);
        if (MiscFunctions::IsEq(d1, R, RadiusTolerance) && MiscFunctions::IsEq(d2, R, RadiusTolerance)) {
            ArcLineArcPlan plan{};
            float along = 0.0f;
            plan.C1 = c1;
            plan.C2 = c2;
            plan.T1 = MiscFunctions::ClosestPointAlongRay(c1, p1, p2, along);
            plan.T2 = MiscFunctions::ClosestPointAlongRay(c2, p1, p2, along);
            plan.A1 = Vec3::Cross(Start.Direction, c1 - ps);
            plan.A2 = Vec3::Cross(End.Direction, c2 - pe);
            plan.t1 = ArcAngle(c1, ps, plan.T1, plan.A1);
            plan.t2 = ArcAngle(c2, plan.T2, pe, plan.A2);
            return plan;
        }
        leadIn.InsertAValue(a, d1 - R);
        leadOut.InsertAValue(b, d2 - R);
    }
    return std::nullopt;
}

std::optional<ArcLineArcPlan> ArcLineArcPlanner::Straight(const PosDirRot& Start, const PosDirRot& End) {
    const Vec3 l = End.Position - Start.Position;
    const float length = l.magnitude();
    const Vec3 ds = Start.Direction.normalized();
    const Vec3 de = End.Direction.normalized();
    const bool alongStart = Vec3::Cross(ds, l).magnitude() <= InLineSine * length && Vec3::Dot(ds, l) > 0.0f;
    const bool alongEnd = Vec3::Cross(de, l).magnitude() <= InLineSine * length && Vec3::Dot(de, l) > 0.0f;
    if (!(length > 0.0f && alongStart && alongEnd)) {
        return std::nullopt;
    }
    ArcLineArcPlan plan{};
    plan.C1 = Start.Position;
    plan.T1 = Start.Position;
    plan.T2 = End.Position;
    plan.C2 = End.Position;
    return plan;
}

std::optional<ArcLineArcPlan> ArcLineArcPlanner::Plan(const PosDirRot& Start, const PosDirRot& End, float R) {
    if (auto plan = Search(Start, End, R)) {
        return plan;
    }
    return Straight(Start, End);
}

} // namespace tw

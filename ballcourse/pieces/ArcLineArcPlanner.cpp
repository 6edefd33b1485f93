/*
 * Joins two poses by an arc, a straight run and a second arc, then turns that line into a list of
 * track poses. Plan tries the numeric Search and falls back on Straight. The plan then goes to
 * Record, which fills three line records and their lengths, and to Sample, which walks the
 * stretches in travel order. Sample takes the radius and lengths from those records, so Record has
 * to run first with the same plan. The entry pose object is shared with the first record and the
 * sample list, and Sample rewrites its direction.
 */
#include "ballcourse/pieces/ArcLineArcPlanner.h"

#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw {

namespace {

constexpr float AngleTolerance = 1e-4f;
constexpr float Pi = 3.1415927f;
// Poses count as on one line when their directions and the joining line agree this closely.
constexpr float InLineSine = 1e-5f;
constexpr double ShortestArc = 0.01;

// The angle of an arc about its axis, in [0, pi]: the kernel's clockwise angle, with a turn past
// a half turn folded back by pi.
float ArcAngle(Vec3 centre, Vec3 from, Vec3 to, Vec3 axis) {
    float t = static_cast<float>(MiscFunctions::FindAngleCW(centre, from, to, axis, AngleTolerance));
    if (t > Pi) {
        t -= Pi;
    }
    return t;
}

// step / R is the angle one step spans, and rounding up keeps the spacing at or below step: angle
// 1.57, R 0.5 and step 0.1 give 1.57 / 0.2 = 7.85, so 8 samples. The negated comparison also sends
// a NaN length to 0.
std::int32_t ArcSamples(float angle, float length, float R, float step) {
    if (!(static_cast<double>(length) > ShortestArc)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::ceil(angle / (step / R)));
}

Vec3 Chord(Vec3 from, Vec3 to) {
    return (to - from).normalized();
}

} // namespace

// Each pass draws a line from a point a ahead of the entry to a point b short of the exit and
// accepts it once it is tangent to a circle of radius R at either pose. With R 1, an entry at the
// origin heading +X and a line running along +Y, a = 1 puts the centre at (0, 1) and the line at x
// = 1, a distance of exactly R; a = 0.5 would miss by -0.5.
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
        // The double cross product keeps the part of l at right angles to the heading, so each
        // circle touches its pose's heading and lies on the side the line turns towards. The exit
        // looks back along the line, hence -l.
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
            // A positive turn about this axis moves the pose forwards. Its length is R times that
            // of the direction, not 1.
            plan.A1 = Vec3::Cross(Start.Direction, c1 - ps);
            plan.A2 = Vec3::Cross(End.Direction, c2 - pe);
            plan.t1 = ArcAngle(c1, ps, plan.T1, plan.A1);
            plan.t2 = ArcAngle(c2, plan.T2, pe, plan.A2);
            return plan;
        }
        // The signed miss goes back with the value that caused it; negative means the line cuts
        // through the circle. Both leads move the same line, so a change in one also shifts the
        // other's error.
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
    // ds has unit length, so the cross product measures length times the sine of the angle, and
    // scaling the limit by length makes the test independent of distance. The dot product rejects
    // a pose facing backwards, which the sine alone would accept.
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

float ArcLineArcLines::Record(const ArcLineArcPlan& plan, float R, const PosDirRotRef& start,
                              const PosDirRotRef& end, PathLineCls& first, PathLineCls& second,
                              PathLineCls& straight) {
    const Vec3 u = Chord(plan.T1, plan.T2);
    first.SPosDR = start;
    first.EPosDR = MakePosDirRot();
    first.EPosDR->Position = plan.T1;
    first.EPosDR->Direction = u;
    first.PathCenter = plan.C1;
    first.PathDirectionAxis = plan.A1;
    first.PathRaidus = R;
    first.PathAngle = plan.t1;
    first.CalculateLength();

    second.SPosDR = MakePosDirRot();
    second.SPosDR->Position = plan.T2;
    second.SPosDR->Direction = u;
    second.EPosDR = end;
    second.PathCenter = plan.C2;
    second.PathDirectionAxis = plan.A2;
    second.PathRaidus = R;
    second.PathAngle = plan.t2;
    second.CalculateLength();

    straight.SPosDR = MakePosDirRot();
    straight.SPosDR->Position = plan.T1;
    straight.EPosDR = MakePosDirRot();
    straight.EPosDR->Position = plan.T2;
    straight.PathRaidus = -1.0f;
    straight.CalculateLength();
    return first.PathLength + straight.PathLength + second.PathLength;
}

void ArcLineArcLines::ChordDirections(std::vector<PosDirRotRef>& samples) {
    // Testing j + 1 < size instead of j < size - 1 keeps an empty list from wrapping the unsigned
    // size. Only positions are read and only directions written, so working in place is fine. A
    // corner from +X to +Y gives (1, 0.5, 0).
    for (std::size_t j = 1; j + 1 < samples.size(); ++j) {
        const Vec3 p = samples[j]->Position;
        samples[j]->Direction =
            Chord(samples[j - 1]->Position, p) + 0.5f * Chord(p, samples[j + 1]->Position);
    }
}

ArcLineArcLines::Samples ArcLineArcLines::Sample(const ArcLineArcPlan& plan, const PathLineCls& first,
                                                 const PathLineCls& straight, const PathLineCls& second,
                                                 const PosDirRotRef& start, const PosDirRot& end, float k,
                                                 Steps steps) {
    const float R = first.PathRaidus;
    const float L1 = first.PathLength;
    const float LS = straight.PathLength;
    const float L2 = second.PathLength;
    const float rs = start->RotationAngle;
    const std::int32_t n1 = ArcSamples(plan.t1, L1, R, steps.ArcStep);
    const std::int32_t n2 = ArcSamples(plan.t2, L2, R, steps.ArcStep);
    const auto byTwist = static_cast<std::int32_t>(std::ceil(std::fabs(k * LS) / steps.MaxTwistStep));
    const auto byLength = static_cast<std::int32_t>(std::ceil(LS / steps.LineStep));
    // The stricter limit wins: LS 2, k 1.5 and MaxTwistStep 0.25 need 3 / 0.25 = 12 samples, where
    // a LineStep of 0.5 alone would need 4.
    const std::int32_t ns = std::max(byTwist, byLength);

    Samples result;
    std::vector<PosDirRotRef>& samples = result.Poses;
    samples.push_back(start);
    result.Along.push_back(0.0f);
    const auto add = [&](Vec3 position, float along) {
        auto pose = MakePosDirRot();
        pose->Position = position;
        pose->RotationAngle = rs + k * along;
        samples.push_back(std::move(pose));
        result.Along.push_back(along);
    };
    // Counting starts at 1 because the stretch before has already placed the shared joint. A count
    // of 0 skips the loop and with it the division. The rotation takes degrees: a t1 of pi / 2 at
    // share 1 / 4 turns by 22.5.
    for (std::int32_t i = 1; i <= n1; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n1);
        add(MiscFunctions::RotateV3AroundPointV3(start->Position, plan.C1, plan.A1,
                                                 plan.t1 * share * 180.0f / Pi),
            L1 * share);
    }
    const Vec3 u = Chord(plan.T1, plan.T2);
    for (std::int32_t i = 1; i <= ns; ++i) {
        const float run = LS * static_cast<float>(i) / static_cast<float>(ns);
        add(plan.T1 + u * run, L1 + run);
    }
    for (std::int32_t i = 1; i <= n2; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n2);
        add(MiscFunctions::RotateV3AroundPointV3(plan.T2, plan.C2, plan.A2, plan.t2 * share * 180.0f / Pi),
            L1 + LS + L2 * share);
    }

    ChordDirections(samples);
    samples.front()->Direction = start->Direction.normalized();
    // With a single sample, front and back are the same entry pose object, and this check keeps
    // the exit from overwriting it. When the second arc got no samples, the last one stands at T2
    // and is moved onto the exit here.
    if (samples.size() > 1) {
        samples.back()->Position = end.Position;
        samples.back()->Direction = end.Direction.normalized();
    }
    return result;
}

} // namespace tw

/*
 * Builds the tube in three stages: a search for the common tangent of the two turning circles, a
 * list of poses along arc, straight and arc, and the section placed on each pose as a ring. Build
 * hands those rings to UniformShapePath, and the public variants differ in whether the arc samples
 * are recorded. The pose list starts with the caller's own entry pose object, so Rings writes to
 * it, while the other poses are new objects. Positions are laid down first, because the directions
 * between the two ends are taken from neighbouring positions.
 */
#include "geometry/mesh/TubeAlongPath.h"

#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/SectionPlacement.h"
#include "geometry/mesh/UniformShapePath.h"

#include <cmath>
#include <vector>

namespace tw {

namespace {

// FindTangent gives up after this many trials, and Rings then takes the straight fallback.
constexpr int kMaxTrials = 10000;
constexpr int kRunSteps = 10;

float Degrees(float radians) {
    return radians * 180.0f / 3.1415927f;
}

// Runs of ten steps over an arc's step poses first..first + steps - 1: their start and end points.
void Runs(const std::vector<PosDirRotRef>& poses, std::size_t first, std::size_t steps,
          std::vector<Vec3>& starts, std::vector<Vec3>& ends) {
    // Neighbouring runs share a pose, so the chain has no gaps: 25 steps give 1-11, 11-21 and
    // 21-25. Zero steps give no run.
    for (std::size_t s = 1; s <= steps; s += kRunSteps) {
        // With 21 steps the run 11-21 has already reached the end, and a run from 21 to 21 would
        // have no length. A single step still gives one run that starts and ends on the same pose.
        if (s == steps && steps != 1) {
            break;
        }
        const std::size_t end = std::min(s + kRunSteps, steps);
        starts.push_back(poses[first + s - 1]->Position);
        ends.push_back(poses[first + end - 1]->Position);
    }
}

// C1 and C2 are the centres of the entry and exit turning circles; T1 and T2 are the points where
// the straight leaves the first and meets the second.
struct Tangent {
    Vec3 C1, C2, T1, T2;
};

// Slides one point forward along the entry ray and one backward along the exit ray until the line
// through both passes at distance R from both centres, within 0.001. The centres are worked out
// again in each trial, because the side they lie on follows that line.
template <class V> std::optional<Tangent> FindTangent(const PosDirRot& in, const PosDirRot& out, float R) {
    AdjustmentVariableFloat leadIn;
    AdjustmentVariableFloat leadOut;
    float lIn = 0.0f;
    float lOut = 0.0f;
    const Vec3 inDir = Vec3::Normalize(in.Direction);
    const Vec3 outDir = Vec3::Normalize(out.Direction);
    for (int trial = 0; trial < kMaxTrials; ++trial) {
        const Vec3 pIn = in.Position + inDir * lIn;
        const Vec3 pOut = out.Position - outDir * lOut;
        const Vec3 f = pOut - pIn;
        Tangent t;
        // The double cross product is the part of f at right angles to the direction, so the
        // circle touches the entry ray at the entry position and lies on the side facing the other
        // point.
        t.C1 = in.Position + Vec3::Normalize(Vec3::Cross(Vec3::Cross(in.Direction, f), in.Direction)) * R;
        t.C2 = out.Position + Vec3::Normalize(Vec3::Cross(Vec3::Cross(out.Direction, -f), out.Direction)) * R;
        const float d1 = V::Math::PointToRayDistance(t.C1, pIn, pOut);
        const float d2 = V::Math::PointToRayDistance(t.C2, pOut, pIn);
        if (V::Math::IsEq(d1, R, 0.001f) && V::Math::IsEq(d2, R, 0.001f)) {
            float along = 0.0f;
            t.T1 = V::Math::ClosestPointAlongRay(t.C1, pIn, pOut, along);
            t.T2 = V::Math::ClosestPointAlongRay(t.C2, pOut, pIn, along);
            return t;
        }
        // The signed error steers the search: above zero the line misses the circle, below zero it
        // cuts it. Each length has its own bracket, although both distances depend on both
        // lengths.
        leadIn.InsertAValue(lIn, d1 - R);
        leadOut.InsertAValue(lOut, d2 - R);
        lIn = leadIn.CurrentValue;
        lOut = leadOut.CurrentValue;
    }
    return std::nullopt;
}

PosDirRotRef NewPose(Vec3 position, Vec3 direction, float roll) {
    PosDirRotRef pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    pose->RotationAngle = roll;
    return pose;
}

} // namespace

template <class V>
Mesh TubeAlongPath<V>::Build(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                             std::span<const Vec3> CrossSect, bool WithEndCaps, float turningRadius,
                             ReturnInfoESAP* record) {
    return UniformShapePath<V>::ExtrudedPathUniformShapeEdgy(
        Rings(InPDR, OutPDR, CrossSect, turningRadius, record), WithEndCaps, false);
}

template <class V>
RingGrid TubeAlongPath<V>::Rings(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                 std::span<const Vec3> CrossSect, float turningRadius,
                                 ReturnInfoESAP* record) {
    const float R = turningRadius;
    const float inRoll = InPDR->RotationAngle;
    const float outRoll = OutPDR.RotationAngle;
    const std::optional<Tangent> tangent = FindTangent<V>(*InPDR, OutPDR, R);
    std::vector<PosDirRotRef> poses{InPDR};
    std::size_t a = 0;
    std::size_t s = 0;
    std::size_t c = 0;
    if (tangent.has_value()) {
        const Tangent& t = *tangent;
        const Vec3 inDir = InPDR->Direction;
        // Each axis is at right angles to the travel direction and to the radius at the tube's
        // end, so the turn stays in the plane that holds both.
        const Vec3 a1 = Vec3::Cross(inDir, t.C1 - InPDR->Position);
        const Vec3 a2 = Vec3::Cross(OutPDR.Direction, t.C2 - OutPDR.Position);
        PathLineCls firstArc;
        firstArc.PathRaidus = R;
        firstArc.PathCenter = t.C1;
        firstArc.PathDirectionAxis = a1;
        firstArc.PathAngle = static_cast<float>(V::Math::FindAngleCW(t.C1, InPDR->Position, t.T1, a1, 1e-4f));
        firstArc.CalculateLength();
        PathLineCls straight;
        straight.PathRaidus = -1.0f;
        straight.SPosDR->Position = t.T1;
        straight.EPosDR->Position = t.T2;
        straight.CalculateLength();
        PathLineCls secondArc;
        secondArc.PathRaidus = R;
        secondArc.PathCenter = t.C2;
        secondArc.PathDirectionAxis = a2;
        secondArc.PathAngle =
            static_cast<float>(V::Math::FindAngleCW(t.C2, t.T2, OutPDR.Position, a2, 1e-4f));
        secondArc.CalculateLength();
        const float l1 = firstArc.PathLength;
        const float ls = straight.PathLength;
        const float l2 = secondArc.PathLength;
        // An angle step of 0.01 / R keeps the arc length between poses at or below 0.01. With R =
        // 0.5 and a quarter turn, 1.5708 / 0.02 = 78.54 gives 79 steps. An arc no longer than 0.01
        // gets no steps.
        const auto arcSteps = [R](const PathLineCls& arc) -> std::size_t {
            return static_cast<double>(arc.PathLength) > 0.01
                       ? static_cast<std::size_t>(std::ceil(arc.PathAngle / (0.01f / R)))
                       : 0;
        };
        a = arcSteps(firstArc);
        c = arcSteps(secondArc);
        // The roll is spread by the plain difference, not wrapped the short way.
        const float rate = (outRoll - inRoll) / (l1 + ls + l2);
        // Starts from one step per 0.7853982 of roll, and a falling roll gives 0. The count stands
        // only if it is at least ten per unit of length; otherwise the rounded-up length replaces
        // it, so ls = 2.5 with a count of 4 ends with 3 steps.
        s = static_cast<std::size_t>(std::max(0.0f, std::ceil(rate * ls / 0.7853982f)));
        if (static_cast<double>(ls) / 0.1 > static_cast<double>(s)) {
            s = static_cast<std::size_t>(std::ceil(ls));
        }
        const Vec3 u = Vec3::Normalize(t.T2 - t.T1);
        // Counting from 1 leaves out the entry position, which is already pose 0. Each point is
        // turned from the entry by its whole angle, so rounding does not build up from step to
        // step.
        for (std::size_t k = 1; k <= a; ++k) {
            const float angle = static_cast<float>(k) * firstArc.PathAngle / static_cast<float>(a);
            poses.push_back(NewPose(
                V::Math::RotateV3AroundPointV3(InPDR->Position, t.C1, a1, Degrees(angle)), {},
                inRoll + rate * (static_cast<float>(k) * R * firstArc.PathAngle / static_cast<float>(a))));
        }
        for (std::size_t j = 1; j <= s; ++j) {
            const float along = ls * static_cast<float>(j) / static_cast<float>(s);
            poses.push_back(NewPose(t.T1 + u * along, {}, inRoll + rate * (l1 + along)));
        }
        // The roll carries on from l1 + ls, which keeps it linear in length across the joint
        // between straight and arc.
        for (std::size_t k = 1; k <= c; ++k) {
            const float angle = static_cast<float>(k) * secondArc.PathAngle / static_cast<float>(c);
            poses.push_back(NewPose(
                V::Math::RotateV3AroundPointV3(t.T2, t.C2, a2, Degrees(angle)), {},
                inRoll + rate * (l1 + ls +
                                 static_cast<float>(k) * R * secondArc.PathAngle / static_cast<float>(c))));
        }
    }
    if (poses.size() == 1) {
        // No tangent, or a path too short for a step: a straight tube from the entry to the exit
        // position. The entry pose object never takes the exit's values.
        poses.push_back(NewPose(OutPDR.Position, {}, outRoll));
        a = 0;
        s = 1;
        c = 0;
    }
    const std::size_t n = poses.size() - 1;
    // The inner directions weigh the step into the pose fully and the step out of it by half, and
    // are not brought to unit length: on a straight stretch the sum has length 1.5.
    for (std::size_t i = 1; i < n; ++i) {
        poses[i]->Direction = Vec3::Normalize(poses[i]->Position - poses[i - 1]->Position) +
                              Vec3::Normalize(poses[i + 1]->Position - poses[i]->Position) * 0.5f;
    }
    InPDR->Direction = Vec3::Normalize(InPDR->Direction);
    // The last pose is put exactly on the exit, so rounding in the arc cannot shift the end ring.
    poses[n]->Position = OutPDR.Position;
    poses[n]->Direction = Vec3::Normalize(OutPDR.Direction);
    if (!tangent.has_value()) {
        // Both rings of the straight fallback face along it, so the tube is a true prism.
        const Vec3 along = Vec3::Normalize(OutPDR.Position - InPDR->Position);
        // When entry and exit coincide there is no direction between them, and the exit's own
        // direction stays.
        poses[n]->Direction = Vec3::SqrMagnitude(along) > 0.0f ? along : poses[n]->Direction;
    }
    RingGrid grid;
    for (std::size_t i = 0; i <= n; ++i) {
        // A copy, so that turning ring 0 along the fallback does not reach the shared entry pose.
        PosDirRot placement = *poses[i];
        if (!tangent.has_value() && i == 0) {
            placement.Direction = poses[n]->Direction;
        }
        grid.push_back(SectionPlacement<V>::MoveRotateV3s(CrossSect, placement));
    }
    if (record != nullptr) {
        *record = ReturnInfoESAP{};
        if (tangent.has_value()) {
            Runs(poses, 1, a, record->C1SV3, record->C1EV3);
            // Pose 0 is the entry, so the second arc starts at a + s + 1: with a = 79 and s = 3
            // the first arc holds poses 1 to 79, the straight 80 to 82, and the second arc starts
            // at 83.
            Runs(poses, a + s + 1, c, record->C2SV3, record->C2EV3);
        } else {
            // The pipe reads both arc lists: one sample at each end.
            record->C1SV3 = record->C1EV3 = {InPDR->Position};
            record->C2SV3 = record->C2EV3 = {OutPDR.Position};
        }
    }
    return grid;
}

template <class V>
Mesh TubeAlongPath<V>::ExtrudedShapeAlongPath(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                              std::span<const Vec3> CrossSect, ReturnInfoESAP& ReturnInfo,
                                              bool WithEndCaps, float TurningRadiusInsideAllowanceV,
                                              std::string_view /*MaterialStr*/,
                                              float ShapeRadius) requires(V::Index == 1) {
    // The path turns at the sum of both values, for example 0.3 + 0.2 = 0.5. A section that
    // reaches no farther than ShapeRadius from the path thus keeps the allowance on the inside of
    // the bend.
    return Build(InPDR, OutPDR, CrossSect, WithEndCaps, TurningRadiusInsideAllowanceV + ShapeRadius,
                 &ReturnInfo);
}

template <class V>
Mesh TubeAlongPath<V>::ExtrudedShapeAlongPath(const PosDirRotRef& InPDR, const PosDirRot& OutPDR,
                                              std::span<const Vec3> CrossSect, bool WithEndCaps,
                                              float TurningRadiusInsideAllowanceV,
                                              std::string_view /*MaterialStr*/,
                                              float ShapeRadius) requires(V::Index != 1) {
    return Build(InPDR, OutPDR, CrossSect, WithEndCaps, TurningRadiusInsideAllowanceV + ShapeRadius, nullptr);
}

// The template bodies live in this source file, so a further kernel variant needs its own line
// here to link.
template struct TubeAlongPath<KernelVariant1>;
template struct TubeAlongPath<KernelVariant2>;
template struct TubeAlongPath<KernelVariant3>;

} // namespace tw

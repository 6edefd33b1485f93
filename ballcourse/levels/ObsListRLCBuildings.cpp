// The random level's buildings: one beside each segment of the main path, on its +z side when the
// segment runs along x and on its +x side when it runs along z, at least 0.8 from the path. The
// footprints keep that distance from the main path's straight line; the track itself wanders off
// that line (a side-bump ramp carries it 0.375 towards +z on a run along +x), so a building whose
// segment's own pieces reach closer to it is moved away by the difference, keeping every drawn
// size. Without that, a building's columns, which stand up to 0.4 outside its footprint, can
// stand in the track.

#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/ObsListRLC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

constexpr float BaseBelowSegmentEnd = 7.0f;
// A z segment shorter than this before a turn towards +x leaves no room for a building.
constexpr float MinZSegmentBeforeRightTurn = 5.0f;
// A building stands at least this far from the path's line, and a track's walls reach this far
// to either side of its line (half the 0.15 lane and a 0.04 wall).
constexpr float MinPathClearance = 0.8f;
constexpr float TrackHalfWidth = 0.115f;
// A building's columns stand up to this far outside its footprint.
constexpr float ColumnReach = 0.4f;

} // namespace

float ObsListRLC::TrackClearanceShift(Vec3 side, const std::array<Vec3, 4>& footprint,
                                      std::int32_t run) const {
    // Positions along the segment and towards the building's side, in plan.
    const bool sideIsZ = side.z != 0.0f;
    const auto along = [&](float x, float z) {
        return sideIsZ ? x : z;
    };
    const auto aside = [&](float x, float z) {
        return sideIsZ ? z : x;
    };
    // F0 and F1 span the footprint's edge that faces the track, whatever the rule.
    const Vec3 a = footprint[1];
    const Vec3 b = footprint[0];
    const float fromA = along(a.x, a.z);
    const float fromB = along(b.x, b.z);
    const float first = std::min(fromA, fromB) - ColumnReach;
    const float last = std::max(fromA, fromB) + ColumnReach;
    float shift = 0.0f;
    for (const PieceSpan& piece : RunPieces.at(static_cast<std::size_t>(run))) {
        for (const float x : {piece.minX, piece.maxX}) {
            for (const float z : {piece.minZ, piece.maxZ}) {
                const float at = along(x, z);
                if (at < first || at > last) {
                    continue;
                }
                const float t =
                    fromB != fromA ? std::clamp((at - fromA) / (fromB - fromA), 0.0f, 1.0f) : 0.0f;
                const float edge = aside(a.x, a.z) + t * (aside(b.x, b.z) - aside(a.x, a.z));
                shift = std::max(shift, aside(x, z) + (MinPathClearance - TrackHalfWidth) - edge);
            }
        }
    }
    return shift;
}

void ObsListRLC::CreateBuildingsForUpdate() {
    auto roof = MakePosDirRot();
    roof->Direction = Vec3(0.0f, 0.0f, 1.0f);
    roof->RotationAngle = 0.0f;
    ++BCCUrrPt;
    const std::int32_t i = BCCUrrPt;
    if (!(i < NoOfMPV3)) {
        AllBldgsCreated = true;
        return;
    }
    auto point = [this](std::int32_t k) {
        return MainPathV3.at(static_cast<std::size_t>(k));
    };
    const Vec3 P = point(i - 1);
    const Vec3 Q = point(i);
    const float dx = Q.x - P.x;
    const float dz = Q.z - P.z;
    std::array<Vec3, 4> F{};
    float topSlope = 0.0f;
    if (std::abs(dx) > std::abs(dz)) {
        if (dx > 0.0f) {
            const float far = random_->Range(1.8f, 6.0f);
            F[0] = Vec3(Q.x + far, Q.y, Q.z + 1.0f);
            float s = 2.0f;
            if (i == 1) {
                s = random_->Range(-3.0f, 0.1f);
            }
            F[1] = Vec3(P.x + s, P.y, P.z + 1.0f);
            F[2] = F[1] + Vec3(0.0f, 0.0f, 2.5f);
            const float depth = random_->Range(1.8f, 2.5f);
            F[3] = F[0] + Vec3(0.0f, 0.0f, depth);
            const float lift = random_->Range(-0.05f, 1.0f);
            roof->Position = P + Vec3(0.0f, lift, 0.0f);
            topSlope = 0.0f;
        } else {
            F[0] = Vec3(P.x - 0.65f, P.y, P.z + 0.8f);
            const float u = random_->Range(-3.0f, 0.15f);
            const float g = random_->Range(0.1f, 0.25f);
            const float len = Vec3::Distance(P, Q);
            F[1] = Vec3(Q.x + u, Q.y, Q.z + 1.0f + g * len);
            const float depth = random_->Range(2.0f, 3.5f);
            F[2] = F[1] + Vec3(0.0f, 0.0f, depth);
            F[3] = F[0] + Vec3(0.0f, 0.0f, 1.2f);
            roof->Position = P;
            topSlope = 0.5f;
        }
    } else {
        float e = -1.5f;
        if (i + 1 < NoOfMPV3 && point(i + 1).x > Q.x) {
            if (Vec3::Distance(P, Q) < MinZSegmentBeforeRightTurn) {
                return;
            }
            e = 3.0f;
        }
        F[0] = Vec3(Q.x + 2.0f, Q.y, Q.z + e);
        // The first segment has no segment before it, so it takes the second form.
        if (i > 1 && point(i - 2).x < P.x) {
            const float along = random_->Range(0.0f, 0.7f);
            F[1] = Vec3(P.x + 1.5f, P.y, P.z + along);
            const float lift = random_->Range(-0.05f, 2.0f);
            roof->Position = P + Vec3(0.0f, lift, 0.0f);
            topSlope = 0.0f;
        } else {
            F[1] = Vec3(P.x + 1.5f, P.y, P.z - 1.0f);
            roof->Position = P - Vec3(0.0f, 0.5f, 0.0f);
            topSlope = 0.1f;
        }
        F[2] = F[1] + Vec3(2.5f, 0.0f, 0.0f);
        F[3] = F[0] + Vec3(2.5f, 0.0f, 0.0f);
    }
    // The side the building stands on, away from which it moves when the track has drifted.
    const Vec3 side = std::abs(dx) > std::abs(dz) ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 shift = TrackClearanceShift(side, F, i) * side;
    for (Vec3& corner : F) {
        corner = corner + shift;
    }
    roof->Position = roof->Position + shift;
    Bldg0 = std::make_shared<BuildingCreator>();
    std::int32_t design = random_->Range(1, 7);
    if (design == BuildingDesign::TallCornerColumns) {
        design = BuildingDesign::EdgeColumns;
    }
    const std::int32_t material = random_->Range(1, 6);
    Bldg0Footprint = std::make_shared<std::vector<Vec3>>(F.begin(), F.end());
    Bldg0->PreDefine(*Bldg0Footprint, roof, topSlope, nullptr, BakedStepValues::MidSlope,
                     Q.y - BaseBelowSegmentEnd, BakedStepValues::FloorThickness,
                     BakedStepValues::WindowThickness, design, material, std::nullopt, true, false);
    Bldg0->Define();
}

} // namespace tw

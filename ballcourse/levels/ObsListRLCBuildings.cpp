// The random level's buildings: one beside each segment of the main path, on its +z side when the
// segment runs along x and on its +x side when it runs along z. The footprints keep their distance
// from the main path's straight line; the track itself wanders off that line (a side-bump ramp
// carries it 0.375 towards +z on a run along +x), so a building whose side the track has come
// closer to is moved away by that much, keeping every drawn size. Without that, a building's
// columns, which stand up to 0.4 outside its footprint, can stand in the track.

#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/ObsListRLC.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr float BaseBelowSegmentEnd = 7.0f;
// A z segment shorter than this before a turn towards +x leaves no room for a building.
constexpr float MinZSegmentBeforeRightTurn = 5.0f;
// Track poses farther than this to either side of a segment belong to another run.
constexpr float MaxTrackDrift = 3.0f;

} // namespace

float ObsListRLC::TrackDriftTowards(Vec3 P, Vec3 Q, Vec3 side) const {
    const Vec3 along = Vec3(Q.x - P.x, 0.0f, Q.z - P.z);
    const float length = along.magnitude();
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const Vec3 u = along / length;
    float drift = 0.0f;
    const auto consider = [&](const PosDirRotRef& pose) {
        if (!pose) {
            return;
        }
        const Vec3 d(pose->Position.x - P.x, 0.0f, pose->Position.z - P.z);
        const float t = Vec3::Dot(d, u);
        // Measured from the segment's line, which is where the footprint keeps its distance.
        const float off = Vec3::Dot(d - t * u, side);
        // Points of this segment only: those of the runs before and after it lie beyond its ends
        // or far to its side.
        if (t >= 0.0f && t <= length && std::abs(off) < MaxTrackDrift) {
            drift = std::max(drift, off);
        }
    };
    for (std::int64_t id = FirstObsNo; id != -1; id = Node(id).OutConn.at(0).ObsNoConn) {
        consider(Node(id).InConn.at(0).RealPDR);
        consider(Node(id).OutConn.at(0).RealPDR);
    }
    return drift;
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
    const Vec3 shift = TrackDriftTowards(P, Q, side) * side;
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

#pragma once

// The level data of the scene-4 town: the 43 buildings (footprint in plan, roof pose, slope,
// design and materials), the connection points on their roofs, the explicit poses of the chains
// and the plan spans of the 16 roof flappers. World units, y up; footprint corners and connection
// points lie at y 0 and run clockwise seen from above (x right, z up the page). Plain constants,
// read by LevelCreatorScrForScene4 and by the tests.

#include "engine/core/Vec3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tw::scene4 {

inline constexpr std::size_t BuildingCount = 43;
inline constexpr std::size_t FlapperCount = 16;

struct PlanPoint {
    float x;
    float z;
    constexpr Vec3 AtGround() const { return {x, 0.0f, z}; }
};

struct BuildingRow {
    std::span<const PlanPoint> corners;
    // A point of the roof plane and the horizontal direction along which it falls by topSlope.
    Vec3 roofPosition;
    Vec3 roofDirection;
    float topSlope;
    float bottomLevel;
    std::int32_t designType;
    std::int32_t materialStyle;
    bool withRoofWalls;
    // Whether the slab reaches down to the tilted ground plane (design type 7 only).
    bool groundPlane;
};

// The tilted plane that closes the ground-reaching slabs from below: its height is the row's
// bottom level and its normal, not normalised, this.
inline constexpr Vec3 GroundNormal{0.2f, 1.0f, 0.1f};

const std::array<BuildingRow, BuildingCount>& Buildings();

struct FlapperRow {
    std::size_t building;
    PlanPoint start;
    PlanPoint end;
    float MotS;
    float LowerRLimit;
    float UpperRLimit;
};

const std::array<FlapperRow, FlapperCount>& Flappers();

// Connection points of the obstacle chains, in the order the chains take them.
namespace conn {
inline constexpr PlanPoint Out9OnBldg17{32.650444f, 8.323903f};
inline constexpr PlanPoint In2OnBldg10{35.5983f, 9.822583f};
inline constexpr PlanPoint Out12OnBldg11{33.50098f, 10.7352085f};
inline constexpr PlanPoint OutOnBldg28{37.491863f, 12.73876f};
inline constexpr PlanPoint In1OnBldg10{37.137665f, 10.164216f};
inline constexpr PlanPoint In4OnBldg20{33.38456f, 10.938344f};
inline constexpr PlanPoint OutOnBldg31{26.35111f, 13.177037f};
inline constexpr PlanPoint In16OnBldg28{33.238758f, 14.178956f};
inline constexpr PlanPoint In14OnBldg15{29.91985f, 12.9634075f};
inline constexpr PlanPoint Out33OnBldg30{23.937256f, 13.31432f};
inline constexpr PlanPoint In28OnBldg31{22.971907f, 15.520774f};
inline constexpr PlanPoint SpikeAOnBldg30{24.064346f, 13.11652f};
inline constexpr PlanPoint SpikeBOnBldg30{23.746527f, 13.448481f};
inline constexpr PlanPoint InOnBldg42{25.286568f, 18.674503f};
inline constexpr PlanPoint Out41OnBldg41{25.31113f, 15.499277f};
inline constexpr PlanPoint In26OnBldg31{23.303968f, 16.097258f};
inline constexpr PlanPoint OutOnBldg42{25.875786f, 16.953915f};
} // namespace conn

// Explicit poses of the chains.
inline constexpr Vec3 FirstJoinPosition{36.9656f, 9.6f, 15.213621f};
inline constexpr Vec3 JoinDirection{1.0f, -0.2f, 0.0f};
inline constexpr Vec3 JoinPath11Position{31.821932f, 4.95f, 14.066446f};
inline constexpr Vec3 RampEndPosition{26.35111f, 0.0f, 13.177037f};
inline constexpr Vec3 RampEndDirection{-0.70710677f, 0.0f, -0.70710677f};
inline constexpr Vec3 Bumper39Offset{-1.0858936f, -0.2f, 0.2975191f};
inline constexpr Vec3 Bumper39Direction{-0.64133525f, 0.0f, 0.7672608f};
inline constexpr Vec3 BumperFall32Offset{-0.7526495f, -0.3f, 1.4272685f};
inline constexpr Vec3 BumperFall32Direction{-0.9541541f, 0.0f, 0.29931596f};

// Where the ball starts (on Bldg42's roof), the checkpoints along the route and the finish.
inline constexpr Vec3 BallStart{25.876f, 9.28f, 18.3f};
// The one checkpoint stands where the ball drops into the wall catcher out of the shuttling box: a
// ball put back there rolls into the catcher's corner and rests, ready for the press that opens the
// catcher. Earlier on the route the ball never rests (it circles in the box fork's bowl), and it
// reaches the fork too soon after an early first press; later, the finish comes too soon.
inline constexpr std::array<Vec3, 1> CheckPoints{{
    {27.2f, 5.6f, 13.68f},
}};
// Camera zones (centre, full size, the follow camera's added offset) along the route.
struct CameraZoneRow {
    Vec3 centre;
    Vec3 size;
    Vec3 offset;
};
inline constexpr std::array<CameraZoneRow, 7> CameraZones{{
    // From the start on Bldg42, the roll across Bldg41 and the drop onto Bldg31: seen from higher,
    // over the brick tower. The zone takes in the start, and the scene authors the camera at this
    // zone's view: rising at the release, it lost the ball under the control hint at the picture's
    // lower right; entered later, as the ball rolls towards the camera, it turned too slowly.
    {{25.6f, 8.2f, 16.3f}, {2.4f, 2.4f, 5.0f}, {-1.5f, 2.5f, 1.5f}},
    // The drop past Bldg30 and the roll across Bldg31's roof to its exit: seen from the east and
    // above, so that Bldg30 stays behind the ball.
    {{25.3f, 6.7f, 13.55f}, {2.0f, 1.4f, 1.5f}, {2.0f, 3.0f, 2.0f}},
    // The last stretch to Bldg31's exit, where the ball waits for the fall shaft: seen from the
    // south-west, since from the east and south the covers of the catcher's chute hid the
    // dropping ball. It reaches back up the roof, so that the camera has turned before the ball
    // comes to the exit, with the box fork's bumper below it in the picture.
    {{25.9f, 6.17f, 13.05f}, {0.8f, 0.4f, 0.4f}, {-1.0f, 2.0f, 0.5f}},
    // The box fork and the side-bumper ramp beside Bldg31: from the south-west, still down the
    // chute as the ball leaves it.
    {{26.9f, 5.5f, 12.8f}, {0.5f, 0.5f, 0.5f}, {-1.0f, 1.0f, -1.0f}},
    // The top of the ramp and the run down to the join: seen from the south-east and above, since
    // from the south the wall catcher's wall and chute hid the ball in the stopper. Swung round to
    // the east, the camera turned too slowly and lost the ball past a portrait picture's side.
    {{27.9f, 6.0f, 14.8f}, {0.9f, 0.9f, 0.9f}, {1.5f, 1.5f, 1.0f}},
    // The run from the fall onto spikes through JoinPath11 and down the track onto Bldg28: seen
    // from behind the ball, from the west, so that Bldg28's flappers and exit bumper, where the
    // fast ball is going, stand in the picture two seconds before it gets there. The camera swings
    // round in two halves, the first as the ball lands past the fall: swung at once, it turned too
    // slowly and lost the ball past a portrait picture's side.
    {{29.89f, 5.69f, 16.5f}, {0.6f, 0.6f, 0.6f}, {-1.0f, 1.5f, 2.0f}},
    {{30.75f, 5.37f, 15.35f}, {0.6f, 0.6f, 0.6f}, {-2.5f, 1.0f, 3.0f}},
}};

// The whole town seen from the south-west, for the "Scene4Overview" setting.
inline constexpr Vec3 OverviewEye{25.0f, 36.0f, -18.0f};
inline constexpr Vec3 OverviewTarget{30.6f, 2.0f, 14.0f};

// The finish gate stands on Bldg10's roof, just past the entry of the track from the jump fork's
// upper exit.
inline constexpr Vec3 FinishFloor{37.14f, 1.72f, 9.25f};
inline constexpr Vec3 FinishHeading{0.0f, 0.0f, -1.0f};

} // namespace tw::scene4

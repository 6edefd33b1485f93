#pragma once

// The level data of scene 3, read by LevelCreatorScrForScene3: the twelve buildings (footprints
// in plan, clockwise seen from above, and roof poses), the five roof connections, the explicit
// poses at which the eight obstacle chains start, and the walled tracks and pipes that join them.
// World units, y up; headings are horizontal unit vectors (x, 0, z).
//
// The course, as the ball plays it: chain D's side bumper ramp lifts it up a covered ramp, then it
// runs down over JumpChoice55 onto the roof of Bldg11 (a kick takes the upper exit), rolls down
// the roof into chain B, takes the box end fork's wall catcher into chain C, the pipe into
// JoinPath29 and chain G, the box side fork's far end into chain H, and JumpChoice13's upper exit
// onto the roof of Bldg4, which lets it out into chain A, ending at its stationary bumper. The
// other ways out of the forks rejoin it: JumpChoice55's lower exit and the box end fork's end path
// (through FallMVCatch36 and PipeOPH23) meet at JoinPath24 in chain E, whose two side bumper ramps
// lift the ball into chain F and on into JoinPath29; JumpChoice13's lower exit climbs PipeOPH11
// back onto Bldg11; the box side fork's start end leads up a side bumper ramp to a loose end.

#include "ballcourse/levels/BakedSteps.h"
#include "engine/core/Vec3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw::Scene3 {

inline constexpr std::int32_t BuildingCount = 12;

// Every pose that a track, a pipe or an explicit pose refers to.
enum class Pose {
    World, // an explicit pose in world coordinates
    BldgOut6,
    BldgOut53,
    BldgIn54,
    BldgIn7,
    BldgIn12,
    BumperFallSpike5In,
    BumperFallSpike52In,
    BumperFallSpike35Out,
    BumpersWithStopOPS34In,
    PlainPathOPH26Out,
    FallMVCatch36Out,
    SyncSpikes49Out,
    JumpChoice55In,
    JumpChoice55Out,
    JumpChoice55Out2,
    BumperFallSpike48In,
    JoinPath24In2,
    JoinPath24Out,
    SideBumpRamp46In,
    SideBumpRamp46Out,
    SideBumpRamp43In,
    SideBumpRamp43Out,
    BumpersWithStopOPS41In,
    PlainPathOPH18Out,
    JoinPath29In,
    JoinPath29In2,
    FallMVCatch21Out,
    BoxSideChoice20In,
    SideBumpRamp17Out,
    PlainPathOPH14In,
    JumpChoice13Out,
    JumpChoice13Out2,
    BumperFallSpike10In,
    BumperFallSpike10Out,
};

// A pose the builder writes: at `from`'s position plus `at` (world axes), heading `heading`,
// roll 0.
struct ExplicitPose {
    Pose from = Pose::World;
    Vec3 at;
    Vec3 heading;
};

struct ConnectionRow {
    std::int32_t building = 0;
    Vec3 point;
    bool out = false;
};

// A walled track (allowance) or a pipe (turning radius) from one pose to another.
struct LinkRow {
    Pose from = Pose::World;
    Pose to = Pose::World;
    float allowance = 0.0f;
    bool cover = false;
    bool pipe = false;
};

} // namespace tw::Scene3

namespace tw::Scene3 {

// The tables, in Scene3Layout.cpp.
extern const std::array<BuildingPlan, BuildingCount> Buildings;

// The roof connections, in the order they are made.
struct Connections {
    ConnectionRow BldgOut6;
    ConnectionRow BldgOut53;
    ConnectionRow BldgIn54;
    ConnectionRow BldgIn7;
    ConnectionRow BldgIn12;
};
extern const Connections Roofs;

// Where the chains and the pieces that start at an explicit pose are put.
struct ChainStarts {
    ExplicitPose BumperFallSpike5;
    ExplicitPose BumperFallSpike52;
    ExplicitPose BumpersWithStopOPS34;
    ExplicitPose RampD;    // chain D's side bumper, where the ball starts
    ExplicitPose RampDEnd; // the end of its covered ramp, R
    ExplicitPose JumpChoice55;
    ExplicitPose BumperFallSpike48;
    ExplicitPose SideBumpRamp46;
    ExplicitPose SideBumpRamp43;
    ExplicitPose BumpersWithStopOPS41;
    ExplicitPose JoinPath29;
    ExplicitPose BoxSideChoice20;
    ExplicitPose PlainPathOPH14;
    ExplicitPose BumperFallSpike10;
};
extern const ChainStarts Starts;

// Chain D's ramp: its covered track's turning radius.
inline constexpr float RampDTurningRadius = 0.3f;

// The tracks and pipes of build steps 12 to 27, in build order (steps 12 to 14 one track each,
// step 15 two pipes, steps 16 to 26 one track each, step 27 a pipe).
inline constexpr std::int32_t LinkCount = 17;
extern const std::array<LinkRow, LinkCount> Links;

} // namespace tw::Scene3

#include "ballcourse/levels/Scene3Layout.h"

namespace tw::Scene3 {

namespace {

// The roof headings of the level: most roofs fall along these.
constexpr Vec3 EastSouthEast{0.9625557f, 0.0f, -0.27108392f};
constexpr Vec3 WestNorthWest{-0.9625557f, 0.0f, 0.27108392f};
constexpr Vec3 Plinth{0.8103901f, 0.0f, -0.58589065f};
constexpr Vec3 East{1.0f, 0.0f, 0.0f};
constexpr Vec3 West{-1.0f, 0.0f, 0.0f};
constexpr Vec3 South{0.0f, 0.0f, -1.0f};
constexpr Vec3 North{0.0f, 0.0f, 1.0f};

} // namespace

// Bldg11 is a small tower on the plinth Bldg0 whose roof falls to its north-west corner, where
// the ball leaves it; Bldg4's stepped roof falls to its south-west corner. The others are scenery,
// kept north of the course and beside it, so the follow camera (south of the ball) sees past them.
const std::array<BuildingPlan, BuildingCount> Buildings = {{
    {.Footprint = {{15.490074f, 0, 8.756468f},
                   {19.300306f, 0, 11.135321f},
                   {20.112263f, 0, 7.497319f},
                   {16.23154f, 0, 4.787718f}},
     .RoofAt = {19.57603f, 0.0f, 9.899924f},
     .RoofFall = Plinth,
     .TopSlope = 0.0f,
     .BottomLevel = -7.0f,
     .DesignTypeV = 3,
     .MaterialStyle = 1},
    {.Footprint = {{8.5f, 0, 2.0f}, {8.5f, 0, 7.5f}, {13.0f, 0, 7.5f}, {13.0f, 0, 2.0f}},
     .RoofAt = {10.75f, 1.3f, 4.75f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = -6.0f,
     .DesignTypeV = 2,
     .MaterialStyle = 2},
    {.Footprint = {{9.5f, 0, 3.0f},
                   {9.5f, 0, 6.0f},
                   {10.5f, 0, 6.5f},
                   {12.0f, 0, 6.0f},
                   {12.0f, 0, 3.5f},
                   {10.5f, 0, 2.8f}},
     .RoofAt = {10.75f, 6.5f, 4.6f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = 2.0f,
     .DesignTypeV = 2,
     .MaterialStyle = 2},
    {.Footprint = {{9.0f, 0, 2.5f},
                   {9.0f, 0, 6.5f},
                   {10.5f, 0, 7.0f},
                   {12.5f, 0, 6.5f},
                   {12.5f, 0, 4.0f},
                   {11.5f, 0, 2.5f},
                   {10.0f, 0, 2.2f}},
     .RoofAt = {10.75f, 2.0f, 4.5f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = 1.3f,
     .DesignTypeV = 6,
     .MaterialStyle = 2},
    // The roof rises towards the north-east: only its south-west corner is a low point. The ball
    // comes in through the west wall, runs a little way uphill, and rolls back down into the
    // south-west corner, beside the exit in the south wall. The roof pose lies where the roof at
    // BldgIn7 is as far below chain H's fall onto spikes as the track from it can descend.
    {.Footprint = {{26.45f, 0, 3.2428f},
                   {26.45f, 0, 4.3f},
                   {27.0f, 0, 4.3f},
                   {27.0f, 0, 4.64f},
                   {28.2f, 0, 4.64f},
                   {28.2f, 0, 4.4f},
                   {29.2f, 0, 4.4f},
                   {29.2f, 0, 3.7f},
                   {28.9f, 0, 3.7f},
                   {28.9f, 0, 3.4f},
                   {28.5f, 0, 3.4f},
                   {28.5f, 0, 3.32f},
                   {27.6f, 0, 3.32f},
                   {27.6f, 0, 3.2428f}},
     .RoofAt = {28.191f, 6.3f, 5.569f},
     .RoofFall = {0.5735637f, 0.0f, 0.819161f},
     .TopSlope = -0.25f,
     .BottomLevel = -2.0f,
     .DesignTypeV = 2,
     .MaterialStyle = 5},
    {.Footprint = {{10.5f, 0, 11.5f}, {10.5f, 0, 14.0f}, {13.0f, 0, 14.0f}, {13.0f, 0, 11.5f}},
     .RoofAt = {11.75f, 10.2f, 12.75f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = -1.0f,
     .DesignTypeV = 3,
     .MaterialStyle = 3},
    {.Footprint =
         {{22.6f, 0, 13.0f}, {22.6f, 0, 14.6f}, {23.8f, 0, 15.2f}, {25.0f, 0, 14.5f}, {24.8f, 0, 13.0f}},
     .RoofAt = {23.75f, 14.0f, 14.0f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = 9.8f,
     .DesignTypeV = 2,
     .MaterialStyle = 2},
    {.Footprint = {{22.0f, 0, 12.5f},
                   {22.0f, 0, 15.0f},
                   {23.5f, 0, 15.8f},
                   {25.5f, 0, 15.0f},
                   {25.5f, 0, 12.5f},
                   {23.8f, 0, 12.0f}},
     .RoofAt = {23.75f, 9.8f, 13.9f},
     .RoofFall = EastSouthEast,
     .TopSlope = 0.0f,
     .BottomLevel = -2.0f,
     .DesignTypeV = 2,
     .MaterialStyle = 2},
    {.Footprint = {{30.0f, 0, 6.2f},
                   {30.0f, 0, 7.8f},
                   {31.2f, 0, 7.8f},
                   {31.2f, 0, 9.0f},
                   {32.8f, 0, 9.0f},
                   {32.8f, 0, 7.8f},
                   {34.0f, 0, 7.8f},
                   {34.0f, 0, 6.2f},
                   {32.8f, 0, 6.2f},
                   {32.8f, 0, 5.0f},
                   {31.2f, 0, 5.0f},
                   {31.2f, 0, 6.2f}},
     .RoofAt = {32.0f, 6.5f, 7.0f},
     .RoofFall = {0.27108392f, 0.0f, 0.9625557f},
     .TopSlope = 0.0f,
     .BottomLevel = -2.0f,
     .DesignTypeV = 5,
     .MaterialStyle = 3},
    {.Footprint = {{17.0f, 0, 13.5f},
                   {17.0f, 0, 15.5f},
                   {18.5f, 0, 16.3f},
                   {20.5f, 0, 15.5f},
                   {20.5f, 0, 13.5f},
                   {18.8f, 0, 12.8f}},
     .RoofAt = {18.75f, 12.0f, 14.5f},
     .RoofFall = WestNorthWest,
     .TopSlope = 0.0f,
     .BottomLevel = -2.0f,
     .DesignTypeV = 4,
     .MaterialStyle = 5},
    {.Footprint = {{26.5f, 0, 10.0f},
                   {26.5f, 0, 12.5f},
                   {28.0f, 0, 13.2f},
                   {29.5f, 0, 12.5f},
                   {29.5f, 0, 10.0f},
                   {28.0f, 0, 9.5f}},
     .RoofAt = {28.0f, 10.5f, 11.3f},
     .RoofFall = WestNorthWest,
     .TopSlope = 0.0f,
     .BottomLevel = -2.0f,
     .DesignTypeV = 4,
     .MaterialStyle = 4},
    // The roof rises towards the east-south-east: its north-west corner is the low point.
    {.Footprint =
         {{16.625576f, 0, 7.05f}, {16.625576f, 0, 8.25f}, {17.8256f, 0, 8.25f}, {17.8256f, 0, 7.05f}},
     .RoofAt = {16.625576f, 9.0f, 8.123795f},
     .RoofFall = Plinth,
     .TopSlope = -0.2f,
     .BottomLevel = 0.0f,
     .DesignTypeV = 1,
     .MaterialStyle = 1},
}};

// Each exit lies on a low corner's edge, next to the corner; Bldg11's entries on its high edges,
// Bldg4's on the west edge, away from the exit's edge.
const Connections Roofs = {
    .BldgOut6 = {.building = 4, .point = {26.56319f, 0.0f, 3.2428005f}, .out = true},
    .BldgOut53 = {.building = 11, .point = {16.625576f, 0.0f, 8.123795f}, .out = true},
    .BldgIn54 = {.building = 11, .point = {17.8256f, 0.0f, 7.6f}, .out = false},
    .BldgIn7 = {.building = 4, .point = {26.45f, 0.0f, 4.05f}, .out = false},
    .BldgIn12 = {.building = 11, .point = {17.3f, 0.0f, 7.05f}, .out = false},
};

const ChainStarts Starts = {
    .BumperFallSpike5 = {.from = Pose::BldgOut6,
                         .at = {-2.2758503f, -0.2f, -0.19413024f},
                         .heading = {-0.9888715f, 0.0f, 0.14877202f}},
    .BumperFallSpike52 = {.from = Pose::BldgOut53,
                          .at = {-0.30479816f, -0.2f, -1.2859917f},
                          .heading = {-0.7141295f, 0.0f, -0.70001364f}},
    .BumpersWithStopOPS34 = {.from = Pose::World, .at = {16.87f, 7.95f, 5.6f}, .heading = East},
    .RampD = {.from = Pose::World, .at = {16.43f, 9.265f, 9.2f}, .heading = East},
    .RampDEnd = {.from = Pose::World, .at = {16.63f, 10.965f, 10.1f}, .heading = East},
    .JumpChoice55 = {.from = Pose::SyncSpikes49Out, .at = {0.5f, -0.1f, -0.5f}, .heading = South},
    // Chain E runs east, so that JoinPath24's side entry lies on its south side facing north-east:
    // PipeOPH23 comes up from FallMVCatch36 in the south-west and bends only a little into it,
    // clear of BumperFallSpike48's spikes behind the join. The track from JumpChoice55's lower exit
    // turns back east under the fork in two quarter turns with a run south between them: the
    // planner lays each arc in the plane of its pose's direction and the joining line, and a
    // half turn from that steep exit in one arc would be a tilted loop the ball falls out of.
    .BumperFallSpike48 = {.from = Pose::JumpChoice55Out2, .at = {0.5f, -0.7f, -1.15f}, .heading = East},
    // Each side bumper lies well below what throws the ball onto it, so that the track falls into
    // its end wall and the wall stops every throw; a track that rose into it would fling the ball
    // off its crest and over the wall. The drops also bring chain F down close to JoinPath29.
    .SideBumpRamp46 = {.from = Pose::JoinPath24Out, .at = {1.6f, -1.6f, 0.8f}, .heading = North},
    .SideBumpRamp43 = {.from = Pose::SideBumpRamp46Out, .at = {1.7f, -1.6f, 0.4f}, .heading = North},
    // Chain F runs west north of the side bumpers. Its bumper with stop lies 0.15 above
    // SideBumpRamp43's top bumper, so the covered U-turn climbs a little: every throw of the top
    // bumper's window comes to rest at the bumper, and a late, weak one rolls back to the top
    // bumper to be thrown again. From there chain F and the track to JoinPath29 fall so little
    // that the ball comes to chain G's fall onto spikes at rolling speed.
    .BumpersWithStopOPS41 = {.from = Pose::World, .at = {24.9f, 8.42f, 11.2f}, .heading = West},
    .JoinPath29 = {.from = Pose::World, .at = {20.05f, 7.15f, 6.6f}, .heading = East},
    .BoxSideChoice20 = {.from = Pose::World, .at = {24.63f, 5.62f, 7.36f}, .heading = East},
    // Chain H runs south, so that JumpChoice13's lower exit faces west and PipeOPH11 climbs away
    // from the track that feeds the fork towards Bldg11. It starts 0.5 above the top bumper's exit:
    // the covered U-turn climbs, so that a ball kicked at any moment of the top bumper's window
    // comes onto the path slowly and reaches the fork at rolling speed, where the kick has a wide
    // window; a kick too weak to climb rolls back down the ramp.
    .PlainPathOPH14 = {.from = Pose::World, .at = {23.2f, 7.12f, 5.885f}, .heading = South},
    .BumperFallSpike10 = {.from = Pose::JumpChoice13Out, .at = {0.5f, -0.06f, -0.45f}, .heading = East},
};

const std::array<LinkRow, LinkCount> Links = {{
    {.from = Pose::BldgOut6, .to = Pose::BumperFallSpike5In, .allowance = 0.03f},
    {.from = Pose::BldgOut53, .to = Pose::BumperFallSpike52In, .allowance = 0.03f},
    {.from = Pose::BumperFallSpike35Out, .to = Pose::BumpersWithStopOPS34In, .allowance = 0.6f},
    {.from = Pose::PlainPathOPH26Out, .to = Pose::JoinPath29In2, .allowance = 0.6f, .pipe = true},
    {.from = Pose::FallMVCatch36Out, .to = Pose::JoinPath24In2, .allowance = 0.4f, .pipe = true},
    {.from = Pose::SyncSpikes49Out, .to = Pose::JumpChoice55In, .allowance = 0.03f},
    {.from = Pose::JumpChoice55Out, .to = Pose::BldgIn54, .allowance = 0.03f},
    {.from = Pose::JumpChoice55Out2, .to = Pose::BumperFallSpike48In, .allowance = 0.03f},
    {.from = Pose::JoinPath24Out, .to = Pose::SideBumpRamp46In, .allowance = 0.03f},
    {.from = Pose::SideBumpRamp46Out, .to = Pose::SideBumpRamp43In, .allowance = 0.03f, .cover = true},
    {.from = Pose::SideBumpRamp43Out, .to = Pose::BumpersWithStopOPS41In, .allowance = 0.4f, .cover = true},
    {.from = Pose::PlainPathOPH18Out, .to = Pose::JoinPath29In, .allowance = 0.2f},
    {.from = Pose::FallMVCatch21Out, .to = Pose::BoxSideChoice20In, .allowance = 0.2f},
    {.from = Pose::SideBumpRamp17Out, .to = Pose::PlainPathOPH14In, .allowance = 0.4f, .cover = true},
    {.from = Pose::JumpChoice13Out, .to = Pose::BumperFallSpike10In, .allowance = 0.3f},
    {.from = Pose::BumperFallSpike10Out, .to = Pose::BldgIn7, .allowance = 0.5f},
    {.from = Pose::JumpChoice13Out2, .to = Pose::BldgIn12, .allowance = 0.1f, .pipe = true},
}};

} // namespace tw::Scene3

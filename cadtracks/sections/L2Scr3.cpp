// The second track's third section. Its first group: the catch (a slab falling north-west); at the
// terrace's north end a ramp falling to a small raised lip, with a small pad, between two posts
// whose arms are its side walls; the groove's stop (a side wall), a strip (the sill at the
// trough's open end) and the catch's deep wall; then a drum of bumper panels turning about x beside
// the groove. Its second group, at the foot of the second section's flights: the groove's lip, a
// flight down into the groove, whose floor is a wedge with a pad, and flight 5 on from the catch;
// then a flip platform lying along x.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"
#include "cadtracks/sections/SecondTrackRun.h"

#include <cmath>

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Body{0.1f, 0.1f};
constexpr Vec2 RailCell{0.4f, 0.1f};
constexpr Vec2 Lavender{0.1f, 0.4f};
constexpr float Tread = 0.09f;
constexpr float Riser = 0.03f;
constexpr float RailRise = 0.05f;

SectionPieceStep Plate(Outline3 plan, Vec2 uv, float thickness, bool newGroup = false) {
    return {.NewGroup = newGroup, .Piece = {.Plan = std::move(plan), .UV = uv, .Thickness = thickness}};
}

// A post 0.05 wide from y0 to y1 at x0 with an arm of `arm` along +x at its top, `armDepth` deep:
// 6 points.
Outline3 ArmedPost(float x0, float y0, float y1, float arm, float armDepth, float z) {
    return AcrossZ(Outline2{{x0, y0},
                            {x0, y1},
                            {x0 + arm, y1},
                            {x0 + arm, y1 - armDepth},
                            {x0 + 0.05f, y1 - armDepth},
                            {x0 + 0.05f, y0}},
                   z);
}

// The ramp that takes the ball off the terrace's north end (drawn beside the trough's open end and
// laid north by SecondTrackRampOffset): its top falls west to a small raised lip, against which the
// ball comes to rest on its pad; pressed, the pad throws the ball west over the lip onto the second
// section's wedge. Its north wall stops the ball coming off the terrace; its south wall covers only
// the lip and the hollow, and the ball drops in east of it.
constexpr float RampWest = 42.98f;
constexpr float RampEast = 43.70f;
constexpr float RampSouth = 20.50f;
constexpr float RampNorth = 20.90f;
constexpr float RampZ = 20.70f;
constexpr float RampWallTop = -2.06f;
constexpr float RampSouthArm = 0.30f; // the south wall's arm, from the post east
const Outline2 RampTop{
    {RampWest - 0.05f, -2.12f}, {43.06f, -2.12f}, {43.18f, -2.24f}, {RampEast + 0.05f, -2.12f}};
constexpr Vec3 RampPad{43.19f, 0.0f, RampNorth - 0.10f}; // under the ball resting against the north wall
// A sill, the strip, carries the trough's floor on over the terrace's south-east corner.
constexpr float SillTop = -2.105f; // just under the trough's floor at its open end
constexpr float SillSouth = 20.55f;
constexpr float SillNorth = 20.85f;

// The run after the second section's flights, falling west along z 20.55 to 20.85: flight 4 from
// the foot of flight 3 down into the groove beside the drum, whose floor (the wedge) falls south
// to a lip and ends west at a stop, so that the ball comes to rest where the drum's pads pass it.
// The drum turns its north side down; pressed as a pad comes round from above, the pad kicks the
// ball north out of the groove onto the catch, a plate falling north-west against a wall, which
// runs it onto flight 5 and the flip platform before the channel of the second section's blocks.
// Unpressed, the ball waits in the groove.
constexpr float South = 20.55f;
constexpr float North = 20.85f;
constexpr float RailWidth = 0.03f;
constexpr float Run = Tread + Riser * 0.1f;
constexpr Vec2 Top4{39.987f, -3.09f}; // where flight 3 ends
constexpr Vec2 Foot4{Top4.x - Run * 8.0f, Top4.y - Riser * 8.0f};

// The drum's axis, along x: the ball rests 0.23 north of it and 0.13 below it, at the pads' end,
// within their reach (0.27 from the axis) and with the groove clear of the panels' rails, which
// sweep out to 0.235.
constexpr Vec3 DrumAxis{39.02f, -3.18f, 20.39f};
constexpr Vec3 Rest{DrumAxis.x + 0.12f, DrumAxis.y - 0.13f, DrumAxis.z + 0.23f};
constexpr float StopX = Rest.x - 0.05f;
constexpr float GrooveWest = StopX - 0.32f; // the wedge reaches on west of the stop under its pad
constexpr float LipNorth = Rest.z - 0.036f; // the lip touches the resting ball 0.015 over its bottom
// The groove's floor falls south to the lip and a little west to the stop, so that a ball the
// panels knock aside rolls back to where they reach it.
constexpr float GrooveFallSouth = 0.1f;
constexpr float GrooveFallWest = 0.04f;
constexpr float GrooveFloor(float x, float z) {
    return Rest.y - 0.05f + GrooveFallSouth * (z - Rest.z) + GrooveFallWest * (x - Rest.x);
}
// A section line of the groove's wedge along its floor's fall line from its south-west corner,
// `h` giving the height at each point; it reaches past the plan at both ends.
Outline3 FallLine(float (*h)(float, float)) {
    const float length = std::hypot(GrooveFallWest, GrooveFallSouth);
    const Vec2 along{GrooveFallWest / length, GrooveFallSouth / length};
    Outline3 line;
    for (const float s : {-0.05f, 0.5f}) {
        const float x = GrooveWest + along.x * s;
        const float z = LipNorth + along.y * s;
        line.push_back({x, h(x, z), z});
    }
    return line;
}

// The catch north of the groove, falling west and north; flight 5 runs on west along its wall.
constexpr float CatchEast = 39.25f;
constexpr float CatchWest = 38.55f;
constexpr float CatchSouth = North + RailWidth;
constexpr float South5 = 21.35f;
constexpr float North5 = 21.65f;
constexpr float CatchY = -3.55f; // at its south-east corner
constexpr float CatchFallWest = 0.1f;
constexpr float CatchFallNorth = 0.15f;
constexpr float CatchTop(float x, float z) {
    return CatchY - CatchFallWest * (CatchEast - x) - CatchFallNorth * (z - CatchSouth);
}
constexpr Vec2 Top5{CatchWest, CatchTop(CatchWest, North5) + 0.005f};
constexpr Vec2 Foot5{Top5.x - Run * 8.0f, Top5.y - Riser * 8.0f};

Outline3 WestFlight(Vec2 top, int steps, float depth, float z) {
    return AcrossZ(StairBandBack(top, Tread, Riser, steps, depth), z);
}
SectionPieceStep Rail(Vec2 top, float z) {
    return Plate(WestFlight({top.x, top.y + RailRise}, 8, 0.12f, z), RailCell, RailWidth);
}

Vec3 OnCatch(float x, float z) {
    return {x, CatchTop(x, z), z};
}

std::vector<SectionStep> Steps() {
    // The catch: a plate falling west and north between the groove and its wall.
    const float mid = (CatchEast + CatchWest) * 0.5f;
    std::vector<SectionStep> steps = MovedSteps(
        {Plate({OnCatch(CatchWest, CatchSouth), OnCatch(CatchWest, North5), OnCatch(mid, North5),
                OnCatch(CatchEast, North5), OnCatch(CatchEast, CatchSouth), OnCatch(mid, CatchSouth)},
               RailCell, 0.1f, true)},
        SecondTrackRunOffset);
    // The ramp north of the terrace, between its two posts, whose arms are its side walls.
    const std::vector<SectionStep> ramp = MovedSteps(
        {
            SectionPieceStep{
                .Piece = {.Plan = Level(RoundedEnd(RampWest, RampSouth, RampEast, RampNorth, 8), 0.0f),
                          .UV = Lavender,
                          .Bottom = AcrossZ(Outline2{{RampWest - 0.05f, -2.42f},
                                                     {43.20f, -2.46f},
                                                     {43.40f, -2.52f},
                                                     {43.60f, -2.62f},
                                                     {RampEast + 0.05f, -2.76f}},
                                            RampZ),
                          .Top = AcrossZ(RampTop, RampZ)}},
            BumperStep{.Piece = 1, .Pt1 = RampPad, .Toward = Vec3(1, 0, 0), .Length = 0.1f, .Width = 0.2f},
            Plate(Reversed(ArmedPost(RampWest, -3.10f, RampWallTop, RampSouthArm, 0.30f, RampSouth)),
                  RailCell, 0.2f),
            Plate(ArmedPost(RampWest, -3.10f, RampWallTop, RampEast - RampWest, 0.30f, RampNorth), RailCell,
                  0.2f),
        },
        SecondTrackRampOffset);
    steps.insert(steps.end(), ramp.begin(), ramp.end());
    const std::vector<SectionStep> firstGroupOnTheRun{
        // The groove's stop, across it west of the resting ball, its south edge clear of the drum.
        Plate(AcrossX(Shifted(Outline2{{0.20f, -0.19f},
                                       {0.22f, -0.12f},
                                       {0.27f, -0.04f},
                                       {North + RailWidth - DrumAxis.z, -0.04f},
                                       {North + RailWidth - DrumAxis.z, -0.19f},
                                       {0.30f, -0.19f}},
                              {DrumAxis.z, DrumAxis.y}),
                      StopX),
              RailCell, 0.05f),
        // The catch's wall, on the line of flight 5's north rail.
        Plate(AcrossZ(Outline2{{CatchWest, -3.95f},
                               {CatchWest, -3.50f},
                               {CatchWest + 0.05f, -3.40f},
                               {CatchEast - 0.05f, -3.40f},
                               {CatchEast, -3.50f},
                               {CatchEast, -3.80f},
                               {CatchEast - 0.2f, -3.95f},
                               {CatchWest + 0.3f, -4.0f}},
                      North5),
              Body, 0.36f),
        FlushStep{.Material = 0},
        // The drum, its axis along x, turning against the template's own sense.
        CloneStep{.Template = 3,
                  .Pos = DrumAxis,
                  .XDir = Vec3(0, 0, 1),
                  .UpDir = Vec3(-1, 0, 0),
                  .MotVelV = -45.0f},
    };
    std::vector<SectionStep> movedFirstGroup = MovedSteps(firstGroupOnTheRun, SecondTrackRunOffset);
    // The sill comes after the groove's stop in the step order.
    movedFirstGroup.insert(
        movedFirstGroup.begin() + 1,
        Plate(Level(Rect(43.62f, SillSouth, 43.78f, SillNorth), SillTop), RailCell, 0.05f));
    steps.insert(steps.end(), movedFirstGroup.begin(), movedFirstGroup.end());
    const std::vector<SectionStep> run{
        // The groove's lip, a thin block on the wedge's south face, its top clear of the drum.
        Plate(AcrossX(Rect(LipNorth - 0.01f, -3.70f, LipNorth, Rest.y - 0.035f), Foot4.x), Body, 0.3f, true),
        Plate(WestFlight(Top4, 8, 1.2f, South), Body, North - South),
        // The groove's floor: the wedge, its top falling south across the groove.
        SectionPieceStep{.Piece = {.Plan = Level(Rect(GrooveWest, LipNorth, Foot4.x, North), 0.0f),
                                   .UV = Body,
                                   .Bottom = FallLine([](float, float) { return -3.70f; }),
                                   .Top = FallLine(GrooveFloor)}},
        // Its pad lies west of the stop, clear of the resting ball.
        BumperStep{.Piece = 9,
                   .Pt1 = Vec3(GrooveWest + 0.14f, 0.0f, 20.72f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.25f,
                   .Width = 0.4f},
        Rail(Top4, South - RailWidth),
        Rail(Top4, North),
        Rail(Top5, South5 - RailWidth),
        Rail(Top5, North5),
        Plate(WestFlight(Top5, 8, 0.12f, South5), Body, North5 - South5),
        FlushStep{.Material = 0},
        // The flip platform, its hinge along x on the run's south side, lying flat at rest as the
        // floor between flight 5 and the channel of the blocks: its top is level with the flight's
        // foot, and it lies 0.01 clear of the flight's end and of the blocks, so that at rest it
        // touches nothing but its hinge.
        CloneStep{.Template = 0,
                  .Pos = Vec3(Foot5.x - 0.01f, Foot5.y - 0.02f, South5),
                  .XDir = Vec3(0, 1, 0),
                  .UpDir = Vec3(-1, 0, 0),
                  .MotVelV = 2000.0f},
    };
    const std::vector<SectionStep> movedRun = MovedSteps(run, SecondTrackRunOffset);
    steps.insert(steps.end(), movedRun.begin(), movedRun.end());
    return steps;
}
} // namespace

std::span<const SectionStep> L2Scr3Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

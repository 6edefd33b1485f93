// The second track's third section: west of the terrace a slab and a curved ramp with a small pad,
// two posts with arms, a side wall, a strip and a deep wall, and a drum of bumper panels turning
// about x; on the route, at the foot of the second section's flights, a flight down to a wedge
// with a pad, a gap and a flight beyond; and a flip platform lying along x.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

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

// A post 0.05 wide from y0 to y1 at x0 with an arm of `arm` along +x at its top: 6 points.
Outline3 ArmedPost(float x0, float y0, float y1, float arm, float z) {
    return AcrossZ(Outline2{{x0, y0},
                            {x0, y1},
                            {x0 + arm, y1},
                            {x0 + arm, y1 - 0.05f},
                            {x0 + 0.05f, y1 - 0.05f},
                            {x0 + 0.05f, y0}},
                   z);
}

// The section's steps moved by `by`: their plans, profiles, obstacle points and clone positions.
std::vector<SectionStep> Moved(std::vector<SectionStep> steps, Vec3 by) {
    const auto move = [by](std::vector<Vec3>& points) {
        for (Vec3& p : points) {
            p = p + by;
        }
    };
    for (SectionStep& step : steps) {
        if (auto* piece = std::get_if<SectionPieceStep>(&step)) {
            move(piece->Piece.Plan);
            move(piece->Piece.Bottom);
            move(piece->Piece.Top);
        } else if (auto* bumper = std::get_if<BumperStep>(&step)) {
            bumper->Pt1 = bumper->Pt1 + by;
        } else if (auto* clone = std::get_if<CloneStep>(&step)) {
            clone->Pos = clone->Pos + by;
        }
    }
    return steps;
}

// The run after the second section's flights, falling west along z 20.55 to 20.85: flight 4 from
// the foot of flight 3 down to the wedge, whose pad, pressed while the ball rolls over it, throws
// the ball over the gap beyond onto flight 5, which ends over the channel of the second section's
// blocks. Unpressed, the ball rolls off the wedge into the gap.
constexpr float South = 20.55f;
constexpr float North = 20.85f;
constexpr float RailWidth = 0.03f;
constexpr float Run = Tread + Riser * 0.1f;
constexpr Vec2 Top4{39.987f, -3.09f}; // where flight 3 ends
constexpr Vec2 Foot4{Top4.x - Run * 8.0f, Top4.y - Riser * 8.0f};
constexpr float WedgeWest = 38.80f;
constexpr Vec2 Top5{38.45f, -3.47f};
constexpr Vec2 Foot5{Top5.x - Run * 8.0f, Top5.y - Riser * 8.0f};

Outline3 WestFlight(Vec2 top, int steps, float depth, float z) {
    return AcrossZ(StairBandBack(top, Tread, Riser, steps, depth), z);
}
SectionPieceStep Rail(Vec2 top, float z) {
    return Plate(WestFlight({top.x, top.y + RailRise}, 8, 0.12f, z), RailCell, RailWidth);
}

std::vector<SectionStep> Steps() {
    // Laid out south of the terrace, the first group and the drum stand north of the flights.
    std::vector<SectionStep> steps = Moved(
        {
            Plate(Level(PointedBar(41.00f, 22.00f, 42.60f, 22.60f, 0.1f), -2.20f), RailCell, 0.1f, true),
            SectionPieceStep{
                .Piece = {.Plan = Level(RoundedEnd(41.00f, 22.80f, 42.40f, 23.20f, 8), 0.0f),
                          .UV = Lavender,
                          .Bottom = AcrossZ(Outline2{{40.95f, -1.90f},
                                                     {41.40f, -2.05f},
                                                     {41.80f, -2.20f},
                                                     {42.10f, -2.40f},
                                                     {42.45f, -2.60f}},
                                            23.0f),
                          .Top = AcrossZ(
                              Outline2{{40.95f, -1.70f}, {41.90f, -1.95f}, {42.30f, -2.0f}, {42.45f, -1.94f}},
                              23.0f)}},
            BumperStep{.Piece = 1,
                       .Pt1 = Vec3(42.18f, 0.0f, 23.0f),
                       .Toward = Vec3(1, 0, 0),
                       .Length = 0.1f,
                       .Width = 0.2f},
            Plate(ArmedPost(41.10f, -2.20f, -1.40f, 0.35f, 22.62f), RailCell, 0.2f),
            Plate(ArmedPost(42.10f, -2.20f, -1.40f, 0.35f, 22.62f), RailCell, 0.2f),
            Plate(AcrossZ(Outline2{{41.00f, -2.20f},
                                   {41.00f, -1.95f},
                                   {41.10f, -1.85f},
                                   {42.50f, -1.85f},
                                   {42.60f, -1.95f},
                                   {42.60f, -2.20f}},
                          21.98f),
                  RailCell, 0.05f),
            Plate(Level(Rect(42.62f, 22.00f, 42.70f, 23.20f), -2.20f), RailCell, 0.05f),
            Plate(AcrossX(Outline2{{22.00f, -4.50f},
                                   {22.00f, -2.10f},
                                   {22.20f, -1.90f},
                                   {22.60f, -1.90f},
                                   {22.80f, -2.10f},
                                   {22.80f, -2.60f},
                                   {23.20f, -2.60f},
                                   {23.20f, -4.50f}},
                          40.96f),
                  Body, 0.36f),
            FlushStep{.Material = 0},
            // The drum, its axis along x, turning against the template's own sense.
            CloneStep{.Template = 3,
                      .Pos = Vec3(41.60f, -1.60f, 21.75f),
                      .XDir = Vec3(0, 0, 1),
                      .UpDir = Vec3(-1, 0, 0),
                      .MotVelV = -45.0f},
        },
        Vec3(0.0f, 0.0f, 0.6f));
    const std::vector<SectionStep> run{
        // A pier under the wedge's west end.
        Plate(AcrossZ(Rect(WedgeWest, -4.20f, WedgeWest + 0.12f, -3.60f), South), Body, North - South, true),
        Plate(WestFlight(Top4, 8, 1.2f, South), Body, North - South),
        SectionPieceStep{
            .Piece = {.Plan = Level(Rect(WedgeWest, South, Foot4.x, North), 0.0f),
                      .UV = Body,
                      .Bottom =
                          AcrossZ(Outline2{{WedgeWest - 0.05f, -3.70f}, {Foot4.x + 0.05f, -3.70f}}, 20.70f),
                      .Top = AcrossZ(Outline2{{WedgeWest - 0.05f, Foot4.y - 0.068f},
                                              {Foot4.x + 0.05f, Foot4.y + 0.004f}},
                                     20.70f)}},
        BumperStep{.Piece = 9,
                   .Pt1 = Vec3((WedgeWest + Foot4.x) * 0.5f, 0.0f, 20.70f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.25f,
                   .Width = 0.4f},
        Rail(Top4, South - RailWidth),
        Rail(Top4, North),
        Rail(Top5, South - RailWidth),
        Rail(Top5, North),
        Plate(WestFlight(Top5, 8, 0.12f, South), Body, North - South),
        FlushStep{.Material = 0},
        // The flip platform, its hinge along x on the run's south side, lying flat at rest as the
        // floor between flight 5 and the channel of the blocks: its top is level with the flight's
        // foot, and it passes over the channel's east wall.
        CloneStep{.Template = 0,
                  .Pos = Vec3(Foot5.x, Foot5.y - 0.02f, South),
                  .XDir = Vec3(0, 1, 0),
                  .UpDir = Vec3(-1, 0, 0),
                  .MotVelV = 2000.0f},
    };
    steps.insert(steps.end(), run.begin(), run.end());
    return steps;
}
} // namespace

std::span<const SectionStep> L2Scr3Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

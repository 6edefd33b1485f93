// The second track's third section, west of the terrace: a slab and a curved ramp with a small
// pad, two posts with arms, a side wall, a strip and a deep wall; then a drum of bumper panels
// turning about x, a wedge with a pad between two flights, and a flip platform lying along x.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Body{0.1f, 0.1f};
constexpr Vec2 RailCell{0.4f, 0.1f};
constexpr Vec2 Lavender{0.1f, 0.4f};
constexpr float Tread = 0.06f;
constexpr float Riser = 0.05f;
constexpr float RailRise = 0.04f;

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

std::vector<SectionStep> Steps() {
    // Flights 4 and 5 run west along z 21.05 to 21.35, on either side of the wedge.
    const Vec2 top4{40.30f, -2.05f};
    const Vec2 top5{41.55f, -2.05f};
    const auto rail = [](Vec2 top) {
        return StairBand({top.x, top.y + RailRise}, Tread, Riser, 8, 0.12f);
    };
    // Laid out south of the terrace, the section stands north of the first flights.
    return Moved(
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
            Plate(Level(Rect(41.20f, 21.05f, 41.50f, 21.35f), -2.05f), Body, 0.3f, true),
            Plate(AcrossZ(StairBand(top4, Tread, Riser, 8, 1.2f), 21.05f), Body, 0.3f),
            SectionPieceStep{
                .Piece = {.Plan = Level(Rect(41.20f, 21.05f, 41.50f, 21.35f), 0.0f),
                          .UV = Body,
                          .Bottom = AcrossZ(Outline2{{41.15f, -2.06f}, {41.55f, -2.06f}}, 21.20f),
                          .Top = AcrossZ(Outline2{{41.15f, -2.05f}, {41.55f, -1.90f}}, 21.20f)}},
            BumperStep{.Piece = 9,
                       .Pt1 = Vec3(41.36f, 0.0f, 21.20f),
                       .Toward = Vec3(1, 0, 0),
                       .Length = 0.25f,
                       .Width = 0.4f},
            Plate(AcrossZ(rail(top4), 21.02f), RailCell, 0.03f),
            Plate(AcrossZ(rail(top4), 21.35f), RailCell, 0.03f),
            Plate(AcrossZ(rail(top5), 21.02f), RailCell, 0.03f),
            Plate(AcrossZ(rail(top5), 21.35f), RailCell, 0.03f),
            Plate(AcrossZ(StairBand(top5, Tread, Riser, 8, 0.12f), 21.05f), Body, 0.3f),
            FlushStep{.Material = 0},
            // The flip platform, its hinge along x, lying flat at rest.
            CloneStep{.Template = 0,
                      .Pos = Vec3(42.10f, -2.46f, 21.20f),
                      .XDir = Vec3(0, 1, 0),
                      .UpDir = Vec3(-1, 0, 0),
                      .MotVelV = 2000.0f},
        },
        Vec3(0.0f, 0.0f, 0.6f));
}
} // namespace

std::span<const SectionStep> L2Scr3Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

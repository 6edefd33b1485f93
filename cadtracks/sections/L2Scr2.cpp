// The second track's second section, east of the platforms: a wedge with a pad at the head of a
// long flight down to a landing, two shorter flights turning south from it, and two blocks baked
// into the mesh at the foot. Each flight is a body between two rails that stand a little higher.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Body{0.1f, 0.1f};
constexpr Vec2 RailCell{0.4f, 0.1f};
constexpr float Tread = 0.06f;
constexpr float Riser = 0.05f;
constexpr float RailRise = 0.04f;

SectionPieceStep Plate(Outline3 plan, Vec2 uv, float thickness, bool newGroup = false) {
    return {.NewGroup = newGroup, .Piece = {.Plan = std::move(plan), .UV = uv, .Thickness = thickness}};
}

std::vector<SectionStep> Steps() {
    // Flight 1 runs east along z 21.85 to 22.15, from the wedge down to the landing.
    const Vec2 top1{46.45f, -1.90f};
    const Outline2 rail1 = StairBand({top1.x, top1.y + RailRise}, Tread, Riser, 15, 0.12f);
    const Outline2 body1 = StairBand(top1, Tread, Riser, 15, 0.12f);
    const float landingY = top1.y - Riser * 15.0f;
    const float landingX = top1.x + (Tread + Riser * 0.1f) * 15.0f;
    // Flights 2 and 3 run south along x 47.45 to 47.75 from the landing's south edge.
    const Vec2 top2{22.40f, landingY};
    const Vec2 top3{22.40f + (Tread + Riser * 0.1f) * 8.0f + 0.04f, landingY - Riser * 8.0f};
    const auto rails = [](Vec2 top) {
        return StairBand({top.x, top.y + RailRise}, Tread, Riser, 8, 0.12f);
    };
    const float footY = top3.y - Riser * 8.0f;
    const float footZ = top3.x + (Tread + Riser * 0.1f) * 8.0f;
    return {
        SectionPieceStep{.NewGroup = true,
                         .Piece = {.Plan = Level(Rect(46.00f, 21.85f, 46.45f, 22.15f), 0.0f),
                                   .UV = Body,
                                   .Bottom = AcrossZ(Outline2{{45.95f, -2.30f}, {46.50f, -2.30f}}, 22.0f),
                                   .Top = AcrossZ(Outline2{{45.95f, -2.02f}, {46.50f, -1.88f}}, 22.0f)}},
        BumperStep{.Piece = 0,
                   .Pt1 = Vec3(46.22f, 0.0f, 22.0f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.25f,
                   .Width = 0.4f},
        Plate(AcrossZ(rail1, 21.82f), RailCell, 0.03f),
        Plate(AcrossZ(body1, 21.85f), Body, 0.3f),
        Plate(AcrossZ(rail1, 22.15f), RailCell, 0.03f),
        Plate(Level(Rect(landingX, 21.82f, landingX + 0.45f, 22.40f), landingY), Body, 0.18f),
        Plate(AcrossX(rails(top2), 47.45f), RailCell, 0.03f),
        Plate(AcrossX(rails(top2), 47.78f), RailCell, 0.03f),
        Plate(AcrossX(StairBand(top2, Tread, Riser, 8, 1.2f), 47.75f), Body, 0.3f),
        Plate(AcrossX(rails(top3), 47.45f), RailCell, 0.03f),
        Plate(AcrossX(rails(top3), 47.78f), RailCell, 0.03f),
        Plate(AcrossX(StairBand(top3, Tread, Riser, 8, 0.12f), 47.75f), Body, 0.3f),
        CloneStep{.Baked = true,
                  .Template = 1,
                  .Pos = Vec3(47.45f, footY, footZ + 0.05f),
                  .XDir = Vec3(1, 0, 0),
                  .UpDir = Vec3(0, 1, 0),
                  .MotVelV = 2000.0f},
        CloneStep{.Baked = true,
                  .Template = 1,
                  .Pos = Vec3(47.45f, footY, footZ + 0.30f),
                  .XDir = Vec3(0.9906349f, 0, 0),
                  .UpDir = Vec3(0, 1, 0),
                  .MotVelV = 2000.0f},
        FlushStep{.Material = 0},
    };
}
} // namespace

std::span<const SectionStep> L2Scr2Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

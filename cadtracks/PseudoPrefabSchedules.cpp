// The templates of both sets, as data. Template space: the origin is the template's anchor and
// its up (y) the axis a clone's UpDir turns onto; a rotor turns its panels about that axis.

#include "cadtracks/CadShapes.h"
#include "cadtracks/PseudoPrefabCr.h"

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Stone{0.6f, 0.6f};
constexpr Vec2 Accent{0.9f, 0.4f};
constexpr Vec2 Dark{0.6f, 0.9f};
constexpr Vec2 Cream{0.4f, 0.4f};
constexpr Vec2 Lavender{0.1f, 0.4f};
constexpr Vec2 Plain{0.1f, 0.1f};
constexpr Vec2 White{0.9f, 0.9f};

// The bumper panel: a plate 0.4 along x and 0.36 across, its +x side rounded, lying at y = 0 with
// its top up, a bumper pad across it, and five low strips standing 0.03 off its face that keep a
// riding ball on the pad: two corner rails, a back stop and two guides.
constexpr float PanelRib = 0.03f;
constexpr float PanelRotorRadius = 0.11f; // three panels 0.36 wide close into a triangular drum

TemplatePieceStep Rib(Outline2 plan, Vec2 uv, bool opens = false) {
    // Rib profiles run along x past both ends of every rib plan.
    const Outline2 bottom{{-0.3f, 0.0f}, {0.3f, 0.0f}};
    const Outline2 top{{-0.3f, PanelRib}, {0.3f, PanelRib}};
    return {
        .OpensTemplate = opens,
        .Piece = {
            .Plan = Level(plan, 0.0f), .UV = uv, .Bottom = AcrossZ(bottom, 0.0f), .Top = AcrossZ(top, 0.0f)}};
}

std::vector<TemplateStep> BumperPanelSteps() {
    const Outline2 plate = RoundedEnd(-0.2f, -0.18f, 0.2f, 0.18f, 10);
    return {
        Rib(ChamferedRect(-0.2f, -0.18f, 0.16f, -0.155f, 0.008f), Stone, true),
        Rib(ChamferedRect(-0.2f, 0.155f, 0.16f, 0.18f, 0.008f), Stone),
        Rib(PointedBar(-0.2f, -0.1f, -0.175f, 0.1f, 0.008f), Accent),
        Rib(ChamferedRect(0.1f, -0.06f, 0.125f, 0.06f, 0.008f), Stone),
        Rib(PointedBar(0.125f, -0.03f, 0.17f, 0.03f, 0.02f), Accent),
        TemplatePieceStep{.Piece = {.Plan = Level(plate, 0.0f), .UV = Dark, .Thickness = 0.01f}},
        TemplateBumperStep{.Slot = -1, .Pt1 = Vec3(-0.12f, 0.0f, 0.0f)},
    };
}

// The rotor: the gathered hinge, then three panels at -60, 180 and +60 degrees.
void AppendRotor(std::vector<TemplateStep>& steps, std::int32_t panel) {
    steps.push_back(GatherStep{.Label = "RotateJump", .Hinge = TemplateHinge::Rotor});
    for (float angle : {-60.0f, 180.0f, 60.0f}) {
        steps.push_back(RotorCloneStep{.Source = panel, .AngleDeg = angle, .Radius = PanelRotorRadius});
    }
}

// The profile: a flat balustrade frame in the plane z = 0 (its plates a thousandth apart so that
// no two faces fight), 0.5 long, standing from y = -0.18 to 0.05: a rail and a foot bar, two
// quarter arcs at the ends, a central arch, its inner band, and four posts.
std::vector<TemplateStep> ProfileSteps() {
    const auto plate = [](Outline2 xy, float z, float thickness, Vec2 uv, bool opens = false) {
        return TemplatePieceStep{.OpensTemplate = opens,
                                 .Piece = {.Plan = AcrossZ(xy, z), .UV = uv, .Thickness = thickness}};
    };
    const auto quarter = [](float cx, float a0, float a1) {
        return Join({Arc({cx, -0.18f}, 0.12f, a0, a1, 4), Arc({cx, -0.18f}, 0.09f, a1, a0, 4)});
    };
    const Outline2 arch = ArchBand({0.0f, -0.18f}, 0.13f, 0.16f, 7);
    const Outline2 innerArch = ArchBand({0.0f, -0.18f}, 0.08f, 0.1f, 7);
    std::vector<TemplateStep> steps{
        plate(Rect(-0.25f, 0.025f, 0.25f, 0.05f), 0.0f, 0.01f, Cream, true),
        plate(quarter(-0.25f, 90.0f, 0.0f), 0.001f, 0.01f, Cream),
        plate(Rect(-0.25f, -0.18f, 0.25f, -0.16f), 0.0f, 0.01f, Cream),
        plate(quarter(0.25f, 180.0f, 90.0f), 0.001f, 0.01f, Cream),
        plate(arch, 0.002f, 0.01f, Cream),
        plate(innerArch, 0.003f, 0.01f, Cream),
    };
    for (float x : {-0.24f, -0.08f, 0.08f, 0.24f}) {
        steps.push_back(plate(Rect(x - 0.01f, -0.16f, x + 0.01f, 0.025f), 0.004f, 0.014f, Lavender));
    }
    steps.push_back(GatherStep{});
    return steps;
}

// A bumper step names the piece just before it.
std::vector<TemplateStep> Numbered(std::vector<TemplateStep> steps) {
    std::int32_t pieces = 0;
    for (TemplateStep& step : steps) {
        if (std::holds_alternative<TemplatePieceStep>(step)) {
            ++pieces;
        } else if (auto* bumper = std::get_if<TemplateBumperStep>(&step);
                   bumper != nullptr && bumper->Slot < 0) {
            bumper->Slot = pieces - 1;
        }
    }
    return steps;
}

std::vector<TemplateStep> FirstSet() {
    std::vector<TemplateStep> steps = BumperPanelSteps();
    steps.push_back(GatherStep{});
    AppendRotor(steps, 0);
    const std::vector<TemplateStep> profile = ProfileSteps();
    steps.insert(steps.end(), profile.begin(), profile.end());
    return Numbered(std::move(steps));
}

// The flip platform: a square flap 0.3 by 0.3 on the -x side of the hinge axis, its outline in the
// plane z = 0 through the axis and its slab 0.02 thick on the +z side (the outline runs clockwise
// seen from +z), its edge along the axis against an eight-sided pin of radius 0.009 that runs the
// flap's length (thin enough to clear the brackets a clone hinges on, 0.01 away). At angle 0 the
// flap points along -x; swung to its 90-degree limit it points along +z, its slab on the +x side.
std::vector<TemplateStep> SecondSet() {
    constexpr float pin = 0.009f;
    std::vector<TemplateStep> steps{
        TemplatePieceStep{.OpensTemplate = true,
                          .Piece = {.Plan = AcrossZ(Rect(-pin - 0.3f, 0.0f, -pin, 0.3f), 0.0f),
                                    .UV = Plain,
                                    .Thickness = 0.02f}},
        TemplatePieceStep{.Piece = {.Plan = Level(Circle({0.0f, 0.0f}, pin, 8, 90.0f), 0.3f),
                                    .UV = Plain,
                                    .Thickness = 0.3f}},
        GatherStep{.Label = "FlipPlatform", .Hinge = TemplateHinge::FlipPlatform},
        // The block: two L-profile blocks side by side on a plate.
        TemplatePieceStep{.OpensTemplate = true,
                          .Piece = {.Plan = AcrossZ(Outline2{{0.0f, 0.0f},
                                                             {0.0f, 0.12f},
                                                             {0.04f, 0.12f},
                                                             {0.04f, 0.04f},
                                                             {0.15f, 0.04f},
                                                             {0.15f, 0.0f}},
                                                    0.0f),
                                    .UV = Dark,
                                    .Thickness = 0.2f}},
        TemplatePieceStep{.Piece = {.Plan = AcrossZ(Outline2{{0.3f, 0.0f},
                                                             {0.15f, 0.0f},
                                                             {0.15f, 0.04f},
                                                             {0.26f, 0.04f},
                                                             {0.26f, 0.12f},
                                                             {0.3f, 0.12f}},
                                                    0.0f),
                                    .UV = Dark,
                                    .Thickness = 0.2f}},
        TemplatePieceStep{.Piece = {.Plan = Level(Rect(-0.02f, 0.02f, 0.32f, 0.18f), 0.0f),
                                    .UV = White,
                                    .Thickness = 0.15f}},
        GatherStep{},
    };
    const std::vector<TemplateStep> panel = BumperPanelSteps();
    steps.insert(steps.end(), panel.begin(), panel.end());
    steps.push_back(GatherStep{});
    AppendRotor(steps, 2);
    return Numbered(std::move(steps));
}
} // namespace

std::span<const TemplateStep> PseudoPrefabCrSchedule() {
    static const std::vector<TemplateStep> schedule = FirstSet();
    return schedule;
}

std::span<const TemplateStep> PseudoPrefabCrL2Schedule() {
    static const std::vector<TemplateStep> schedule = SecondSet();
    return schedule;
}

} // namespace tw

// The second track's second section, west of the ramp under the trough's open end: a wedge with a
// pad on which the ramp's pad throws the ball, a long flight down to a landing, two shorter flights on in the
// same line, and two blocks baked into the mesh at the foot of the third section's last flight, whose channel
// catches the ball. Each flight is a body
// between two rails that stand a little higher; the whole run falls west along z 20.55 to 20.85.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"
#include "cadtracks/sections/SecondTrackRun.h"

#include <utility>

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Body{0.1f, 0.1f};
constexpr Vec2 RailCell{0.4f, 0.1f};
constexpr float Tread = 0.09f;
constexpr float Riser = 0.03f;
constexpr float RailRise = 0.05f;
constexpr float Run = Tread + Riser * 0.1f; // along x, a step
constexpr float South = 20.55f;             // the body's south face
constexpr float North = 20.85f;             // and its north face
constexpr float RailWidth = 0.03f;

SectionPieceStep Plate(Outline3 plan, Vec2 uv, float thickness, bool newGroup = false) {
    return {.NewGroup = newGroup, .Piece = {.Plan = std::move(plan), .UV = uv, .Thickness = thickness}};
}

// A stair band running west (towards -x) from its top at `top`, in the plane of constant z, its
// slab reaching towards +z.
Outline3 WestFlight(Vec2 top, int steps, float depth, float z) {
    return AcrossZ(StairBandBack(top, Tread, Riser, steps, depth), z);
}

// A flight of `steps` from `top`: its south rail, its body and its north rail.
std::vector<SectionStep> Flight(Vec2 top, int steps, float bodyDepth, bool bodyLast) {
    const Vec2 railTop{top.x, top.y + RailRise};
    std::vector<SectionStep> pieces{
        Plate(WestFlight(railTop, steps, 0.12f, South - RailWidth), RailCell, RailWidth),
        Plate(WestFlight(railTop, steps, 0.12f, North), RailCell, RailWidth),
    };
    const SectionStep body = Plate(WestFlight(top, steps, bodyDepth, South), Body, North - South);
    pieces.insert(bodyLast ? pieces.end() : pieces.begin() + 1, body);
    return pieces;
}

std::vector<SectionStep> Steps() {
    // The wedge under the trough's end, its top falling west onto flight 1.
    const float wedgeWest = 43.32f;
    const Vec2 top1{wedgeWest, -2.16f};
    const Vec2 landing{top1.x - Run * 15.0f, top1.y - Riser * 15.0f};
    const float landingWest = landing.x - 0.45f;
    const Vec2 top2{landingWest, landing.y};
    const Vec2 top3{top2.x - Run * 8.0f, top2.y - Riser * 8.0f};
    std::vector<SectionStep> steps{
        SectionPieceStep{.NewGroup = true,
                         .Piece = {.Plan = Level(Rect(wedgeWest, South, 43.78f, North), 0.0f),
                                   .UV = Body,
                                   .Bottom = AcrossZ(Outline2{{43.27f, -2.50f}, {43.83f, -2.50f}}, 20.70f),
                                   .Top = AcrossZ(Outline2{{43.27f, -2.165f}, {43.83f, -2.11f}}, 20.70f)}},
        BumperStep{.Piece = 0,
                   .Pt1 = Vec3(43.55f, 0.0f, 20.70f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.25f,
                   .Width = 0.4f},
    };
    const auto append = [&steps](std::vector<SectionStep> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    };
    append(Flight(top1, 15, 0.12f, false));
    // The landing falls a little west, so that a ball put back on the wedge above does not stop on it.
    const float landingEastY = landing.y + 0.02f;
    append({Plate({{landingWest, landing.y, South - RailWidth},
                   {landingWest, landing.y, North + RailWidth},
                   {landing.x, landingEastY, North + RailWidth},
                   {landing.x, landingEastY, South - RailWidth}},
                  Body, 0.18f)});
    append(Flight(top2, 8, 1.2f, true));
    append(Flight(top3, 8, 0.12f, true));
    // The channel of the two blocks runs along z past the west end of the flip platform that lies
    // 0.01 beyond the foot of flight 5 (of the third section), which goes on from the foot of
    // flight 3: the ball drops off the platform over the channel's east wall and rests against its
    // west wall. The blocks' plate (reaching 0.32 along a block, under their walls) ends 0.01 west of
    // the platform's end, so that neither it nor the east wall (0.26 to 0.30) meets the flap or its
    // pin, hanging or lying flat; the wall's top is level with the flap's underside.
    const Vec2 flapWest{37.806f - 0.01f - 0.30f, -3.9705f};
    const float blockX = flapWest.x - 0.33f;
    const float blockY = flapWest.y - 0.14f;
    append({
        CloneStep{.Baked = true,
                  .Template = 1,
                  .Pos = Vec3(blockX, blockY, 21.30f),
                  .XDir = Vec3(1, 0, 0),
                  .UpDir = Vec3(0, 1, 0),
                  .MotVelV = 2000.0f},
        CloneStep{.Baked = true,
                  .Template = 1,
                  .Pos = Vec3(blockX, blockY, 21.50f),
                  .XDir = Vec3(0.9906349f, 0, 0),
                  .UpDir = Vec3(0, 1, 0),
                  .MotVelV = 2000.0f},
        FlushStep{.Material = 0},
    });
    return MovedSteps(std::move(steps), SecondTrackRunOffset);
}
} // namespace

std::span<const SectionStep> L2Scr2Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

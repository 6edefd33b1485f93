// The second section of the first track: the run-out to the finish. The ball drops into a lane
// that falls at 15 degrees towards +x, turns north on a banked corner into a level gutter, and
// rides a ramp whose pad must throw it over a spike bed onto a landing lane; the landing lane runs
// west past a flapper to the finish, where a raised planter stops it. A second spike bed lies
// beside the landing, a canopy stands over the finish.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
using namespace cadshapes;

constexpr float Deep = -7.8441653f; // the bottom of every column that stands on the ground
constexpr Vec2 Cream{0.4f, 0.4f};
constexpr Vec2 Blue{0.9f, 0.1f};
constexpr Vec2 Ivory{0.1f, 0.1f};
constexpr Vec2 Accent{0.9f, 0.4f};
// The ramp after the gutter, and with it its pad on its centre line, lies west of the gutter's
// middle: the ball leaves the gutter drifting west and crosses the pad's middle.
constexpr float RampWest = 40.98f;
constexpr float RampEast = 41.52f;
// The landing lane's flapper stands west of where the jump lands, so that no landing ball meets it.
constexpr float FlapperX = 40.85f;
// The canopy over the finish: the heights of its underside, and how far its arc turns.
constexpr float CanopyLow = -2.736316f;
constexpr float CanopyHigh = -2.595381f;
constexpr float CanopyCurl = 20.0f;

// A two-point bottom at the ground, along x at z.
Outline3 GroundAlongX(float x0, float x1, float z) {
    return AcrossZ(Outline2{{x0, Deep}, {x1, Deep}}, z);
}

// The gutter's cross-section along x: a lip on the west, a rounded floor at -3.25 and a bank
// rising on the east, with `floorPoints` points across its floor.
Outline2 GutterSection(int floorPoints) {
    Outline2 section{{41.05f, -2.95f}, {41.15f, -2.95f}};
    const Outline2 floor = Arc({41.38f, -3.0f}, 0.25f, 205.0f, 330.0f, floorPoints);
    section.insert(section.end(), floor.begin(), floor.end());
    section.push_back({41.62f, -2.98f});
    section.push_back({41.78f, -2.6f});
    return section;
}

// A gutter stretch from z0 to z1, its east side bulging 0.03 as a shallow arc of 17 points.
Outline2 GutterPlan(float z0, float z1) {
    const float half = (z1 - z0) * 0.5f;
    const float bulge = 0.03f;
    const float radius = (half * half + bulge * bulge) / (2.0f * bulge);
    const float reach = std::asin(half / radius) * 180.0f / std::numbers::pi_v<float>;
    Outline2 plan{{41.15f, z0}, {41.15f, z1}};
    const Outline2 east = Arc({41.69f - radius, z0 + half}, radius, reach, -reach, 17);
    plan.insert(plan.end(), east.begin(), east.end());
    return plan;
}

std::vector<SectionStep> Steps() {
    // The lane from the tower: between the south rail (piece 0) and the north rail (piece 1).
    const Outline2 lanePlan = Join(
        {{{39.85f, 20.5447f}, {39.85f, 20.9201f}, {41.066f, 20.9201f}, {41.15f, 21.0f}, {41.15f, 21.40f}},
         Arc({41.46f, 21.20f}, 0.2f, 90.0f, 0.0f, 8),
         {{41.5044f, 21.0757f}, {40.9734f, 20.5447f}}});
    // 0.05 under the south rail's top, then level, then a bank on the east.
    const float laneStartY = -2.824713f + (39.70f - 39.93364f) * -0.268004f - 0.05f;
    const Outline2 laneTop = Walk({39.70f, laneStartY}, -15.0f)
                                 .Go(1.45f)
                                 .Bend(0.0f, 0.25f, 5)
                                 .Go(0.06f)
                                 .Bend(70.0f, 0.12f, 4)
                                 .Go(0.15f);

    // The ramp after the gutter, falling 20 degrees towards +z, and its pad 0.16 inside its end.
    const float rampTop = -3.25f;
    const float rampEnd = 22.90f;
    const Outline3 rampPlan = Level(Rect(RampWest, 22.40f, RampEast, rampEnd), 0.0f);
    const Outline3 rampTopLine =
        AcrossX(Outline2{{22.35f, rampTop + 0.05f * 0.364f}, {22.95f, rampTop - 0.55f * 0.364f}}, 41.40f);

    // The spike beds: 0.71 wide, 0.05 under the rim around them.
    const float rimTop = -3.5045674f;
    const float bedTop = -3.5545676f;
    const Outline2 bed1 = Rect(41.10f, 22.95f, 41.66f, 23.66f);
    const Outline2 bed2 = Rect(40.50f, 22.95f, 41.02f, 23.66f);

    // The landing lane, falling west to the finish steeply enough (7 degrees) that a ball landing with
    // its spin turned east comes back.
    const Outline3 landingPlan = Level(ChamferedRect(40.55f, 23.72f, 41.66f, 24.06f, 0.04f), 0.0f);
    const Vec2 landingWest{40.45f, -3.61f};
    const Vec2 landingEast{41.75f, -3.45f};
    const auto landingTopAt = [&](float x) {
        return landingWest.y +
               (x - landingWest.x) * (landingEast.y - landingWest.y) / (landingEast.x - landingWest.x);
    };

    // The canopy curls down to the west: its underside an arc from -2.736316 at its west end up to
    // -2.595381 at its east end, its top 0.035 above.
    const float canopyRadius =
        (CanopyHigh - CanopyLow) / (1.0f - std::cos(CanopyCurl * std::numbers::pi_v<float> / 180.0f));
    const Vec2 canopyCentre{40.20f + canopyRadius * std::sin(CanopyCurl * std::numbers::pi_v<float> / 180.0f),
                            CanopyHigh - canopyRadius};

    return {
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = {{40.236797f, 0, 20.50469f},
                               {40.236797f, 0, 20.54469f},
                               {40.97342f, 0, 20.54469f},
                               {41.504444f, 0, 21.075716f},
                               {41.567825f, 0, 21.012335f},
                               {41.060177f, 0, 20.50469f}},
                      .UV = Cream,
                      .Bottom = {{42.142765f, -7.8441653f, 18.507904f}, {39.63202f, -7.8441653f, 18.507904f}},
                      .Top = {{39.93364f, -2.824713f, 18.547604f}, {42.860172f, -3.6088748f, 18.547604f}}}},
        SectionPieceStep{
            .Piece = {.Plan = {{40.236797f, 0, 20.920069f},
                               {40.236797f, 0, 20.960068f},
                               {40.82541f, 0, 20.960068f},
                               {41.065952f, 0, 20.920069f}},
                      .UV = Cream,
                      .Bottom = {{42.142765f, -7.8441653f, 18.979681f}, {39.63202f, -7.8441653f, 18.979681f}},
                      .Top = AcrossZ(Outline2{{42.891636f, -3.581968f},
                                              {41.163883f, -3.1190183f},
                                              {41.157394f, -3.0531385f},
                                              {41.13818f, -2.9897904f},
                                              {41.106976f, -2.9314086f},
                                              {41.06498f, -2.8802364f},
                                              {41.013805f, -2.8382406f},
                                              {40.955425f, -2.8070347f},
                                              {40.892075f, -2.7878184f},
                                              {40.826195f, -2.7813299f},
                                              {39.81385f, -2.7813299f}},
                                     24.033628f)}},
        SectionPieceStep{.Piece = {.Plan = Level(lanePlan, 0.0f),
                                   .UV = Cream,
                                   .Bottom = GroundAlongX(39.60f, 41.90f, 20.73f),
                                   .Top = AcrossZ(laneTop, 20.73f)}},
        SectionPieceStep{.Piece = {.Plan = Level(GutterPlan(21.40f, 22.00f), 0.0f),
                                   .UV = Cream,
                                   .Bottom = GroundAlongX(41.0f, 41.9f, 21.70f),
                                   .Top = AcrossZ(GutterSection(7), 21.70f)}},
        SectionPieceStep{.Piece = {.Plan = Level(GutterPlan(22.00f, 22.40f), 0.0f),
                                   .UV = Blue,
                                   .Bottom = GroundAlongX(41.0f, 41.9f, 22.20f),
                                   .Top = AcrossZ(GutterSection(12), 22.20f)}},
        SectionPieceStep{.Piece = {.Plan = landingPlan,
                                   .UV = Blue,
                                   .Bottom = GroundAlongX(40.45f, 41.75f, 23.89f),
                                   .Top = AcrossZ(Outline2{landingWest, landingEast}, 23.89f)}},
        FlapperStep{.Piece = 5,
                    .Pt1 = Vec3(FlapperX, landingTopAt(FlapperX) + 0.01f, 23.74f),
                    .Toward = Vec3(0, 0, 1),
                    .MotS = 2000.0f,
                    .Lower = -20.0f,
                    .Upper = 20.0f},
        // The wall behind the landing: a column whose foot arches over the planter's corner.
        SectionPieceStep{
            .Piece = {.Plan = Level(Rect(40.55f, 24.06f, 41.66f, 24.26f), 0.0f),
                      .UV = Ivory,
                      .Bottom = AcrossZ(Walk({40.45f, Deep})
                                            .To({40.80f, Deep})
                                            .To({40.86f, -3.60f})
                                            .Bend(0.0f, 0.3f, 3)
                                            .To({41.75f, -3.1655297f}),
                                        24.16f),
                      .Top = AcrossZ(
                          Walk({40.45f, -3.02f}).Go(0.5f).To({41.05f, -2.96f}).Go(0.5f).To({41.75f, -3.02f}),
                          24.16f)}},
        BumperStep{.Piece = 6,
                   .Pt1 = Vec3(41.66f - 0.15f, 0.0f, 24.16f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.2f,
                   .Width = 0.3f},
        // A canopy over the finish: a thin curved plate.
        SectionPieceStep{
            .Piece = {.Plan = Level(Join({RoundedStart(40.30f, 23.60f, 40.95f, 24.27f, 8)}), 0.0f),
                      .UV = Ivory,
                      .Bottom =
                          AcrossZ(Arc(canopyCentre, canopyRadius, 90.0f + CanopyCurl, 90.0f, 8), 23.95f),
                      .Top = AcrossZ(Arc(canopyCentre, canopyRadius + 0.035f, 90.0f + CanopyCurl, 90.0f, 7),
                                     23.95f)}},
        FlushStep{.Material = 0},
        // The jumped spike bed and the planter that ends the track.
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = Level(SlitRing(41.10f, 22.95f, 41.66f, 23.66f, 0.05f, 0.01f), rimTop),
                      .UV = Accent,
                      .Thickness = 0.3f}},
        SectionPieceStep{.Piece = {.Plan = Level(bed1, bedTop), .UV = Cream, .Thickness = 5.0f}},
        SectionPieceStep{.Piece = {.Plan = Level(OpenBox(40.15f, 23.55f, 40.55f, 24.27f, 0.05f), -2.9441342f),
                                   .UV = Accent,
                                   .Thickness = 0.2f}},
        SectionPieceStep{.Piece = {.Plan = Level(Rect(40.20f, 23.55f, 40.50f, 24.22f), -3.0441341f),
                                   .UV = Cream,
                                   .Thickness = 5.0f}},
        SectionPieceStep{.Piece = {.Plan = rampPlan,
                                   .UV = Blue,
                                   .Bottom = AcrossX(Outline2{{22.35f, Deep}, {22.95f, Deep}}, 41.40f),
                                   .Top = rampTopLine}},
        BumperStep{.Piece = 12,
                   .Pt1 = Vec3((RampWest + RampEast) * 0.5f, 0.0f, rampEnd - 0.16f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.2f,
                   .Width = 0.3f},
        FlushStep{.Material = 0},
        SpikeRowStep{
            .SPt = Vec3(41.66f, bedTop, 23.305f), .EPt = Vec3(41.10f, bedTop, 23.305f), .Width = 0.71f},
        // The second bed, beside the landing.
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = Level(SlitRing(40.50f, 22.95f, 41.02f, 23.66f, 0.04f, 0.01f), rimTop),
                      .UV = Accent,
                      .Thickness = 0.3f}},
        SectionPieceStep{.Piece = {.Plan = Level(bed2, bedTop), .UV = Cream, .Thickness = 5.0f}},
        FlushStep{.Material = 0},
        SpikeRowStep{
            .SPt = Vec3(41.02f, bedTop, 23.305f), .EPt = Vec3(40.50f, bedTop, 23.305f), .Width = 0.71f},
    };
}
} // namespace

std::span<const SectionStep> TestScr5Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

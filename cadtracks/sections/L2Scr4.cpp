// The second track's fourth section, mostly scenery: a pavilion east of the platforms (a floor of
// odd outline, two plates over it and a wall of five panels along its south edge), a leaning
// screen of two slabs, a wall, a tall post, the pavilion's west wall, a flip platform high on the
// post, the same pavilion a quarter turn away in the far south-west, and a plate with a U outline
// whose notch is filled by a block reaching 15 down.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
using namespace cadshapes;

constexpr float WallZ = 23.755f;
constexpr float PavilionWestX = 45.348667f;

SectionPieceStep Plate(Outline3 plan, Vec2 uv, float thickness, bool newGroup = false) {
    return {.NewGroup = newGroup, .Piece = {.Plan = std::move(plan), .UV = uv, .Thickness = thickness}};
}

// The pavilion: steps 0 to 7 of the section.
std::vector<SectionPieceStep> Pavilion() {
    const float floorY = -2.7916663f;
    return {
        Plate({{48.348667f, floorY, 25.855f},
               {47.848667f, floorY, 23.855f},
               {45.348667f, floorY, 23.855f},
               {45.348667f, floorY, 27.855f},
               {46.348667f, floorY, 27.855f},
               {46.348667f, floorY, 24.855f},
               {47.348667f, floorY, 24.855f},
               {47.348667f, floorY, 26.855f},
               {48.348667f, floorY, 26.855f}},
              {0.6f, 0.6f}, 0.1f, true),
        Plate({{46.338173f, -1.2578272f, 23.855f},
               {45.348667f, -1.2578272f, 23.855f},
               {45.348667f, -1.2578272f, 24.65598f},
               {46.338173f, -1.2578272f, 24.65598f}},
              {0.4f, 0.6f}, 0.1f),
        Plate(Level(Outline2{{46.45f, 25.0f},
                             {46.45f, 26.6f},
                             {46.75f, 26.6f},
                             {46.75f, 25.3f},
                             {47.25f, 25.3f},
                             {47.25f, 25.0f}},
                    -1.5416663f),
              {0.1f, 0.6f}, 0.1f),
        // The south wall's panels: two piers, two window frames and a gable.
        Plate(AcrossZ(Rect(45.35f, floorY, 45.55f, -1.45f), WallZ), {0.4f, 0.4f}, 0.1f),
        Plate(AcrossZ(Outline2{{45.55f, floorY},
                               {45.55f, -1.45f},
                               {46.35f, -1.45f},
                               {46.35f, floorY},
                               {46.15f, floorY},
                               {46.15f, -1.80f},
                               {45.75f, -1.80f},
                               {45.75f, floorY}},
                      WallZ),
              {0.1f, 0.4f}, 0.1f),
        Plate(AcrossZ(Rect(46.35f, floorY, 46.55f, -1.45f), WallZ), {0.4f, 0.4f}, 0.1f),
        Plate(AcrossZ(Outline2{{46.55f, floorY},
                               {46.55f, -1.45f},
                               {47.85f, -1.45f},
                               {47.85f, floorY},
                               {47.45f, floorY},
                               {47.45f, -2.10f},
                               {46.95f, -2.10f},
                               {46.95f, floorY}},
                      WallZ),
              {0.4f, 0.4f}, 0.1f),
        // A low gable over the panels, kept under the platform's swing beside it.
        Plate(
            AcrossZ(
                Join({{{45.35f, -1.45f}}, Arc({46.60f, -9.21f}, 7.9f, 99.1f, 80.9f, 10), {{47.85f, -1.45f}}}),
                WallZ),
            {0.1f, 0.4f}, 0.1f),
    };
}

// A point of the pavilion a quarter turn about the vertical away, in the far south-west.
Vec3 QuarterTurn(Vec3 p) {
    return Vec3(33.613647f - (p.z - 23.855f), p.y, 19.814398f + (p.x - PavilionWestX));
}

std::vector<SectionStep> Steps() {
    std::vector<SectionStep> steps;
    const std::vector<SectionPieceStep> pavilion = Pavilion();
    steps.insert(steps.end(), pavilion.begin(), pavilion.end());
    steps.push_back(FlushStep{.Material = 0});

    // The leaning screen: a plane containing z, leaning 5 degrees from the vertical.
    const float lean = 5.0f * std::numbers::pi_v<float> / 180.0f;
    const auto leaning = [lean](float z, float height, float x) {
        return Vec3(x + height * std::sin(lean), -2.7916663f + height * std::cos(lean), z);
    };
    Outline3 screen;
    for (Vec2 p : Outline2{{24.0f, 0.0f},
                           {24.0f, 1.2f},
                           {24.3f, 1.5f},
                           {24.6f, 1.6f},
                           {24.9f, 1.5f},
                           {25.2f, 1.2f},
                           {25.2f, 0.0f},
                           {24.9f, 0.0f},
                           {24.6f, 0.3f},
                           {24.3f, 0.0f}}) {
        screen.push_back(leaning(p.x, p.y, 48.15f));
    }
    const Vec3 screenNormal(-std::cos(lean), std::sin(lean), 0.0f);
    steps.push_back(Plate(screen, {0.6f, 0.6f}, 0.3f, true));
    steps.push_back(Plate(Shifted(screen, screenNormal * 0.6f), {0.6f, 0.6f}, 0.3f));
    // A wall of 19 points behind the platforms: crenellated along its top.
    Outline2 wall{{45.40f, -2.79f}};
    for (int k = 0; k < 8; ++k) {
        const float x = 45.40f + 0.35f * static_cast<float>(k);
        wall.push_back({x, -1.95f + ((k % 2) != 0 ? 0.10f : 0.0f)});
        wall.push_back({x + 0.35f, -1.95f + ((k % 2) != 0 ? 0.10f : 0.0f)});
    }
    wall.push_back({48.20f, -2.79f});
    wall.push_back({46.80f, -2.79f});
    steps.push_back(Plate(AcrossZ(wall, 24.465f), {0.1f, 0.4f}, 0.3f));
    // The tall post, east of the flip platform's hinge and clear of the platform's swing.
    steps.push_back(Plate(AcrossZ(Rect(45.98f, -12.0f, 46.38f, 3.0f), 24.594456f), {0.6f, 0.4f}, 0.6f));
    // The pavilion's west wall, crenellated, north of the platforms.
    Outline2 westWall{{24.75f, -2.79f}};
    for (int k = 0; k < 7; ++k) {
        westWall.push_back({24.75f + 0.5f * static_cast<float>(k), (k % 2) != 0 ? -1.85f : -1.95f});
    }
    westWall.push_back({27.75f, -2.79f});
    westWall.push_back({26.25f, -2.69f});
    steps.push_back(Plate(AcrossX(Reversed(westWall), PavilionWestX), {0.6f, 0.6f}, 0.3f));
    steps.push_back(FlushStep{.Material = 0});
    // The flip platform high on the post, hanging at rest.
    steps.push_back(CloneStep{.Template = 0,
                              .Pos = Vec3(45.64678f, 0.87833375f, 24.46f),
                              .XDir = Vec3(0, 1, 0),
                              .UpDir = Vec3(0, 0, 1),
                              .MotVelV = -2000.0f});
    // The pavilion again, a quarter turn away.
    for (std::size_t i = 0; i < pavilion.size(); ++i) {
        SectionPieceStep repeat = pavilion[i];
        repeat.NewGroup = i == 0;
        for (Vec3& p : repeat.Piece.Plan) {
            p = QuarterTurn(p);
        }
        steps.push_back(repeat);
    }
    steps.push_back(Plate({{46.830181f, -3.163704f, 21.519243f},
                           {46.873863f, -3.163704f, 21.513777f},
                           {46.873863f, -3.163704f, 20.948471f},
                           {47.319176f, -3.163704f, 20.948471f},
                           {47.319176f, -3.163704f, 21.510942f},
                           {47.369175f, -3.163704f, 21.510942f},
                           {47.369175f, -3.163704f, 20.902813f},
                           {46.830181f, -3.163704f, 20.902813f}},
                          {0.9f, 0.4f}, 0.2f));
    steps.push_back(Plate({{46.873863f, -3.263704f, 21.513777f},
                           {47.319176f, -3.263704f, 21.510942f},
                           {47.319176f, -3.263704f, 20.948471f},
                           {46.873863f, -3.263704f, 20.948471f}},
                          {0.4f, 0.4f}, 15.0f));
    steps.push_back(FlushStep{.Material = 0});
    return steps;
}
} // namespace

std::span<const SectionStep> L2Scr4Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

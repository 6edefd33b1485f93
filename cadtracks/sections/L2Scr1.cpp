// The second track's first section. The ball starts on a lane falling towards +x, turns south
// round a curved rail and drops off the curve's end into a pocket, where it comes to rest on a pad
// against the pocket's south wall. The press fires the pad, which throws the ball east over the
// hinge line of two flip platforms that hang on brackets beside a bed of spikes, and the same
// press swings the lower platform up (and the upper one down): held, the platform catches the ball
// and holds it against the wall along the chute's east side until the press is let go, and the
// ball drops into the open chute, which pours it into a trough with a flapper. The trough's open
// west end hands the ball on towards the flights of the second section over a terrace: a deck on
// an arcade between two balustrades, running north from the trough's open end and falling a
// little that way, off whose north end the ball drops onto the third section's ramp. Everything
// lies within x 42.88 to 45.59.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Rose{0.4f, 0.6f};
constexpr Vec2 Rail{0.4f, 0.1f};
constexpr Vec2 White{0.9f, 0.9f};
constexpr Vec2 Yellow{0.2f, 0.9f};
constexpr Vec2 Ivory{0.1f, 0.1f};
constexpr Vec2 Sky{0.9f, 0.1f};

constexpr float LaneZ = 24.24f;        // the plane of the lane's profiles
constexpr float BracketX = 45.198666f; // the brackets' plane
constexpr float LedgeWest = 44.86f;    // the ledge's west edge
// The chute's plan: its north end under the lower platform, where the pad's throw comes down,
// running straight south inside the section's ground (x up to 45.59), with a wall along its east
// side that stops the thrown ball.
constexpr float ChuteMouth = 23.62f; // the chute's north end
constexpr float ChuteWest = 45.22f;
constexpr float ChuteEast = 45.56f;
constexpr float EastWallWidth = 0.03f;
constexpr float GroundEast = 45.59f; // the section's east bound
constexpr float TroughWest = 43.70f; // the trough's open end, over the terrace's south end
// The terrace's deck, from the trough's open end north to the ramp's south edge. The ball comes
// off the trough rolling west along its south wall (z 20.69), crosses the deck's open south-east
// corner and meets the west balustrade; the deck's fall turns it north.
constexpr float TerraceSouth = 20.62f;
constexpr float TerraceNorth = 21.78f;
constexpr float DeckWest = 43.32f;
constexpr float DeckEast = 43.69f;
constexpr float DeckFall = 0.08f;             // northwards, per unit
constexpr float EastBalustradeSouth = 20.92f; // the ball comes in south of it
constexpr float DeckTop(float z) {
    return -2.14f - DeckFall * (z - TerraceSouth);
}
constexpr float BalustradeRise = 0.15f;
// The arcades under the balustrades: their piers' width and feet, and the points of their
// profiles. Piers 0.1 wide keep the arches' joints at least 0.0016 from the balustrades' plan
// vertices.
constexpr float ArcadePier = 0.10f;
constexpr float ArcadeFeet = -2.60f;
constexpr int ArcadePoints = 15;

// A wall of width w along the polyline a, b, c, d in plan, mitred at b and c: 8 points, clockwise,
// starting at a on the side to the left of a to b.
Outline2 BentBar(std::array<Vec2, 4> line, float w) {
    const auto normal = [](Vec2 from, Vec2 to) {
        const Vec2 d = (to - from) / std::hypot(to.x - from.x, to.y - from.y);
        return Vec2(-d.y, d.x);
    };
    std::array<Vec2, 4> offset{};
    offset[0] = normal(line[0], line[1]);
    offset[3] = normal(line[2], line[3]);
    for (std::size_t i = 1; i < 3; ++i) {
        const Vec2 n0 = normal(line[i - 1], line[i]);
        const Vec2 n1 = normal(line[i], line[i + 1]);
        const Vec2 mid = n0 + n1;
        // The mitre: the bisector, long enough to keep the wall's width on both legs.
        offset[i] = mid / (mid.x * n0.x + mid.y * n0.y);
    }
    const float h = w * 0.5f;
    Outline2 out{line[0] - offset[0] * h};
    for (std::size_t i = 0; i < 4; ++i) {
        out.push_back(line[i] + offset[i] * h);
    }
    for (std::size_t i = 3; i > 0; --i) {
        out.push_back(line[i] - offset[i] * h);
    }
    return out;
}

// The lane's floor profile. It falls only 0.1, so that the ball comes round the rail slowly and
// drops off the curve's end along the rail, into the pocket's east part.
const Outline2 LaneFloor{{43.45f, -0.20f},  {43.52f, -0.20f},  {43.70f, -0.215f}, {43.89f, -0.235f},
                         {44.06f, -0.255f}, {44.25f, -0.275f}, {44.44f, -0.29f},  {45.05f, -0.30f},
                         {45.20f, -0.33f},  {45.55f, -0.40f}};

// A bracket of 8 points in the plane x = BracketX: 0.4 wide and 0.45 high under its hinge at
// (z, y), with a notch 0.05 deep in its top edge starting at the hinge.
Outline3 Bracket(float z, float y) {
    // The bracket reaches 0.05 back from the hinge and 0.35 along the flap, so that it clears the
    // neighbouring platform's swing.
    return AcrossX(Outline2{{z - 0.05f, y - 0.45f},
                            {z - 0.05f, y},
                            {z, y},
                            {z, y - 0.05f},
                            {z + 0.05f, y - 0.05f},
                            {z + 0.05f, y},
                            {z + 0.35f, y},
                            {z + 0.35f, y - 0.45f}},
                   BracketX);
}

// A balustrade along z from z0 to z1 between x0 and x1, its outer side (towards the sign of
// `bulge`) a shallow arc of `arcPoints` points.
Outline2 Balustrade(float z0, float z1, float x0, float x1, float bulge, int arcPoints) {
    const float half = (z1 - z0) * 0.5f;
    const float mid = (z1 + z0) * 0.5f;
    const float radius = (half * half + bulge * bulge) / (2.0f * std::abs(bulge));
    const float reach = std::asin(half / radius) * 180.0f / std::numbers::pi_v<float>;
    if (bulge > 0.0f) {
        Outline2 plan{{x0, z0}, {x0, z1}};
        const Outline2 side = Arc({x1 + bulge - radius, mid}, radius, reach, -reach, arcPoints);
        plan.insert(plan.end(), side.begin(), side.end());
        return plan;
    }
    Outline2 plan = Arc({x0 + bulge + radius, mid}, radius, 180.0f + reach, 180.0f - reach, arcPoints);
    plan.push_back({x1, z1});
    plan.push_back({x1, z0});
    return plan;
}

// The underside of an arcade from z0 to z1 in `points` points: `arches` round arches of equal span
// between piers `pier` wide (the end piers reach past z0 and z1 to the profile's ends), springing
// from the piers' feet at `feet`. The arches share out the points left after the piers' corners; a
// point over lies on the last pier's foot, past z1.
Outline2 Arcade(float z0, float z1, int arches, float pier, float feet, int points) {
    const float reach = 0.05f; // how far the profile runs past the arcade's ends
    const float span = (z1 - z0 - pier * static_cast<float>(arches + 1)) / static_cast<float>(arches);
    const int each = (points - 2) / arches;
    Outline2 line{{z0 - reach, feet}};
    for (int k = 0; k < arches; ++k) {
        const float spring = z0 + pier * static_cast<float>(k + 1) + span * static_cast<float>(k);
        // From the spring on the south round over the crown to the spring on the north.
        const Outline2 arch = Arc({spring + span * 0.5f, feet}, span * 0.5f, 180.0f, 0.0f, each);
        line.insert(line.end(), arch.begin(), arch.end());
        // The springs lie on the feet exactly, whatever the arc's rounding.
        line[line.size() - static_cast<std::size_t>(each)].y = feet;
        line.back().y = feet;
    }
    while (static_cast<int>(line.size()) < points - 1) {
        line.push_back({z1 + reach * 0.5f, feet});
    }
    line.push_back({z1 + reach, feet});
    return line;
}

// The arcade under both balustrades: two arches along the terrace on three piers. The east
// balustrade, which begins further north, stands on the same piers, so that the two arcades line up
// seen from the side.
Outline2 TerraceArcade() {
    return Arcade(TerraceSouth, TerraceNorth, 2, ArcadePier, ArcadeFeet, ArcadePoints);
}

// A line along z at x over the terrace, `above` over the deck's top, reaching past both ends.
Outline3 OverDeck(float above, float x) {
    const float z0 = TerraceSouth - 0.05f;
    const float z1 = TerraceNorth + 0.05f;
    return AcrossX(Outline2{{z0, DeckTop(z0) + above}, {z1, DeckTop(z1) + above}}, x);
}

// The deck's plan: straight west, north and east edges and a south edge that sags a little between
// its corners, 13 points.
Outline2 DeckPlan() {
    Outline2 plan{{DeckWest, TerraceSouth}, {DeckWest, TerraceNorth}, {DeckEast, TerraceNorth}};
    for (int i = 0; i < 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const float u = 2.0f * t - 1.0f;
        plan.push_back({DeckEast + (DeckWest - DeckEast) * t, TerraceSouth - 0.04f * (1.0f - u * u)});
    }
    return plan;
}

// The pocket under the curve's end: the pad's valley runs along z, and the pocket's floor closes
// it with a wall at the south end, where the ball comes to rest, and a slope up to a wall at the
// north end, under the lane.
constexpr float PocketWest = 44.46f;
constexpr float PocketEast = 45.17f;
constexpr float PocketSouth = 23.33f;
constexpr float PocketNorth = 23.90f;
constexpr float PocketWall = 0.05f;
constexpr float PocketMidX = 44.80f;

// The pocket's plan: its south corners square, its north ones rounded with 14 points: 30 points.
Outline2 PocketPlan() {
    const float r = 0.04f;
    return Join({{{PocketWest, PocketSouth}},
                 Arc({PocketWest + r, PocketNorth - r}, r, 180.0f, 90.0f, 14),
                 Arc({PocketEast - r, PocketNorth - r}, r, 90.0f, 0.0f, 14),
                 {{PocketEast, PocketSouth}}});
}

// The pocket floor's profile along z, 16 points: the south wall's top, the floor under the pad's
// valley, the slope north and the north wall's top.
Outline2 PocketFloor() {
    // The south wall stands only a little over the waiting ball, so that the camera sees it.
    const float southTop = -0.70f;
    const float wallTop = -0.60f;
    const float south = PocketSouth + PocketWall;
    return {{23.10f, southTop}, {south - 0.005f, southTop}, {south + 0.005f, -0.88f}, {23.45f, -0.875f},
            {23.52f, -0.862f},  {23.58f, -0.845f},          {23.64f, -0.825f},        {23.70f, -0.80f},
            {23.75f, -0.775f},  {23.80f, -0.74f},           {23.825f, -0.715f},       {23.832f, -0.71f},
            {23.838f, wallTop}, {23.93f, wallTop},          {23.96f, wallTop},        {24.00f, wallTop}};
}

std::vector<SectionStep> Steps() {
    // The lane: along z 24.06 to the rail and round the rail's curve to a short ledge, off whose
    // south edge the ball drops into the pocket.
    const Outline2 railCurve{{44.75629f, 24.407387f}, {44.850086f, 24.378935f}, {44.936527f, 24.33273f},
                             {45.0123f, 24.270548f},  {45.07448f, 24.19478f},   {45.120686f, 24.108335f},
                             {45.149136f, 24.01454f}, {45.15867f, 23.925776f}};
    const float legEnd = 23.90f;
    const Outline2 lanePlan =
        Join({{{43.504486f, 24.06f}, {43.504486f, 24.416994f}, {44.658985f, 24.416994f}},
              railCurve,
              {{45.19f, 23.925776f}, {45.19f, legEnd}, {LedgeWest, legEnd}},
              Arc({44.76f, 23.96f}, 0.1f, 0.0f, 90.0f, 6)});
    // The lane's inner rail along its south and west sides.
    const Outline2 innerRail = Join({{{43.504486f, 24.04f}, {43.504486f, 24.06f}},
                                     Arc({44.76f, 23.96f}, 0.1f, 90.0f, 0.0f, 8),
                                     {{LedgeWest, legEnd}, {LedgeWest - 0.02f, legEnd}},
                                     Arc({44.76f, 23.96f}, 0.08f, 0.0f, 90.0f, 8)});
    Outline2 innerRailTop = LaneFloor;
    for (Vec2& p : innerRailTop) {
        p.y += 0.05f;
    }

    // The chute under and south of the platforms: a floor falling south, low enough under the
    // lower platform for it to swing clear, open above so that the pad's throw lands in it and
    // the camera sees the ball.
    const Outline2 chuteFloor =
        Walk({21.25f, -1.95f}).Go(0.10f).Bend(13.0f, 0.9f, 9).Go(ChuteMouth + 0.1f - 22.25f);
    const Outline3 chutePlan = Level(
        Outline2{{ChuteWest, 21.30f}, {ChuteWest, ChuteMouth}, {ChuteEast, ChuteMouth}, {ChuteEast, 21.30f}},
        0.0f);

    // The trough: a channel along x under the chute's mouth, rounded at its east end and open at
    // its west end, where the ball rolls off onto the terrace. The wall across its east end turns
    // the ball coming down the chute west; the trough's V, deep enough to damp the ball's swing
    // across it, keeps it along the floor by the south wall, south of the flapper's hinge, where
    // the flapper at rest bars the way: pressed, it swings north and lets the ball by. The V's
    // north side passes 0.0493 under the flapper's point.
    const Outline2 troughPlan = RoundedEnd(TroughWest, 20.58f, GroundEast, 21.50f, 24);
    const Outline2 troughTop{
        {20.50f, -1.55f}, {20.60f, -2.04f}, {20.68f, -2.10f}, {21.00f, -1.9957f}, {21.55f, -1.93f}};
    return {
        SectionPieceStep{.NewGroup = true,
                         .Piece = {.Plan = {{45.15867f, 0, 23.875774f},
                                            {45.15867f, 0, 23.925776f},
                                            {45.149136f, 0, 24.01454f},
                                            {45.120686f, 0, 24.108335f},
                                            {45.07448f, 0, 24.19478f},
                                            {45.0123f, 0, 24.270548f},
                                            {44.936527f, 0, 24.33273f},
                                            {44.850086f, 0, 24.378935f},
                                            {44.75629f, 0, 24.407387f},
                                            {44.658985f, 0, 24.416994f},
                                            {43.504486f, 0, 24.416994f},
                                            {43.504486f, 0, 24.436995f},
                                            {45.178665f, 0, 24.436995f},
                                            {45.178665f, 0, 23.875774f}},
                                   .UV = Rose,
                                   .Bottom = {{43.207493f, -0.2695544f, 24.041052f},
                                              {45.278664f, -0.82329303f, 24.041052f}},
                                   .Top = AcrossZ(Outline2{{43.484486f, 0.0f},
                                                           {43.504486f, -3.5527137e-15f},
                                                           {43.699574f, -0.01921472f},
                                                           {43.88717f, -0.076120466f},
                                                           {44.060055f, -0.16853039f},
                                                           {44.247646f, -0.22543614f},
                                                           {44.442738f, -0.24465086f},
                                                           {45.276333f, -0.24465086f}},
                                                  24.041052f)}},
        SectionPieceStep{.Piece = {.Plan = Level(lanePlan, 0.0f),
                                   .UV = Rose,
                                   .Bottom = AcrossZ(Outline2{{43.40f, -0.60f}, {45.60f, -0.60f}}, LaneZ),
                                   .Top = AcrossZ(LaneFloor, LaneZ)}},
        SectionPieceStep{.Piece = {.Plan = Level(innerRail, 0.0f),
                                   .UV = Rail,
                                   .Bottom = AcrossZ(Walk({43.40f, -0.40f}).Bend(-12.0f, 2.0f, 7), LaneZ),
                                   .Top = AcrossZ(innerRailTop, LaneZ)}},
        FlushStep{.Material = 0},
        // The platforms: the lower one (at rest hanging down) catches the thrown ball; the upper one
        // lies flat at rest.
        CloneStep{.Template = 0,
                  .Pos = Vec3(45.208668f, -1.1716663f, 23.225775f),
                  .XDir = Vec3(0, 1, 0),
                  .UpDir = Vec3(0, 0, 1),
                  .MotVelV = -2000.0f},
        CloneStep{.Template = 0,
                  .Pos = Vec3(45.208668f, -0.9716662f, 23.725775f),
                  .XDir = Vec3(0, 1, 0),
                  .UpDir = Vec3(0, 0, 1),
                  .MotVelV = 2000.0f},
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = Bracket(23.225775f, -1.1716663f), .UV = White, .Thickness = 0.05f}},
        SectionPieceStep{
            .Piece = {.Plan = Bracket(23.725775f, -0.9716662f), .UV = White, .Thickness = 0.05f}},
        SectionPieceStep{.Piece = {.Plan = chutePlan,
                                   .UV = Yellow,
                                   .Bottom = AcrossX(Outline2{{21.20f, -2.40f}, {23.70f, -1.95f}}, 45.36f),
                                   .Top = AcrossX(chuteFloor, 45.36f)}},
        // The chute's bridge: two arches under its floor.
        SectionPieceStep{
            .Piece = {.Plan = chutePlan,
                      .UV = {0.6f, 0.9f},
                      .Bottom = AcrossX(Arcade(21.30f, ChuteMouth, 2, 0.10f, -3.0f, 12), 45.36f),
                      .Top = AcrossX(
                          Outline2{{21.20f, -2.42f}, {22.0f, -2.28f}, {22.8f, -2.14f}, {23.70f, -1.98f}},
                          45.36f)}},
        FlushStep{.Material = 0},
        SectionPieceStep{.NewGroup = true,
                         .Piece = {.Plan = Level(troughPlan, 0.0f),
                                   .UV = White,
                                   .Bottom = AcrossX(Walk({20.45f, -2.35f}).Bend(8.0f, 1.15f, 21), 44.25f),
                                   .Top = AcrossX(troughTop, 44.25f)}},
        FlapperStep{.Piece = 7,
                    .Pt1 = Vec3(44.12747f, -2.007512f, 20.812572f),
                    .Toward = Vec3(-1, 0, 0),
                    .MotS = -2000.0f,
                    .Lower = -30.0f,
                    .Upper = 45.0f},
        // The wall along the chute's east side, bending south-west across the trough's east end,
        // which turns the ball coming down the chute west along the trough. Its top falls south
        // with the chute.
        SectionPieceStep{
            .Piece = {.Plan = Level(BentBar({Vec2(GroundEast - EastWallWidth * 0.5f, ChuteMouth + 0.08f),
                                             Vec2(GroundEast - EastWallWidth * 0.5f, 21.42f),
                                             Vec2(45.36f, 21.04f), Vec2(45.20f, 20.62f)},
                                            EastWallWidth),
                                    0.0f),
                      .UV = White,
                      .Bottom = AcrossX(Walk({20.45f, -2.40f}).Go(0.85f).Bend(25.0f, 2.45f, 8), 45.40f),
                      .Top = AcrossX(Outline2{{20.45f, -1.72f}, {23.75f, 0.15f}}, 45.40f)}},
        FlushStep{.Material = 0},
        SpikeRowStep{.SPt = Vec3(45.086823f, -1.6154442f, 23.825775f),
                     .EPt = Vec3(45.086823f, -1.6154442f, 22.996626f),
                     .Width = 0.3f},
        // The terrace at the trough's open end: a deck, its west balustrade on an arcade, a newel
        // post at its south-west corner, and its east balustrade, north of where the ball comes in.
        SectionPieceStep{.NewGroup = true,
                         .Piece = {.Plan = Level(DeckPlan(), 0.0f),
                                   .UV = Ivory,
                                   .Bottom = OverDeck(-0.16f, (DeckWest + DeckEast) * 0.5f),
                                   .Top = OverDeck(0.0f, (DeckWest + DeckEast) * 0.5f)}},
        SectionPieceStep{.Piece = {.Plan = Level(Balustrade(TerraceSouth, TerraceNorth, DeckWest - 0.04f,
                                                            DeckWest, -0.02f, 49),
                                                 0.0f),
                                   .UV = Sky,
                                   .Bottom = AcrossX(TerraceArcade(), DeckWest - 0.02f),
                                   .Top = OverDeck(BalustradeRise, DeckWest - 0.02f)}},
        SectionPieceStep{
            .Piece = {.Plan = Level(Circle({DeckWest - 0.06f, TerraceSouth + 0.02f}, 0.05f, 5), 0.0f),
                      .UV = Ivory,
                      .Bottom =
                          AcrossX(Outline2{{TerraceSouth - 0.05f, -2.90f}, {TerraceSouth + 0.10f, -2.90f}},
                                  DeckWest - 0.06f),
                      .Top = AcrossX(Outline2{{TerraceSouth - 0.05f, -1.90f}, {TerraceSouth + 0.10f, -1.90f}},
                                     DeckWest - 0.06f)}},
        SectionPieceStep{.Piece = {.Plan = Level(Balustrade(EastBalustradeSouth, TerraceNorth,
                                                            DeckEast - 0.04f, DeckEast - 0.02f, 0.02f, 23),
                                                 0.0f),
                                   .UV = Sky,
                                   .Bottom = AcrossX(TerraceArcade(), DeckEast - 0.03f),
                                   .Top = OverDeck(BalustradeRise, DeckEast - 0.03f)}},
        FlushStep{.Material = 0},
        // The pocket under the curve's end, with a pad.
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = Level(PocketPlan(), 0.0f),
                      .UV = Sky,
                      .Bottom = AcrossX(Outline2{{23.10f, -0.95f}, {23.96f, -0.95f}}, PocketMidX),
                      .Top = AcrossX(PocketFloor(), PocketMidX)}},
        SectionPieceStep{
            .Piece = {.Plan = Level(RoundedEnd(PocketWest + 0.02f, PocketSouth + PocketWall, PocketEast,
                                               PocketNorth - 0.04f, 6),
                                    0.0f),
                      .UV = White,
                      .Bottom = AcrossZ(Outline2{{44.40f, -0.95f}, {45.25f, -0.95f}}, 23.575775f),
                      .Top = AcrossZ(Outline2{{44.45f, -0.72f}, {44.90f, -0.84f}, {45.25f, -0.62f}},
                                     23.575775f)}},
        BumperStep{.Piece = 14,
                   .Pt1 = Vec3(44.79128f, 0.0f, 23.575775f),
                   .Toward = Vec3(1, 0, 0),
                   .Length = 0.28f,
                   .Width = 0.3f},
        FlushStep{.Material = 0},
    };
}
} // namespace

std::span<const SectionStep> L2Scr1Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

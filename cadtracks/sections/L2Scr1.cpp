// The second track's first section. The ball starts on a lane falling towards +x, turns south
// round a curved rail and drops off the lane's end past two flip platforms that hang on brackets
// beside a bed of spikes. At rest the lower platform hangs against its bracket and the ball falls
// past it into the void; held while the ball drops, the press swings it up to catch the ball and
// hand it into a covered chute (and swings the upper one down out of the way), which pours it
// into a trough with a flapper; the trough's open west end hands the ball on towards the flights of the
// second section over a terrace: a deck on an arcade between two balustrades, running north from
// the trough's open end and falling a little that way, off whose north end the ball drops onto the
// third section's ramp. Beside the platforms lies a small pocket with a pad.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

#include <algorithm>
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
constexpr float ChuteWest = 44.86f;    // the ledge's west edge
// The chute's plan: its mouth just south of the lower platform, its outlet skewed east, the way
// the ball drifts while it rolls down.
constexpr float ChuteMouth = 23.21f;
constexpr float ChuteMouthWest = 45.26f;
constexpr float ChuteSouthWest = 45.66f;
constexpr float ChuteWidth = 0.40f;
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

// A bar of width w from a to b in plan, its corners cut by a fifth of w: 8 points, clockwise.
Outline2 SlantedBar(Vec2 a, Vec2 b, float w) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const Vec2 d = (b - a) / length;
    const Vec2 n(-d.y, d.x);
    Outline2 out;
    for (Vec2 p : ChamferedRect(0.0f, -w * 0.5f, length, w * 0.5f, w * 0.2f)) {
        out.push_back(a + d * p.x + n * p.y);
    }
    return out;
}

// The lane's floor profile. It falls only 0.1, so that the ball comes round the rail slowly and
// drops off the ledge close to its platform; east of the rail's straight end it falls steeply, so
// that the ball leaves the ledge drifting east and passes over the lower platform's middle.
const Outline2 LaneFloor{{43.45f, -0.20f},  {43.52f, -0.20f},  {43.70f, -0.215f}, {43.89f, -0.235f},
                         {44.06f, -0.255f}, {44.25f, -0.275f}, {44.44f, -0.29f},  {45.05f, -0.30f},
                         {45.20f, -0.42f},  {45.55f, -0.66f}};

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

// A U of wall width w opening towards +z, its inner corners rounded with 7 points and its outer
// ones with 6: 30 points.
Outline2 OpenNorthU(float x0, float z0, float x1, float z1, float w) {
    const float ri = 0.06f;
    const float ro = ri + w;
    return Join({{{x0, z1}, {x0 + w, z1}},
                 Arc({x0 + w + ri, z0 + w + ri}, ri, 180.0f, 270.0f, 7),
                 Arc({x1 - w - ri, z0 + w + ri}, ri, 270.0f, 360.0f, 7),
                 {{x1 - w, z1}, {x1, z1}},
                 Arc({x1 - w - ri, z0 + w + ri}, ro, 0.0f, -90.0f, 6),
                 Arc({x0 + w + ri, z0 + w + ri}, ro, 270.0f, 180.0f, 6)});
}

std::vector<SectionStep> Steps() {
    // The lane: along z 24.06 to the rail, round the rail's curve and south onto a ledge that
    // falls a little east, off whose south edge the ball drops past the platforms.
    const Outline2 railCurve{{44.75629f, 24.407387f}, {44.850086f, 24.378935f}, {44.936527f, 24.33273f},
                             {45.0123f, 24.270548f},  {45.07448f, 24.19478f},   {45.120686f, 24.108335f},
                             {45.149136f, 24.01454f}, {45.15867f, 23.925776f}};
    const float legEnd = 23.76f;
    const Outline2 lanePlan =
        Join({{{43.504486f, 24.06f}, {43.504486f, 24.416994f}, {44.658985f, 24.416994f}},
              railCurve,
              {{45.46f, 23.925776f}, {45.46f, legEnd}, {ChuteWest, legEnd}},
              Arc({44.76f, 23.96f}, 0.1f, 0.0f, 90.0f, 6)});
    // The lane's inner rail along its south and west sides.
    const Outline2 innerRail = Join({{{43.504486f, 24.04f}, {43.504486f, 24.06f}},
                                     Arc({44.76f, 23.96f}, 0.1f, 90.0f, 0.0f, 8),
                                     {{ChuteWest, legEnd}, {ChuteWest - 0.02f, legEnd}},
                                     Arc({44.76f, 23.96f}, 0.08f, 0.0f, 90.0f, 8)});
    Outline2 innerRailTop = LaneFloor;
    for (Vec2& p : innerRailTop) {
        p.y += 0.05f;
    }

    // The chute south of the platforms: a floor falling south from just under the lower platform,
    // which rolls a caught ball onto it, and a roof 0.3 over it, high enough for the camera in the
    // west to see the ball through the chute's open side, that opens into a bell at the mouth.
    const Outline2 chuteFloor = Walk({21.25f, -2.01f}).Go(0.10f).Bend(30.0f, 0.9f, 9).Go(1.0f);
    Outline2 chuteRoofUnder = chuteFloor;
    for (Vec2& p : chuteRoofUnder) {
        p.y += 0.30f + std::max(0.0f, p.x - 22.8f) * 0.5f;
    }
    const Outline3 chutePlan = Level(Outline2{{ChuteSouthWest, 21.30f},
                                              {ChuteMouthWest, ChuteMouth},
                                              {ChuteMouthWest + ChuteWidth, ChuteMouth},
                                              {ChuteSouthWest + ChuteWidth, 21.30f}},
                                     0.0f);

    // The trough: a channel along x under the chute's mouth, rounded at its east end and open at
    // its west end, where the ball rolls off onto the first flight. The wall across its east end
    // turns the ball coming down the chute west, along the trough's floor by its south wall, where
    // the flapper at rest bars the way: pressed, it swings north and lets the ball by.
    const Outline2 troughPlan = RoundedEnd(TroughWest, 20.58f, 46.25f, 21.50f, 24);
    const Outline2 troughTop{
        {20.50f, -1.55f}, {20.60f, -2.03f}, {20.68f, -2.072f}, {21.00f, -2.04f}, {21.55f, -1.98f}};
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
        // The platforms: the gate (at rest standing up) and the bridge (at rest lying flat).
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
                                   .Bottom = AcrossX(Outline2{{21.20f, -2.40f}, {23.25f, -1.45f}}, 45.36f),
                                   .Top = AcrossX(chuteFloor, 45.36f)}},
        SectionPieceStep{
            .Piece = {.Plan = chutePlan,
                      .UV = {0.6f, 0.9f},
                      .Bottom = AcrossX(chuteRoofUnder, 45.0f),
                      .Top = AcrossX(
                          Outline2{{21.20f, -1.56f}, {22.0f, -1.34f}, {22.6f, -1.09f}, {23.25f, -0.54f}},
                          45.0f)}},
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
        // The wall across the trough's east end, from the chute's mouth south-west.
        SectionPieceStep{.Piece = {.Plan = Level(SlantedBar({46.12f, 21.30f}, {45.62f, 20.62f}, 0.03f), 0.0f),
                                   .UV = White,
                                   .Bottom = AcrossX(Walk({20.50f, -2.40f}).Bend(10.0f, 1.10f, 9), 45.90f),
                                   .Top = AcrossX(Outline2{{20.50f, -1.70f}, {21.60f, -1.70f}}, 45.90f)}},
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
        // A pocket beside the platforms, with a pad.
        SectionPieceStep{
            .NewGroup = true,
            .Piece = {.Plan = Level(OpenNorthU(44.46f, 23.35f, 44.86f, 23.86f, 0.04f), 0.0f),
                      .UV = Sky,
                      .Bottom = AcrossX(Outline2{{23.30f, -1.05f}, {23.92f, -1.05f}}, 44.66f),
                      .Top = AcrossX(Walk({23.30f, -0.55f}, -5.0f).Bend(-12.0f, 0.62f, 15), 44.66f)}},
        SectionPieceStep{
            .Piece = {.Plan = Level(RoundedStart(44.50f, 23.39f, 44.82f, 23.76f, 6), 0.0f),
                      .UV = White,
                      .Bottom = AcrossZ(Outline2{{44.45f, -1.0f}, {44.90f, -1.0f}}, 23.575775f),
                      .Top = AcrossZ(Outline2{{44.45f, -0.74f}, {44.74f, -0.84f}, {44.90f, -0.80f}},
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

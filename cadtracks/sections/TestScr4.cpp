// The main section of the first track: a clockwork tower. The ball starts on the spinning drum
// beside the tower, whose panel bumper, pressed, kicks it north onto a short flight (a cradle under
// the drum's north side catches it unkicked, and its pad throws it onto the flight; a stepped basin
// south of the drum catches it kicked too soon). The flight runs it into a pipe that lifts it onto
// a grooved chute, the chute into a second pipe that lifts it again and throws it onto a deck in
// front of the tower. The other deck stands up from the tower's front as a post past the deck's
// end, stops it and turns it south into the hollow at the foot of a stepped run beside the deck,
// where it waits on the run's pad. The press throws it onto the face of a steep ramp, down which
// it slides into a pocket whose pad the next press fires: the ball is thrown onto the tongue of
// the flipper table, rolls up it and back against a low sill, on the table's second pad, whose
// press hops it over the sill into the table's rail, which runs it north onto the table's main
// surface behind the second flipper. Held, the next press swings the flipper, which squeezes the
// ball out south along the rail and back across the tongue onto a tray that runs it into the
// run-out lane. Under the ramp lie spikes; the tower carries rosettes on its walls, and
// behind the tower a vaulted court holds a flipper table, balustrades and a shelf tower.

#include "cadtracks/CadShapes.h"
#include "cadtracks/SectionBuilder.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
using namespace cadshapes;

constexpr Vec2 Facade{0.4f, 0.9f};
constexpr Vec2 RosetteFace{0.9f, 0.4f};
constexpr Vec2 RosetteRing{0.1f, 0.1f};
constexpr Vec2 Track{0.9f, 0.1f};
constexpr Vec2 Stair{0.4f, 0.1f};
constexpr Vec2 Rail{0.4f, 0.6f};
constexpr Vec2 Stone{0.1f, 0.4f};
constexpr Vec2 Ivory{0.1f, 0.1f};

constexpr float Floor = -2.0755658f;    // the ground floor's top
constexpr float TopY = 1.94f;           // the height no piece rises above
constexpr float FrontZ = 22.367662f;    // the tower's front face
constexpr float WestX = 38.062176f;     // the tower's west face
constexpr float EastX = 39.977844f;     // the tower's east face
constexpr float BandSouth = 21.967663f; // the ramp's lane: from the south rail...
constexpr float BandNorth = 22.33f;     // ...to the north rail against the tower
constexpr float BandMid = 22.15f;
// The pocket is narrower than the lane, and its pad, 0.2 long across it, lies under the ball wherever
// it rests: a resting ball creeps slowly across the pocket, towards its south wall.
constexpr float PocketSouth = 21.99f;
constexpr float PocketPad = 22.12f;
// The pocket's south wall stands only a little above a resting ball, so that the camera, looking
// down from the south, sees the ball over it.
constexpr float PocketWallTop = -1.70f;
// The cradle north of the drum: its floor from CradleSouth, clear of the drum's corners, falls to
// the foot of its north wall, a flight of five steps whose top is 0.22 above a resting ball's
// centre.
constexpr float CradleSouth = 22.31f;
constexpr Vec2 CradleFoot{22.44f, -1.37f}; // (z, y)
constexpr float CradleTilt = 15.0f;
constexpr float CradlePad = 22.40f;
// The basin south of the drum, clear of the drum's turning corners, and its valley.
constexpr float BasinSouth = 20.56f;
constexpr float BasinNorth = 21.83f;
constexpr float BasinMid = 21.195f;
constexpr float BasinValleyX = 37.95f;
// North of StepNorth the lane holds the deck that the second pipe's throw lands on and the post
// that stops it; south of it, from StepSouth, the stepped run with the given pad in the hollow at
// its foot, against the ramp's face, which falls from RampFaceTop. The post's west face leans
// (PostLean along x for each unit along z, its north end furthest west), so that the ball it stops
// is turned south into the hollow; the deck ends DeckGap short of it, wide enough for the stopped
// ball to drop through.
constexpr float StepSouth = 22.00f;
constexpr float StepNorth = 22.16f;
constexpr float StepMid = 22.08f;
constexpr float RampFaceTop = 39.08f;
constexpr float PostWest = 38.97f; // the post's west face at the tower's front
constexpr float PostLean = 0.25f;
constexpr float DeckGap = 0.13f;
constexpr float PostFaceX(float z) {
    return PostWest + PostLean * (FrontZ - z);
}
constexpr float ChuteZ = 22.414734f; // the chute's foot, where the second pipe begins
constexpr float ChuteFootY = -0.2631619f;
constexpr float ChuteTilt = 15.0f;
// The flipper table rises towards +x from the flippers' hinges; its tongue, under the pocket's
// throw, ends at TongueWest over the tray and at TongueSouth. A rail on the table catches the ball
// hopped over the tongue's sill: its diagonal, from RailEnd on the tongue to RailBend, turns the
// ball north onto the main surface, and its strip along the tower's east wall, whose face RailFace
// keeps the ball just clear of the second flipper's hinge, runs it north behind that flipper to
// the nub at RailNorth, where it waits. Pressed, the flipper squeezes it out south along the strip;
// the diagonal and its kink, to RailKink, turn it back across the tongue, over its lip, onto the
// tray.
constexpr float TableHingeX = 40.217007f;
constexpr float TableRise = 0.08f;
constexpr float TongueWest = 40.12f;
constexpr float TongueSouth = 21.75f;
constexpr float SillSouth = 21.99f;
// The tray's north wall, just south of the tongue, stands as a lip 0.03 over the tongue where the
// second flipper's squeeze leaves it: a ball squeezed out fast hops over it onto the tray, one
// squeezed out slowly by a short press stops against it and rolls back along the rail to the nub.
constexpr float TongueLip = -2.1055658f + (40.30f - 40.217007f) * 0.08f + 0.03f;
// A low sill across the tongue, west of where the pocket's throw lands, stops the ball rolling back
// down the tongue on the table's second pad; the sill stands lower than the ball's centre, so the
// pad's kick, leaning west with the table, hops the ball over it towards the rail.
constexpr float SillWest = 40.33f;
constexpr float SillEast = 40.36f;
constexpr float SillNorth = 22.30f;
constexpr float SillHeight = 0.035f;               // over the table
constexpr Vec2 SecondPad{SillEast + 0.2f, 22.31f}; // (x, z): its centre
constexpr Vec2 FirstPad{40.45f, 23.60f};
constexpr float RailFace = 40.078f;
constexpr float RailNorth = 23.05f;
constexpr float RailNub = 40.12f;
constexpr float RailBend = 22.55f;
constexpr Vec2 RailEnd{40.19f, 21.99f};
constexpr Vec2 RailKink{40.295f, 21.76f};
constexpr float RailWidth = 0.03f;

SectionPieceStep Plain(Outline3 plan, Vec2 uv, float thickness, bool newGroup = false) {
    return {.NewGroup = newGroup, .Piece = {.Plan = std::move(plan), .UV = uv, .Thickness = thickness}};
}

SectionPieceStep Sectioned(Outline3 plan, Vec2 uv, Outline3 bottom, Outline3 top, bool newGroup = false) {
    return {.NewGroup = newGroup,
            .Piece = {.Plan = std::move(plan), .UV = uv, .Bottom = std::move(bottom), .Top = std::move(top)}};
}

// A rosette: a disc of radius 0.136 standing 0.06 proud of a wall, over a ring of radius 0.195
// 0.04 proud. Across z they sit on the tower's front; across x on its west face. Both reach back
// into the wall.
std::vector<SectionStep> RosetteAcrossZ(Vec2 centre, float discThickness, float ringThickness) {
    return {Plain(AcrossZ(Circle(centre, 0.136f, 16), FrontZ - 0.06f), RosetteFace, discThickness),
            Plain(AcrossZ(Circle(centre, 0.195f, 16), FrontZ - 0.04f), RosetteRing, ringThickness)};
}
std::vector<SectionStep> RosetteAcrossX(Vec2 centreZY) {
    return {Plain(AcrossX(Reversed(Circle(centreZY, 0.136f, 16)), WestX - 0.06f), RosetteFace, 0.16f),
            Plain(AcrossX(Reversed(Circle(centreZY, 0.195f, 16)), WestX - 0.04f), RosetteRing, 0.14f)};
}

// A wall plate of six points in the plane z: the rectangle x0..x1, y0..y1 with its two top
// corners cut by c.
Outline3 PlateAcrossZ(float x0, float x1, float y0, float y1, float c, float z) {
    return AcrossZ(Outline2{{x0, y0}, {x0, y1 - c}, {x0 + c, y1}, {x1 - c, y1}, {x1, y1 - c}, {x1, y0}}, z);
}
Outline3 PlateAcrossX(float z0, float z1, float y0, float y1, float c, float x) {
    return AcrossX(Outline2{{z0, y0}, {z0, y1 - c}, {z0 + c, y1}, {z1 - c, y1}, {z1, y1 - c}, {z1, y0}}, x);
}
// A fin of six points: a slim upright blade with a pointed top.
Outline3 Fin(float x, float z, float y0, float y1) {
    return AcrossZ(Outline2{{x - 0.012f, y0},
                            {x - 0.012f, y1 - 0.04f},
                            {x - 0.004f, y1},
                            {x + 0.004f, y1},
                            {x + 0.012f, y1 - 0.04f},
                            {x + 0.012f, y0}},
                   z);
}

// A profile's mirror image about x = c, in the same direction of travel.
Outline2 MirroredAbout(const Outline2& profile, float c) {
    Outline2 out;
    for (auto p = profile.rbegin(); p != profile.rend(); ++p) {
        out.emplace_back(2.0f * c - p->x, p->y);
    }
    return out;
}

// The rail profile of the ramp's lane, as the south rail has it, reaching west past the north
// rail's plan (a plan point over no strip would project to the origin).
const Outline2 RampRailTop{
    {37.95f, -0.6996862f}, {38.420765f, -0.6996862f}, {38.817657f, -1.1754358f}, {39.35f, -1.1754358f}};

// A flight climbing from the walk's end along +u: risers first, each leaning a little forward,
// then treads; 2 points a step.
Walk Climb(Walk walk, float tread, float riser, int steps) {
    for (int i = 0; i < steps; ++i) {
        const Vec2 p = walk.points().back();
        walk.To({p.x + riser * 0.1f, p.y + riser}).To({p.x + riser * 0.1f + tread, p.y + riser});
    }
    return walk;
}

std::vector<SectionStep> Steps() {
    std::vector<SectionStep> steps;
    const auto add = [&steps](std::vector<SectionStep> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    };

    // ---- group 1: the tower, its upper route and the chute ----
    // The front wall, arched over the top, with the door into the court at its foot.
    steps.push_back(Plain(AcrossZ(Outline2{{39.482273f, -2.0755658f},
                                           {38.062176f, -2.0755658f},
                                           {38.062176f, 1.576813f},
                                           {38.44422f, 1.6962622f},
                                           {38.810925f, 1.7323793f},
                                           {39.177628f, 1.6962622f},
                                           {39.530235f, 1.589299f},
                                           {39.855206f, 1.4156002f},
                                           {39.977844f, 1.3262913f},
                                           {39.977844f, -2.0755658f},
                                           {39.88227f, -2.0755658f},
                                           {39.88227f, -1.0755659f},
                                           {39.482273f, -1.0755659f}},
                                  FrontZ),
                          Facade, 0.1f, true));
    // The rosette over the door: the given disc, then its ring.
    steps.push_back(Plain({{39.435528f, -0.6035804f, 22.307663f},
                           {39.48766f, -0.5932105f, 22.307663f},
                           {39.539795f, -0.6035804f, 22.307663f},
                           {39.583992f, -0.6331113f, 22.307663f},
                           {39.61352f, -0.6773074f, 22.307663f},
                           {39.62389f, -0.72944033f, 22.307663f},
                           {39.61352f, -0.78157324f, 22.307663f},
                           {39.583992f, -0.82576936f, 22.307663f},
                           {39.539795f, -0.8553003f, 22.307663f},
                           {39.48766f, -0.8656702f, 22.307663f},
                           {39.435528f, -0.8553003f, 22.307663f},
                           {39.39133f, -0.82576936f, 22.307663f},
                           {39.3618f, -0.78157324f, 22.307663f},
                           {39.351433f, -0.72944033f, 22.307663f},
                           {39.3618f, -0.6773074f, 22.307663f},
                           {39.39133f, -0.6331113f, 22.307663f}},
                          RosetteFace, 0.22f));
    steps.push_back(
        Plain(AcrossZ(Circle({39.48766f, -0.72944033f}, 0.195f, 16), FrontZ - 0.04f), RosetteRing, 0.2f));
    // Three rosettes on the west face.
    for (Vec2 centre : {Vec2{22.78f, 0.75f}, Vec2{23.22f, 0.75f}, Vec2{23.0f, 1.22f}}) {
        add(RosetteAcrossX(centre));
    }
    // The west wall, arched like the front, with a low arch at its foot; the arch's crown is the
    // section's highest point.
    const float westArchRadius = 0.6173f;
    steps.push_back(Plain(
        AcrossX(
            Reversed(Join(
                {{{FrontZ, Floor}},
                 Arc({22.985f, TopY - westArchRadius}, westArchRadius, 180.0f, 0.0f, 15),
                 {{23.60f, Floor}, {23.35f, Floor}, {23.35f, -1.85f}, {22.65f, -1.85f}, {22.65f, Floor}}})),
            WestX),
        Stair, 0.05f));
    // The east wall: three window panes over a solid foot.
    for (Vec2 band : {Vec2{-1.0755659f, -0.45f}, Vec2{-0.40f, 0.25f}, Vec2{0.30f, 0.95f}}) {
        steps.push_back(
            Plain(AcrossX(Rect(FrontZ + 0.1f, band.x, 23.60f, band.y), EastX), RosetteFace, 0.02f));
    }
    steps.push_back(Plain(AcrossX(Rect(FrontZ + 0.1f, Floor, 23.60f, -1.0755659f), EastX), Stair, 0.1f));
    // A pillar under the end of the ramp.
    steps.push_back(
        Plain(Level(Rect(38.95f, BandSouth + 0.03f, 39.35f, BandNorth - 0.03f), -1.4005053f), Track, 0.62f));
    // The ramp's south rail, as given, and the ramp: a flat top under the deck and a drop of 50
    // degrees from the stepped run's hollow that reaches east over the pillar to the pocket.
    steps.push_back(Sectioned({{38.162224f, -0.8505875f, 21.947662f},
                               {38.162224f, -0.8505875f, 21.967663f},
                               {38.916565f, -0.8505875f, 21.967663f},
                               {38.916565f, -0.8505875f, 21.947662f}},
                              Track,
                              AcrossZ(Outline2{{38.123558f, -0.87447625f},
                                               {38.30612f, -0.87447625f},
                                               {38.7764f, -1.4381919f},
                                               {39.351852f, -1.4381919f}},
                                      21.968346f),
                              AcrossZ(Outline2{{38.13907f, -0.6996862f},
                                               {38.420765f, -0.6996862f},
                                               {38.817657f, -1.1754358f},
                                               {39.29258f, -1.1754358f}},
                                      21.968346f)));
    // Its plan: the lane's width from the face's top east, and west of it only the strip under the
    // deck, north of the stepped run, with a rounded end.
    steps.push_back(Sectioned(
        Level(Join({{{39.40f, BandSouth}, {RampFaceTop - 0.02f, BandSouth}, {RampFaceTop - 0.02f, StepNorth}},
                    Arc({38.40f + 0.085f, StepNorth + 0.085f}, 0.085f, 270.0f, 90.0f, 16),
                    {{39.40f, BandNorth}}}),
              -0.8505875f),
        Track,
        AcrossZ(Outline2{{38.25f, -0.90f},
                         {RampFaceTop - 0.09f, -0.90f},
                         {RampFaceTop + 0.33f, -1.40f},
                         {39.55f, -1.40f}},
                BandMid),
        AcrossZ(
            Outline2{
                {38.25f, -0.745f}, {RampFaceTop, -0.745f}, {RampFaceTop + 0.42f, -1.245f}, {39.55f, -1.245f}},
            BandMid)));
    // The stepped run south of the deck, eight steps down into a hollow at the ramp's face. The
    // ball comes to rest there on the pad, against the hollow's south wall; the hollow's floor
    // falls 10 degrees east under the pad, so that the press throws the ball up and a little east,
    // onto the face, and its east side, a lip 0.05 high, holds the ball that drops in.
    steps.push_back(Sectioned(
        Level(Join({{{RampFaceTop - 0.02f, StepNorth}, {RampFaceTop - 0.02f, StepSouth}},
                    Arc({38.42f + 0.08f, StepSouth + 0.08f}, 0.08f, 270.0f, 90.0f, 11)}),
              -0.8505875f),
        Stair,
        AcrossZ(Outline2{{38.35f, -0.95f}, {38.60f, -0.95f}, {38.90f, -0.95f}, {39.15f, -0.95f}}, StepMid),
        AcrossZ(Walk({38.38f, -0.30f})
                    .Go(0.084f)
                    .Stairs(0.05f, 0.06f, 8)
                    .To({39.02f, -0.80f})
                    .To({39.10f, -0.72f}),
                StepMid)));
    steps.push_back(BumperStep{.Piece = 17,
                               .Pt1 = Vec3(38.986565f, -0.8505875f, 22.067663f),
                               .Toward = Vec3(0, 0, -1),
                               .Length = 0.18f,
                               .Width = 0.15f});

    // South of the drum, a stepped basin that catches a ball the drum's panel throws off its south
    // side (pressed too soon): its two flights of six steps meet in a valley along z under the
    // drop, closed at both ends, where the ball waits for three presses to put it back.
    const Outline2 basinHalf = Walk({37.55f, -1.44f}).To({37.604f, -1.45f}).Stairs(0.05f, 0.06f, 6);
    steps.push_back(Sectioned(
        Level(Rect(37.58f, BasinSouth, 38.32f, BasinNorth), 0.0f), Track,
        AcrossZ(Outline2{{37.55f, -1.90f}, {37.70f, -1.95f}, {38.20f, -1.95f}, {38.35f, -1.90f}}, BasinMid),
        AcrossZ(Join({basinHalf, MirroredAbout(basinHalf, BasinValleyX)}), BasinMid)));
    // The grooved chute, tilted 15 degrees about x: its foot is the mouth of the second pipe.
    // Its grooves are 0.1 wide, one of them right over the pipe's mouth.
    const float grooveStart = 37.3336f;
    const auto chuteTop = [&](int flats) {
        return AcrossZ(Walk({grooveStart, ChuteFootY + 0.0707f}).Teeth(0.1f, 0.0707f, flats), ChuteZ);
    };
    const Outline3 chuteBottom =
        AcrossZ(Outline2{{37.30f, ChuteFootY - 0.12f}, {38.50f, ChuteFootY - 0.12f}}, ChuteZ);
    const auto chutePlan = [](float v0, float v1) {
        return Tilted(Rect(37.60f, v0, 38.00f, v1), ChuteFootY, ChuteZ, ChuteTilt);
    };
    steps.push_back(Sectioned(chutePlan(ChuteZ, 22.98f), Rail, chuteBottom, chuteTop(7)));
    // The cradle's floor north of the drum, falling 15 degrees north to the foot of the cradle's
    // north wall, with a pad under a resting ball: pressed, it throws the ball over the wall onto
    // the start flight.
    steps.push_back(Plain(
        Tilted(Rect(37.86f, CradleSouth, 38.04f, CradleFoot.x), CradleFoot.y, CradleFoot.x, -CradleTilt),
        Rail, 0.02f));
    steps.push_back(BumperStep{.Piece = 20,
                               .Pt1 = Vec3(37.95f, 0.0f, CradlePad),
                               .Toward = Vec3(0, 0, -1),
                               .Length = 0.12f,
                               .Width = 0.1f});
    // Walls of six points along the route.
    // The lane's south wall, where the tray drops the ball: its foot follows the lane 0.045 above
    // its floor, too low for the ball to pass under.
    const auto laneFloor = [](float x) {
        return -2.812f - 0.268f * (x - 39.70f);
    };
    steps.push_back(Plain(AcrossZ(Outline2{{39.85f, laneFloor(39.85f) + 0.045f},
                                           {39.85f, -2.45f},
                                           {39.90f, -2.40f},
                                           {40.72f, -2.40f},
                                           {40.77f, -2.45f},
                                           {40.77f, laneFloor(40.77f) + 0.045f}},
                                  20.545f),
                          Rail, 0.03f));
    // The tray's north wall stands along the tongue's south edge as a lip (see TongueLip), and its
    // east wall stands high enough to keep a ball the tongue's pad throws up.
    steps.push_back(
        Plain(PlateAcrossZ(40.10f, 40.77f, -2.45f, TongueLip, 0.05f, TongueSouth - 0.035f), Rail, 0.03f));
    steps.push_back(
        Plain(PlateAcrossZ(39.40f, 40.10f, -2.35f, PocketWallTop, 0.05f, PocketSouth - 0.03f), Rail, 0.03f));
    steps.push_back(
        Plain(PlateAcrossZ(39.98f, 40.10f, -2.35f, -1.50f, 0.02f, BandNorth + 0.02f), Rail, 0.03f));
    // The stepped run's hollow's south wall, as low as stops the ball the post turns into it, so that
    // the camera sees the waiting ball over it.
    steps.push_back(Plain(
        PlateAcrossZ(38.70f, RampFaceTop - 0.02f, -0.95f, -0.68f, 0.02f, StepSouth - 0.035f), Rail, 0.03f));
    steps.push_back(Plain(PlateAcrossZ(37.84f, 38.05f, -1.70f, -1.40f, 0.02f, 22.305f), Rail, 0.03f));
    steps.push_back(Plain(PlateAcrossZ(38.06f, 39.48f, Floor, -1.90f, 0.02f, FrontZ - 0.02f), Rail, 0.03f));
    steps.push_back(Plain(PlateAcrossX(22.31f, 23.40f, -1.45f, -0.85f, 0.05f, 37.83f), Rail, 0.03f));
    steps.push_back(Plain(PlateAcrossX(20.90f, 22.35f, -2.85f, -1.45f, 0.05f, 40.74f), Rail, 0.03f));
    // The sill of the door behind the pocket, a little above a resting ball's top, so that a ball
    // creeping north in the pocket stays there.
    steps.push_back(Plain(PlateAcrossZ(39.46f, 39.98f, Floor, -1.70f, 0.01f, FrontZ - 0.02f), Rail, 0.03f));
    steps.push_back(Plain(PlateAcrossZ(38.06f, 39.98f, 1.02f, 1.10f, 0.02f, FrontZ - 0.02f), Rail, 0.03f));
    // The basin's end walls, and slim fins under the ramp's south edge.
    for (float z : {BasinSouth - 0.01f, BasinNorth + 0.01f}) {
        steps.push_back(Plain(PlateAcrossZ(37.55f, 38.35f, -1.95f, -1.50f, 0.02f, z), Rail, 0.01f));
    }
    for (int k = 0; k < 5; ++k) {
        const float x = 38.30f + 0.16f * static_cast<float>(k);
        steps.push_back(Plain(Fin(x, BandSouth - 0.035f, Floor + 0.12f, -1.50f), Rail, 0.01f));
    }
    // The pocket: a bowl between a slope of 22 degrees and a steeper rise 0.31 high that the ball
    // coming off the ramp's face cannot climb; the pad at its foot, leaning with the slope, throws the ball
    // over the rise onto the tray.
    steps.push_back(
        Sectioned(Level(RoundedEnd(39.40f, PocketSouth, 40.10f, BandNorth + 0.01f, 6), -0.8505875f), Ivory,
                  AcrossZ(Walk({39.35f, -1.95f}, -5.0f).Bend(-45.0f, 0.85f, 12), BandMid),
                  AcrossZ(Walk({39.35f, -1.775f})
                              .Go(0.08f)
                              .Bend(-22.0f, 0.20f, 11)
                              .Go(0.16f)
                              .To({39.94f, -1.75f})
                              .To({40.09f, -1.56f})
                              .To({40.10f, -2.30f})
                              .To({40.20f, -2.30f}),
                          BandMid)));
    steps.push_back(BumperStep{.Piece = 39,
                               .Pt1 = Vec3(39.74f, 0.0f, PocketPad),
                               .Toward = Vec3(0, 0, -1),
                               .Length = 0.2f,
                               .Width = 0.2f});
    // The vault over the court behind the tower.
    steps.push_back(Plain(AcrossZ(Reversed(ArchBand({39.20f, Floor}, 0.62f, 0.72f, 9)), 25.10f), Rail, 2.5f));
    // The door's reveals.
    steps.push_back(
        Plain(AcrossX(Rect(FrontZ + 0.1f, Floor, FrontZ + 0.4f, -1.0755659f), 39.482273f), Stone, 0.1f));
    steps.push_back(Plain(
        AcrossX(Reversed(Rect(FrontZ + 0.1f, Floor, FrontZ + 0.4f, -1.0755659f)), 39.88227f), Facade, 0.1f));
    // Three rosettes high on the front.
    for (Vec2 centre : {Vec2{38.45f, 0.55f}, Vec2{38.98f, 1.15f}, Vec2{39.55f, 0.55f}}) {
        add(RosetteAcrossZ(centre, 0.22f, 0.2f));
    }
    // The chute's upper stretches, under the first pipe's exit.
    steps.push_back(Sectioned(chutePlan(22.98f, 23.20f), Rail, chuteBottom, chuteTop(6)));
    steps.push_back(
        Sectioned(chutePlan(23.20f, 23.45f), Rail, chuteBottom,
                  AcrossZ(Teeth({grooveStart, ChuteFootY + 0.0707f}, 0.1f, 0.0707f, 15), ChuteZ)));
    // The ramp's north rail against the tower, and the stepped run's south rail.
    steps.push_back(Sectioned(Level(PointedBar(38.00f, BandNorth, 38.92f, FrontZ, 0.01f), -0.8505875f), Track,
                              AcrossZ(Outline2{{37.95f, -0.93f}, {39.0f, -1.45f}}, 22.35f),
                              AcrossZ(RampRailTop, 22.35f)));
    steps.push_back(Sectioned(
        Level(PointedBar(38.92f, 21.947662f, 39.40f, BandSouth, 0.005f), -0.8505875f), Track,
        AcrossZ(Outline2{{38.80f, -1.95f}, {39.55f, -1.95f}}, 21.957f),
        AcrossZ(Outline2{{38.85f, -1.17f}, {38.95f, -1.17f}, {39.40f, -1.70f}, {39.50f, -1.70f}}, 21.957f)));
    steps.push_back(FlushStep{.Material = 0});

    // ---- the machinery between the groups: two lifting pipes and the drum ----
    steps.push_back(PipeStep{.EntryPiece = 19,
                             .EntryPoint = Vec3(37.896126f, -0.2631619f, 22.414734f),
                             .E = Vec3(38.04775f, 0.23982206f, 22.293222f),
                             .D = Vec3(-0.061511993f, 0, 0)});
    steps.push_back(PipeStep{.EntryPoint = Vec3(37.982178f, -1.2002866f, 23.392933f),
                             .EntryDirection = Vec3(0, 0, 0.14197922f),
                             .E = Vec3(37.898724f, 0.10619905f, 23.37449f),
                             .D = Vec3(0, 0, 0.0738945f)});
    steps.push_back(CloneStep{.Template = 1,
                              .Pos = Vec3(38.052177f, -1.2355657f, 22.071363f),
                              .XDir = Vec3(0, 0, -1),
                              .UpDir = Vec3(1, 0, 0)});

    // ---- group 2: the ground floor, the court behind the tower, the tray and the start ----
    steps.push_back(
        Plain(Level(OpenBox(38.0f, FrontZ + 0.1f, 40.77f, 25.15f, 0.05f), -1.9755659f), Rail, 0.2f, true));
    steps.push_back(Plain(Level(Rect(38.062176f, FrontZ + 0.1f, EastX, 25.10f), Floor), Facade, 2.77f));
    // A curb on the start flight's west side before the first pipe, whose slanted face turns a
    // ball that drifts west (a ball put back spinning does) into the pipe's mouth, clear of its rim.
    steps.push_back(Sectioned(
        Level(Outline2{{37.84f, 23.10f}, {37.84f, 23.40f}, {37.915f, 23.40f}, {37.855f, 23.10f}}, 0.0f),
        Track, AcrossZ(Outline2{{37.80f, -1.47f}, {37.95f, -1.47f}}, 23.25f),
        AcrossZ(Outline2{{37.80f, -1.02f}, {37.95f, -1.02f}}, 23.25f)));
    // The tray under the tongue: it falls 12 degrees south and drops the ball into the lane. It
    // reaches west under the pocket's end to the ground's face, which keeps a ball drifting west.
    steps.push_back(Sectioned(Level(PointedBar(39.90f, 20.95f, 40.74f, 22.35f, 0.05f), 0.0f), Rail,
                              AcrossX(Outline2{{22.45f, -2.60f}, {20.85f, -2.94f}}, 40.43f),
                              AcrossX(Outline2{{22.45f, -2.19f}, {20.85f, -2.53f}}, 40.43f)));
    // The flipper table east of the door. Its south-east corner reaches out as a tongue under the
    // pocket's throw, over the tray's north end: the ball lands there, runs up the table's slope and
    // back down into the rail, which takes it behind the second flipper.
    const float tableTop = -2.1055658f; // under the flippers' hinges
    const auto tableTopAt = [tableTop](float x) {
        return tableTop + (x - TableHingeX) * TableRise;
    };
    steps.push_back(Sectioned(
        Level(Join({{{39.98f, 22.47f}},
                    Arc({40.375f, 23.55f}, 0.39f, 180.0f, 0.0f, 6),
                    {{40.765f, TongueSouth}, {TongueWest, TongueSouth}, {TongueWest, 22.47f}}}),
              0.0f),
        Ivory,
        AcrossZ(Outline2{{39.90f, tableTopAt(39.90f) - 0.08f}, {40.85f, tableTopAt(40.85f) - 0.08f}}, 23.10f),
        AcrossZ(Outline2{{39.90f, tableTopAt(39.90f)}, {40.85f, tableTopAt(40.85f)}}, 23.10f)));
    steps.push_back(FlapperStep{.Piece = 57,
                                .Pt1 = Vec3(40.217007f, -2.0755658f, 23.36625f),
                                .Toward = Vec3(0, 0, -1),
                                .MotS = -2000.0f,
                                .Lower = -20.0f,
                                .Upper = 20.0f});
    steps.push_back(FlapperStep{.Piece = 57,
                                .Pt1 = Vec3(40.217007f, -2.0755658f, 22.827248f),
                                .Toward = Vec3(0, 0, 1),
                                .MotS = 2000.0f,
                                .Lower = -20.0f,
                                .Upper = 20.0f});
    steps.push_back(BumperStep{.Piece = 57,
                               .Pt1 = Vec3(FirstPad.x, 0.0f, FirstPad.y),
                               .Toward = Vec3(1, 0, 0),
                               .Length = 0.4f,
                               .Width = 0.3f});
    steps.push_back(BumperStep{.Piece = 57,
                               .Pt1 = Vec3(SecondPad.x, 0.0f, SecondPad.y),
                               .Toward = Vec3(1, 0, 0),
                               .Length = 0.4f,
                               .Width = 0.7f});
    // The tongue's sill (see SillWest), and the shelf tower's column.
    steps.push_back(Sectioned(
        Level(Rect(SillWest, SillSouth, SillEast, SillNorth), 0.0f), Stone,
        AcrossZ(Outline2{{40.25f, tableTopAt(40.25f) - 0.08f}, {40.45f, tableTopAt(40.45f) - 0.08f}}, 22.13f),
        AcrossZ(
            Outline2{{40.25f, tableTopAt(40.25f) + SillHeight}, {40.45f, tableTopAt(40.45f) + SillHeight}},
            22.13f)));
    const Vec2 shelfCentre{40.38f, 24.40f};
    steps.push_back(Sectioned(Level(Circle(shelfCentre, 0.04f, 6), 0.0f), Stone,
                              AcrossZ(Outline2{{40.30f, Floor}, {40.46f, Floor}}, shelfCentre.y),
                              AcrossZ(Outline2{{40.30f, -1.26f}, {40.46f, -1.26f}}, shelfCentre.y)));
    // The ground under the upper route, where the spikes wait. It runs under the pocket and into
    // the door's threshold, so that a ball thrown north out of the pocket finds a floor there.
    steps.push_back(Plain(Level(Rect(37.95f, 20.95f, 39.90f, FrontZ + 0.1f), Floor), Facade, 2.77f));
    // The shelf tower: six hexagonal shelves 0.11 apart.
    for (int k = 0; k < 6; ++k) {
        steps.push_back(Plain(
            Level(Circle(shelfCentre, 0.2f, 6), -1.8505052f + 0.11f * static_cast<float>(k)), Rail, 0.02f));
    }
    // North of the drum: the cradle that catches a ball falling off the drum unkicked, clear of
    // the drum's turning corners, and the flight that a kicked ball lands on, falling towards +z
    // into the first pipe's mouth. The cradle's north wall climbs away in steps (treads 0.05,
    // risers 0.06), so that the ball its pad throws rises away from it, and its top stands low
    // enough for that ball to clear.
    const auto flightFall = [](float z) {
        return z > 22.60f ? -0.08f * (z - 22.60f) : 0.0f;
    };
    steps.push_back(Sectioned(Level(Rect(37.84f, 22.31f, 38.052f, 23.40f), 0.0f), Track,
                              AcrossX(Outline2{{22.25f, -1.47f}, {23.45f, -1.47f}}, 37.96f),
                              AcrossX(Raised(Climb(Walk({22.28f, -1.36f})
                                                       .To({22.33f, -1.37f})
                                                       .To({22.40f, -1.40f})
                                                       .To({CradleFoot.x, -1.40f}),
                                                   0.05f, 0.06f, 5)
                                                 .To({22.85f, -1.1130f})
                                                 .To({23.00f, -1.1280f})
                                                 .To({23.15f, -1.1430f})
                                                 .To({23.30f, -1.1580f})
                                                 .To({23.35f, -1.172f})
                                                 .To({23.50f, -1.174f}),
                                             flightFall),
                                      37.96f)));
    // The table's rail (see RailFace), in place of the ring that stood round the shelf tower's foot:
    // its back runs RailWidth behind the diagonal and the kink.
    const auto backOf = [](Vec2 from, Vec2 to) { // across the run from `from` to `to`, away from the ball
        const Vec2 run = to - from;
        return Vec2{run.y, -run.x} * (RailWidth / std::hypot(run.x, run.y));
    };
    const Vec2 bend{RailFace, RailBend};
    steps.push_back(Plain(Level(Outline2{{EastX, RailNorth},
                                         {RailNub, RailNorth},
                                         {RailNub, RailNorth - RailWidth},
                                         {RailFace, RailNorth - RailWidth},
                                         bend,
                                         RailEnd,
                                         RailKink,
                                         RailKink + backOf(RailEnd, RailKink),
                                         RailEnd + backOf(bend, RailEnd),
                                         bend + backOf(bend, RailEnd)},
                                -1.9755659f),
                          Rail, 0.1f));
    // Balustrades, baked into the group: two leaning along the tray, one in the court, three at
    // the court's north edge.
    const Vec3 leaning(std::sin(7.0f * std::numbers::pi_v<float> / 180.0f),
                       std::cos(7.0f * std::numbers::pi_v<float> / 180.0f), 0.0f);
    const auto trayTop = [](float z) {
        return -2.19f - (22.45f - z) * 0.2125f;
    };
    steps.push_back(CloneStep{.Baked = true,
                              .Template = 2,
                              .Pos = Vec3(40.745f, trayTop(21.30f) + 0.18f, 21.30f),
                              .XDir = Vec3(0, 0, 1),
                              .UpDir = leaning});
    steps.push_back(CloneStep{.Baked = true,
                              .Template = 2,
                              .Pos = Vec3(40.745f, trayTop(21.85f) + 0.18f, 21.85f),
                              .XDir = Vec3(0, 0, 1),
                              .UpDir = leaning});
    steps.push_back(CloneStep{.Baked = true,
                              .Template = 2,
                              .Pos = Vec3(38.466743f, -1.895545f, 23.960625f),
                              .XDir = Vec3(1, 0, 0),
                              .UpDir = Vec3(0, 1, 0)});
    for (float x : {38.75f, 39.30f, 39.85f}) {
        steps.push_back(CloneStep{.Baked = true,
                                  .Template = 2,
                                  .Pos = Vec3(x, Floor + 0.18f, 24.95f),
                                  .XDir = Vec3(-1, 0, 0),
                                  .UpDir = Vec3(0, 1, 0)});
    }
    steps.push_back(FlushStep{.Material = 0});
    steps.push_back(SpikeRowStep{.SPt = Vec3(39.12419f, -2.0755658f, 21.108295f),
                                 .EPt = Vec3(39.12419f, -2.0755658f, 22.367662f),
                                 .Width = 0.7f});
    steps.push_back(SpikeRowStep{
        .SPt = Vec3(38.37f, Floor, 21.108295f), .EPt = Vec3(38.37f, Floor, 22.367662f), .Width = 0.8f});

    // ---- group 3: the two decks the second pipe pours onto ----
    // The throw lands on the second deck and rolls along it at its full speed along x (the group is
    // very smooth). The first deck's plan winds the other way, so that its slab stands up from its
    // plan, 0.7 high: a post from the tower's front over the lane's north part, past the second
    // deck's end. The ball runs into its leaning face, loses its speed along x and drops through
    // the gap, turned south, into the stepped run's hollow; rolling off a deck's end instead, it
    // would keep that speed and fly past the pocket.
    const auto postFace = [](float z, float dx) {
        return Vec2{PostFaceX(z) + dx, z};
    };
    steps.push_back(
        Plain(Level(Reversed(Outline2{postFace(StepNorth, 0.0f), postFace(FrontZ, 0.0f),
                                      postFace(FrontZ, 0.15f), postFace(FrontZ - 0.03f, 0.18f),
                                      postFace(StepNorth + 0.05f, 0.18f), postFace(StepNorth, 0.13f)}),
                    -0.42058554f),
              Rail, 0.7f, true));
    steps.push_back(Plain(Level(Outline2{{38.45f, StepNorth},
                                         {38.45f, BandNorth},
                                         postFace(BandNorth, -DeckGap),
                                         postFace(StepNorth, -DeckGap)},
                                -0.1105875f),
                          Rail, 0.45f));
    steps.push_back(FlushStep{.Material = 3});
    return steps;
}
} // namespace

std::span<const SectionStep> TestScr4Steps() {
    static const std::vector<SectionStep> steps = Steps();
    return steps;
}

} // namespace tw

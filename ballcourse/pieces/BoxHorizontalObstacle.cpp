/*
 * Builds two versions of a box that slides over a bed of spikes between two hidden stoppers. Each
 * Define sets up the travel axes first, works out how many spike traps fit, lays them in one or
 * two rows, and then calls BuildSlide for the box and its stoppers and SlideExit for the exit
 * pose. The first version shapes its walls and covers from one six-point outline, so the same
 * corner points also decide where the spikes start. The second takes its spike gap and end travel
 * from the exit reservations and derives its rails and end walls from the placed stoppers.
 * DeleteGOs removes what the piece has kept hold of.
 */
#include "ballcourse/pieces/BoxHorizontalObstacle.h"

#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/BoxMovementScr.h"
#include "engine/core/Quat.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/mesh/SceneObjectForms.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float BelowTenth = 0.099999994f;
constexpr float CoverThickness = 0.02f;
constexpr float StopperOffset = 0.105f;

// Counts only whole steps, so a remainder stays uncovered: length 1.0 with step 0.3 gives 3 and
// leaves 0.1. A length below zero gives a negative count, for which SpikeRow makes no traps.
std::int32_t Steps(float length, float step) {
    return static_cast<std::int32_t>(std::floor(length / step));
}

// True when a, b and c lie on one line through b.
bool Straight(Vec3 a, Vec3 b, Vec3 c) {
    // The angle at b between the other two points is pi when b lies between them on a line; 0.05
    // radians, about 3 degrees, still passes.
    return MiscFunctions::IsEq(MiscFunctions::FindAngle(b, a, c, 0.0001f), std::numbers::pi_v<float>, 0.05f);
}

// A row of moving spike traps laid end to end from start along the level heading.
std::vector<std::shared_ptr<SpikeCls>> SpikeRow(int count, Vec3 start, Vec3 level, float bottom, float W,
                                                bool moving) {
    std::vector<std::shared_ptr<SpikeCls>> row;
    Vec3 at = start;
    for (int i = 0; i < count; ++i) {
        auto trap = std::make_shared<SpikeCls>();
        trap->DefineSpike(PosDir(at, level), bottom, 0.0f, W, 3.0f + 0.1f * static_cast<float>(i), 0.0f,
                          static_cast<int>(SpikeBaseType::Plain), false, false, 0.08f, 0.04f, 0.1f, 0.1f,
                          true, SpikeMovementScr::Timed, 3.0f, moving);
        // The next trap starts where this one ends, so each has to be defined before the following
        // one can be placed.
        at = trap->OutPDR->Position;
        row.push_back(std::move(trap));
    }
    return row;
}

Ref<SceneObject> Stopper(Vec3 position, Vec3 along) {
    Ref<SceneObject> cube = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
    cube->SetLocalScale({0.1f, 0.1f, 0.15f});
    const Vec3 x(1.0f, 0.0f, 0.0f);
    // Between opposite vectors the shortest turn has no single axis, so that case is written out
    // as a half turn about the vertical, which keeps the cube upright.
    cube->SetRotation(Vec3::Dot(x, along) <= -0.99999f ? Quat::AngleAxis(180.0f, Vec3::Up())
                                                       : Quat::FromToRotation(x, along));
    cube->SetPosition(position);
    cube->SetLayer(BallCourseLayers::BoxStoppers);
    return cube;
}

// The box jump at S on the track height, moved along the travel axis between S and F by the
// press, with a stopper beyond either end.
struct Slide {
    std::shared_ptr<BoxJump> box;
    Ref<SceneObject> startStopper;
    Ref<SceneObject> endStopper;
};

Slide BuildSlide(Vec3 S, Vec3 F, Vec3 level, Vec3 XX, float BoxLength, std::array<bool, 4> open,
                 float thickness, bool flatEnds, bool release, bool defaultAtStart, int mode) {
    Slide slide;
    slide.box = std::make_shared<BoxJump>();
    slide.box->DefineBoxJ(PosDir(S, level), BoxLength, 0.12f, 0.08f, open, Vec3::Zero(), thickness, {},
                          2000.0f, false, release, flatEnds, "No Bounce Rough");
    // DefineBoxJ creates the body and freezes only its rotation, so this has to come after it.
    // Freezing y as well holds the box at track height while it slides and when the ball pushes on
    // it.
    slide.box->rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                                  RigidbodyConstraints::FreezeRotation);
    Ref<BoxMovementScr> movement = slide.box->BoxGO->AddComponent<BoxMovementScr>();
    // The first point is the end chosen by DefaultAtStart and the second the opposite one. The box
    // itself is built at S in either case.
    movement->DefineMovement(defaultAtStart ? S : F, defaultAtStart ? F : S, 0.1f, true, false, 0.5f, mode);
    movement->BumperScrRef = slide.box->BScr;
    // The cube is 0.1 long on the travel axis, so with its centre 0.105 out its near face lies
    // 0.055 beyond S.
    slide.startStopper = Stopper(S - StopperOffset * XX, XX);
    slide.endStopper = Stopper(F + StopperOffset * XX, XX);
    return slide;
}

// The exit: in the gap at the bottom level, or at the far end just under the box's height.
PosDirRotRef SlideExit(const PosDir& SPDV, Vec3 XX, bool centred, bool gap, float OX, float L, float B,
                       float Hc, float MovementLimitFromEnd) {
    PosDirRotRef exit = MakePosDirRot();
    exit->Direction = SPDV.Direction;
    exit->RotationAngle = 0.0f;
    if (gap) {
        // OX counts from the start of the channel, which in the centred frame lies L / 2 behind
        // the entry: L 4 and OX 3 put the exit 1 ahead of it.
        exit->Position = SPDV.Position + XX * (centred ? OX - L / 2.0f : OX);
        exit->Position.y = B;
    } else {
        exit->Position = SPDV.Position + XX * (centred ? L / 2.0f : L + MovementLimitFromEnd);
        // This height matches the top of the raised far wall, y2 in Define, up to rounding: a
        // bottom at -1 with Hc 0.8 gives -0.3.
        exit->Position.y = B + Hc - 0.1f;
    }
    return exit;
}

} // namespace

void BoxHorizontalObstacle::Define(const PosDir& SPDV, float BottomLevel, float WidthV, float LengthV,
                                   int EntryMode, int OutMode, float OutXPos, float OutWidth,
                                   float WallThickness, float CatchingHtFromBottom, int BoxControlMode,
                                   float BoxLength, bool HasBottomWalls, bool HasBottomWalls1,
                                   bool ActivateOnReleaseV, float MovementLimitFromStart,
                                   float MovementLimitFromEnd, bool DefaultAtStart, bool HasTopCover,
                                   bool HasPerimeterWall) {
    const float B = BottomLevel;
    const float W = WidthV;
    const float L = LengthV;
    const float T = WallThickness;
    const float Hc = CatchingHtFromBottom;
    const float OX = OutXPos;
    const float OW = OutWidth;
    const Vec3 E = SPDV.Position;
    const Vec3 level(SPDV.Direction.x, 0.0f, SPDV.Direction.z);
    const bool centred = EntryMode == 1;
    const bool gap = OutMode == 1;
    HasBotWall = HasBottomWalls;
    HasBotWall1 = HasBottomWalls1;
    XYZ.Define(level);
    const Vec3 XX = XYZ.XX;
    const Vec3 ZZ = XYZ.ZZ;
    const Vec3 up = Vec3::Up();
    // Outline heights count from the entry, so world level B becomes LBL here; an entry at 2 over
    // a bottom at 1 gives -1.
    const float LBL = B - E.y;
    LocalBottomeLevel = LBL;

    // The traps are W long and fill the stretches on either side of the gap. With L 4, OX 2.5, OW
    // 0.5 and W 0.5 the gap runs from 2.25 to 2.75, so floor(2.25 / 0.5) = 4 traps go before it
    // and floor(1.25 / 0.5) = 2 after it.
    NoOfSpikes1 = gap ? Steps(OX - OW / 2.0f, W) : Steps(L, W);
    NoOfSpikes2 = gap ? Steps(L - (OW / 2.0f + OX), W) : 0;
    const auto N1 = static_cast<float>(NoOfSpikes1);
    const auto N2 = static_cast<float>(NoOfSpikes2);

    // y2 and y5 are the heights at which the lower end walls stop, at the far and the near end. A
    // raised wall ends about 0.1 under the box's track; otherwise the point sits 0.01 above the
    // bottom and there is next to no wall.
    const float y2 = gap || HasBottomWalls1 ? LBL + Hc - BelowTenth : LBL + 0.01f;
    const float y5 = HasBottomWalls ? LBL + Hc - BelowTenth : LBL + 0.01f;
    // The six points go round the side wall: P0 and P1 along the top, P2 down the far end, P3 and
    // P4 at the ends of the spike bed, and P5 up the near end. x runs along XX and y is height,
    // both from the entry.
    const Vec3 P0 = centred ? Vec3(-L / 2.0f, -T, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 P1 = P0 + Vec3(L, 0.0f, 0.0f);
    const Vec3 P2(P1.x, y2, 0.0f);
    Vec3 P3;
    Vec3 P4;
    if (gap) {
        // Both corners are measured outwards from the gap edges, so the rows meet the gap and the
        // remainder falls at the channel ends. In the numbers above P4.x is 2.25 - 2 = 0.25 and
        // P3.x is 2.75 + 1 = 3.75.
        P3 = centred ? Vec3(-L / 2.0f + OX + OW / 2.0f + N2 * W, LBL + 0.06f, 0.0f)
                     : Vec3(OX + OW / 2.0f + N2 * W, LBL, 0.0f);
        P4 = centred ? Vec3(-L / 2.0f + OX - OW / 2.0f - N1 * W, LBL + 0.06f, 0.0f)
                     : Vec3(OX - OW / 2.0f - N1 * W, LBL, 0.0f);
    } else {
        P3 = centred ? Vec3(N1 * W / 2.0f, LBL + 0.06f, 0.0f) : Vec3(N1 * W, LBL, 0.0f);
        P4 = centred ? Vec3(-N1 * W / 2.0f, LBL + 0.06f, 0.0f) : Vec3(0.0f, LBL, 0.0f);
    }
    const Vec3 P5(P0.x, gap && centred ? y2 : y5, 0.0f);

    if (HasPerimeterWall) {
        const std::vector<Vec3> outline{P0, P1, P2, P3, P4, P5};
        const auto wall = [&](const char* name, Vec3 origin) {
            return MakeBuilderObject(name,
                                     std::make_shared<Mesh>(MeshCreationScripts::ExtrudedMeshV2(
                                         outline, PosDir(origin, T * ZZ), 0.1f)),
                                     "Clear Plastic", std::nullopt);
        };
        // Each panel begins at one face and spans T along ZZ: the right one from -(W / 2 + T) to
        // -W / 2, the left one from W / 2 outwards. That leaves the full width W clear between
        // them.
        RCover = wall("BHORightCover", E - (W / 2.0f + T) * ZZ);
        LCover = wall("BHOLeftCover", E + (W / 2.0f) * ZZ);
    }

    const Vec3 row1 = E + P4.x * XX + (P4.y + 0.06f) * up;
    Spikes1 = SpikeRow(NoOfSpikes1, row1, level, B, W, true);
    // Skips the first row's N1 * W and the gap: 0.25 + 2 + 0.5 = 2.75 in the example, the far gap
    // edge. Without a gap NoOfSpikes2 is 0 and the row stays empty.
    Spikes2 = SpikeRow(NoOfSpikes2, row1 + (OW + N1 * W) * XX, level, B, W, true);

    if (HasPerimeterWall) {
        // Covers span from the outer face of one side wall to that of the other: W 0.5 and T 0.05
        // run from -0.3 to 0.3.
        const PosDir across(E - (W / 2.0f + T) * ZZ, (2.0f * T + W) * ZZ);
        const auto cover = [&](const char* name, const std::vector<Vec3>& polyline) {
            return MakeBuilderObject(name,
                                     std::make_shared<Mesh>(MeshCreationScripts::PerimeterCover(
                                         polyline, across, CoverThickness, 1.0f)),
                                     "Wood1", std::nullopt);
        };
        if (gap || HasBottomWalls1) {
            // Without a gap the cover stops at P2, leaving the far end open above it for the ball
            // to leave. With a gap it goes on up to P1 and closes that end. P2 is dropped when it
            // lies on the line from P3 to P1, as when no remainder is left.
            LowerCoverGO = cover("BHOLowerCover", !gap                   ? std::vector<Vec3>{P3, P2}
                                                  : Straight(P1, P2, P3) ? std::vector<Vec3>{P3, P1}
                                                                         : std::vector<Vec3>{P3, P2, P1});
        }
        if (centred) {
            // The centred frame is closed up to P0 because its top gets no cover. Otherwise only
            // P4 to P5 is covered, and the near end stays open above P5.
            LowerCoverGO2 = cover("BHOLowerCover2", Straight(P0, P5, P4) ? std::vector<Vec3>{P0, P4}
                                                                         : std::vector<Vec3>{P0, P5, P4});
        } else if (HasBottomWalls) {
            LowerCoverGO2 = cover("BHOLowerCover2", {P5, P4});
        }
        if (!centred) {
            // Without the full top cover, the first 0.4 from the start is left open.
            const Vec3 end = HasTopCover ? P0 : Vec3(P0.x + 0.4f, P0.y, 0.0f);
            TopCoverGO = cover("BHOTopCover", {P1, end});
        }
    }

    const Vec3 track(E.x, B + Hc, E.z);
    // Both limits are offsets from the entry and from L beyond it, in the centred frame too,
    // although that frame begins at -L / 2.
    const Vec3 S = track + MovementLimitFromStart * XX;
    const Vec3 F = track + (L + MovementLimitFromEnd) * XX;
    // The end walls meet the long ones as plain panels, so that the box fits the channel.
    Slide slide = BuildSlide(S, F, level, XX, BoxLength, {HasPerimeterWall, false, HasPerimeterWall, false},
                             0.04f, true, ActivateOnReleaseV, DefaultAtStart, BoxControlMode);
    BxJ = slide.box;
    SStopperGO = slide.startStopper;
    EStopperGO = slide.endStopper;
    OutPDR = SlideExit(SPDV, XX, centred, gap, OX, L, B, Hc, MovementLimitFromEnd);
}

void BoxHorizontalObstacle::DeleteGOs() {
    for (const auto* row : {&Spikes1, &Spikes2}) {
        for (const auto& trap : *row) {
            trap->DeleteGOs();
        }
    }
    if (BxJ) {
        BxJ->DeleteGOs();
    }
    DestroyIfSet(TopCoverGO);
    DestroyIfSet(LowerCoverGO);
    DestroyIfSet(RCover);
    DestroyIfSet(LCover);
    DestroyIfSet(LowerCoverGO2);
    DestroyIfSet(SStopperGO);
    DestroyIfSet(EStopperGO);
}

void BoxHorizontalObstacleV2::Define(const PosDir& SPDV, float BottomLevel, float WidthV, float LengthV,
                                     int EntryMode, int OutMode, const ExitPreferencesClass& ExitPrefV,
                                     float OutXPos, float /*OutWidth*/, float /*WallThickness*/,
                                     float CatchingHtFromBottom, int BoxControlMode, float BoxLength,
                                     bool ActivateOnReleaseV, float MovementLimitFromStart,
                                     float MovementLimitFromEnd, bool DefaultAtStart) {
    const float B = BottomLevel;
    const float W = WidthV;
    const float L = LengthV;
    const float Hc = CatchingHtFromBottom;
    const Vec3 E = SPDV.Position;
    const Vec3 level(SPDV.Direction.x, 0.0f, SPDV.Direction.z);
    XYZ.Define(level);
    const Vec3 XX = XYZ.XX;
    const Vec3 ZZ = XYZ.ZZ;
    const Vec3 up = Vec3::Up();
    LocalBottomeLevel = B - E.y;

    ExitPrefs = ExitPrefV;
    bool lowerExit = false;
    float endLimit = MovementLimitFromEnd;
    NoOfSpikes1 = Steps(L, W);
    NoOfSpikes2 = 0;
    for (std::int32_t i = 0; i < ExitPrefs.NoOfExitPrefs; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Only the first lower-exit reservation makes a hole; later ones are passed over. It
        // splits the bed by steps: L 4 and W 0.5 give 8, so a location of 3 leaves 3 traps, a hole
        // from 1.5 to 2.5, and 8 - 2 - 3 = 3 more traps.
        if (ExitPrefs.ExitType[k] == 1 && !lowerExit) {
            lowerExit = true;
            NoOfSpikes1 = ExitPrefs.ExitDiscretizedLoc[k];
            NoOfSpikes2 = Steps(L, W) - 2 - NoOfSpikes1;
        }
        if (ExitPrefs.ExitType[k] == 3) {
            endLimit = 0.075f;
        }
    }
    const auto holeEnd = static_cast<float>(NoOfSpikes1 + 2) * W;

    Spikes1 = SpikeRow(NoOfSpikes1, {E.x, B, E.z}, level, B - 0.2f, W, false);
    // The second row starts at the far edge of the hole. Its height is then set to B, since E
    // carries the entry height.
    Vec3 row2 = E + holeEnd * XX;
    row2.y = B;
    Spikes2 = SpikeRow(NoOfSpikes2, row2, level, B - 0.2f, W, false);

    if (lowerExit) {
        PlainPath first;
        first.DefinePP(PosDir(E + holeEnd * XX, -XX), B - 0.2f, -0.6f, 0.15f, 0.17f, true, true, 0.08f, 0.04f,
                       true, false, true, true, "Beige", false, "default");
        // The second ramp starts from the exit of the first, so the first must be defined before
        // it. Both are locals, and the piece keeps no handle to them.
        PlainPath second;
        second.DefinePP(PosDir(first.OutPDR->Position - 0.075f * XX + 0.115f * ZZ, -ZZ), B - 0.2f, -0.5f,
                        0.15f, 0.21000001f, false, false, 0.08f, 0.04f, false, false, true, true, "Beige",
                        false, "default");
    }

    const Vec3 track(E.x, B + Hc, E.z);
    const Vec3 S = track + MovementLimitFromStart * XX;
    const Vec3 F = track + (L + endLimit) * XX;
    Slide slide = BuildSlide(S, F, level, XX, BoxLength, {false, false, false, false}, 0.01f, false,
                             ActivateOnReleaseV, DefaultAtStart, BoxControlMode);
    BxJ = slide.box;
    SStopperGO = slide.startStopper;
    EStopperGO = slide.endStopper;

    const Vec3 d = EStopperGO->position() - SStopperGO->position();
    // Turn about the vertical from +X to the line between the stoppers, in degrees for the Rotate
    // calls below. It has to be measured after BuildSlide has placed the stoppers.
    const float a = static_cast<float>(MF.FindAngleCW(Vec3::Zero(), {1.0f, 0.0f, 0.0f}, d, up, 0.0001f)) *
                    180.0f / std::numbers::pi_v<float>;
    const Vec3 middle = (SStopperGO->position() + EStopperGO->position()) / 2.0f;
    const auto guide = [&](Vec3 position) {
        Ref<SceneObject> rail = HiddenStandardShape("Cube", PrimitiveType::Cube, false);
        // The rail reaches from stopper centre to stopper centre: L 2, a start limit of 0 and an
        // end limit of 0.075 give 2.075 + 2 * 0.105 = 2.285.
        rail->SetLocalScale({d.magnitude(), 0.1f, 0.1f});
        rail->Rotate(up, a);
        rail->SetPosition(position);
        rail->SetLayer(BallCourseLayers::BoxStoppers);
        return rail;
    };
    StopperGuideRight = guide(middle + StopperOffset * ZZ);
    StopperGuildeLeft = guide(middle - StopperOffset * ZZ);

    const float back = -(0.02f + BoxLength / 2.0f);
    // Three sides of a rectangle, open at x = 0.14 and closed at back, which lies 0.02 behind half
    // the box's length: BoxLength 0.2 gives -0.12.
    const std::vector<Vec3> plan{
        {0.14f, 0.085f, 0.0f}, {back, 0.085f, 0.0f}, {back, -0.085f, 0.0f}, {0.14f, -0.085f, 0.0f}};
    const auto endWall = [&](Vec3 position, float turn) {
        Ref<SceneObject> wall = MakeBuilderObject("SWall",
                                                  std::make_shared<Mesh>(MeshCreationScripts::PerimeterCover(
                                                      plan, PosDir(Vec3::Zero(), 0.5f * up), 0.01f, 0.1f)),
                                                  "Clear Plastic", std::nullopt);
        wall->Rotate(up, turn);
        wall->SetPosition(position);
        return wall;
    };
    SWalls = endWall(S - 0.05f * up, a);
    // The end wall is the start wall turned by a further half turn, so that their open sides face
    // each other. The sum is brought back under a full turn: 270 + 180 = 450 becomes 90.
    EWalls = endWall(F - 0.05f * up, a + 180.0f > 360.0f ? a + 180.0f - 360.0f : a + 180.0f);

    // Passes endLimit instead of the parameter, so that an end-exit reservation moves the exit
    // along with the box's travel.
    OutPDR = SlideExit(SPDV, XX, EntryMode == 1, OutMode == 1, OutXPos, L, B, Hc, endLimit);
}

void BoxHorizontalObstacleV2::DeleteGOs() {
    for (const auto* row : {&Spikes1, &Spikes2}) {
        for (const auto& trap : *row) {
            trap->DeleteGOs();
        }
    }
    if (BxJ) {
        BxJ->DeleteGOs();
    }
    DestroyIfSet(SStopperGO);
    DestroyIfSet(EStopperGO);
    DestroyIfSet(StopperGuideRight);
    DestroyIfSet(StopperGuildeLeft);
    DestroyIfSet(SWalls);
    DestroyIfSet(EWalls);
}

} // namespace tw

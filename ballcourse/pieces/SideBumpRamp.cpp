/*
 * Assembles a side bumper that kicks the ball onto a ramp, plus the ending that OutType selects.
 * PreAssignVariables must come first, since it creates the entry assembly that Define then builds.
 * That assembly's axes and exit pose place the ramp, and the ramp's end pose places everything
 * behind it. The wall catcher and the top bumper share the steep ramp, covers and spikes; the
 * covered ramp has none of these.
 */
#include "ballcourse/pieces/SideBumpRamp.h"

#include "ballcourse/pieces/StandardShapes.h"

namespace tw {

namespace {

constexpr float BodyHeight = 0.12f;
constexpr float BodyWidth = 0.15f;
constexpr float BodyDepth = 0.1f;
constexpr float EntryForce = 8000.0f;
constexpr float TopBumperForce = 4000.0f;
constexpr float TrackWidth = 0.15f;
// The steep ramp rises 0.5 along the kick axis and 0.5 up, ending at slope 2.
constexpr float SteepReach = 0.5f;
constexpr float SteepEndSlope = 2.0f;
constexpr float CoverPlateThickness = 0.01f;
constexpr Vec3 LidScale{0.2f, 0.01f, 0.15f};

PosDirRotRef NewPose(Vec3 position, Vec3 direction, float roll) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    pose->RotationAngle = roll;
    return pose;
}

} // namespace

void SideBumpRamp::PreAssignVariables(const PosDirRotRef& InPDRV, int EntryRotModeV, float PPLengthV,
                                      int OutTypeV, int outOrientation, float outSBAForce,
                                      const PosDirRotRef& outPDRForRamp, float turningRadiusForRamp) {
    SBA = std::make_shared<SideBumperAssembly>();
    // InPDRV is dereferenced here and must be set. The pose outPDRForRamp is read only in
    // BuildCoveredRamp, so the two steep endings do not need it.
    SBA->PreDefineVariables(*InPDRV, BodyHeight, BodyWidth, BodyDepth, EntryRotModeV, "SideBumperBodyMat",
                            "SideBumperMat", PPLengthV, true, EntryForce);
    InPDR = InPDRV;
    OutType = OutTypeV;
    OutOrientation = outOrientation;
    OutSBAForce = outSBAForce;
    OutPDRForRamp = outPDRForRamp;
    TurningRadiusForRamp = turningRadiusForRamp;
}

void SideBumpRamp::Define(const std::string& MWMatVar) {
    SBA->Define();
    const Vec3 XX = SBA->AxisBumper.XX;
    const Vec3 YY = SBA->AxisBumper.YY;
    RampPath = std::make_shared<ExtudedPathCls>();
    // Every OutType other than these two takes the covered ramp, including values outside the
    // enumeration.
    if (OutType != static_cast<int>(RampOut::WallCatcher) &&
        OutType != static_cast<int>(RampOut::TopBumper)) {
        BuildCoveredRamp();
        return;
    }
    BuildSteepRamp(XX, YY);
    const Vec3 E = RampPath->EPosDirR->Position;
    const Vec3 up = Vec3::Up();
    // P lies 0.1 below the ramp's end. The side panels rise 1 from P, so they finish 0.9 above
    // that end, the height at which both endings put the top cover.
    const PosDir P(E - 0.1f * up, XX);
    const bool placed = OutOrientation == 1;
    auto T = MakePosDirRot();

    if (OutType == static_cast<int>(RampOut::TopBumper)) {
        if (placed) {
            T = NewPose(E + 0.5f * up, XX, 0.0f);
        }
        SBAOut = std::make_shared<SideBumperAssembly>();
        SBAOut->PreDefineVariables(*T, 0.4f, BodyWidth, BodyDepth,
                                   static_cast<int>(SideBumperEntry::KickAhead), "SideBumperBodyMat",
                                   "SideBumperMat", 0.19f, false, TopBumperForce);
        SBAOut->Define();
        BuildCovers(P, XX, E + 0.9f * up + 0.1f * XX, E + 0.35f * up + 0.17f * XX, {0.01f, 0.7f, 0.15f});
        // This exit is set by hand relative to the ramp's end and is not taken from SBAOut.
        OutPDR = NewPose(E + 0.7f * up + 0.18f * XX, XX, 0.0f);
    } else {
        if (placed) {
            T = NewPose(E + 0.15f * XX + 0.3f * up, XX, 0.0f);
        }
        WMC = std::make_shared<WallMoveCatchV2>();
        WMC->DefineWMC(T, TrackWidth, 0.3f, std::nullopt, false, 0.3f, MWMatVar);
        BuildCovers(P, XX, E + 0.9f * up, E + 0.1f * up + 0.17f * XX, {0.01f, 0.3f, 0.15f});
        // The catcher's own exit pose is used, so DefineWMC has to run before this line.
        OutPDR = WMC->OutPDR;
    }
    BuildSpikes(P);
}

void SideBumpRamp::BuildSteepRamp(Vec3 XX, Vec3 YY) {
    const PosDirRot& start = *SBA->OutPDR;
    // The end lies 0.5 along XX and 0.5 along YY from the start. From a level start direction the
    // end direction has slope 2, about 0.447 forward and 0.894 up.
    auto E = NewPose(start.Position + SteepReach * XX + SteepReach * YY,
                     (start.Direction.normalized() + Vec3(0.0f, SteepEndSlope, 0.0f)).normalized(),
                     start.RotationAngle);
    RampPath->SetAllVariables(0.22f, TrackWidth, SBA->OutPDR, E, 0.04f, "PathFloorMat2", "Clear Plastic",
                              0.1f, true, true, false, false);
    RampPath->AnalyzeAndSetPathV2();
}

void SideBumpRamp::BuildCoveredRamp() {
    RampPath->SetAllVariables(0.2f, TrackWidth, SBA->OutPDR, OutPDRForRamp, 0.02f, "PathFloorMat2",
                              "Clear Plastic", TurningRadiusForRamp, true, true, false, true);
    RampPath->AnalyzeAndSetPathV2();
    // Copies the given pose into a new object, so later changes to this exit do not reach the
    // caller's pose.
    OutPDR = NewPose(OutPDRForRamp->Position, OutPDRForRamp->Direction, OutPDRForRamp->RotationAngle);
}

void SideBumpRamp::BuildCovers(const PosDir& P, Vec3 XX, Vec3 topAt, Vec3 lowerAt, Vec3 lowerScale) {
    LRC = std::make_shared<LeftRightCovers>();
    LRC->Define({{0, 0, 0}, {0, 1, 0}, {0.15f, 1, 0}, {0.15f, 0, 0}}, P, TrackWidth, CoverPlateThickness);
    TopCover = ShownCube("Cube", LidScale, XX, topAt, "Wood1");
    LowerCover = ShownCube("Cube", lowerScale, XX, lowerAt, "Wood1");
}

void SideBumpRamp::BuildSpikes(const PosDir& P) {
    Spikes = std::make_shared<SpikeCls>();
    // The height passed second is 0.1 below P and so 0.2 below the ramp's end.
    Spikes->DefineSpike(P, P.Position.y - 0.1f, 0.0f, TrackWidth, 0.5f, 3.0f,
                        static_cast<int>(SpikeBaseType::Plain), false, false, 0.08f, 0.04f, 0.1f, 0.1f, true,
                        1, 3.0f, false);
}

} // namespace tw

/*
 * Builds the units that join others: a walled path, straight or turned a quarter, and a pipe
 * between two given poses. The path grows from up to three pieces, the first stretch, an extension
 * after a corner and a stopper, each starting at the current OutPDR and then replacing it. The
 * order of these steps therefore decides where the next unit attaches.
 */
#include "ballcourse/pieces/ConnectingUnits.h"

#include "ballcourse/pieces/SpikeCls.h"
#include "ballcourse/pieces/UnitCommon.h"
#include "geometry/foundations/poses/AxisCls.h"

namespace tw {

using namespace units;

namespace {

constexpr float PipeCentreLift = 0.055f;

} // namespace

void PlainPathOPH::Define(const PosDirRotRef& SPDV, float BottomLevel, float SlopeV, float WidthV,
                          float LengthV, bool VertSWall, bool VertEWall, float SideWallHt,
                          float SideWallThickness, bool WithLowWalls, bool HasProtrusion,
                          const std::shared_ptr<ObstaclePlaceHolder>& /*FromOPH*/, std::int32_t OrientationV,
                          bool HasStopper, bool StopperHasSpike, const std::string& MaterialStr,
                          bool SlopedBottom, const std::string& PhysicMatV) {
    // A connected path ignores SPDV even when one is given, the reverse of BumperV2OPS, where the
    // explicit pose wins. Without a connection SPDV must not be null.
    const PosDirRotRef e = FromOPHRef ? ReservedEntryPose() : SPDV;
    PosDir q = AsPosDir(*e);
    if (IsUnset(BottomLevel)) {
        BottomLevel = SlopeV < 0.0f ? e->Position.y + SlopeV * LengthV - 0.02f : e->Position.y - 0.02f;
    }
    Orientation = OrientationV;
    const float T = SideWallThickness;
    const float W = WidthV;
    float firstLength = LengthV;
    bool rightWall = true;
    bool leftWall = true;
    const bool turned = Orientation == TurnPlus90 || Orientation == TurnMinus90;
    if (turned) {
        AxisCls frame;
        frame.Define(Unit(Flat(e->Direction)));
        const bool plus = Orientation == TurnPlus90;
        q.Direction = RotateV3AroundPointV3(e->Direction, Vec3::Zero(), Vec3::Up(), plus ? 90.0f : -90.0f);
        // Starts the crosswise piece half its length to one side, so that it is centred on the
        // incoming track. With W = 0.15 and T = 0.04 it begins 0.075 ahead and 0.115 aside, and
        // its length of 0.23 carries it equally far past the other side.
        q.Position = e->Position + frame.XX * (W / 2.0f) + (plus ? 1.0f : -1.0f) * (T + W / 2.0f) * frame.ZZ;
        firstLength = 2.0f * T + W;
        // The outer side of the corner stays open.
        rightWall = !plus;
        leftWall = plus;
    }
    PP = std::make_shared<PlainPath>();
    PP->DefinePP(q, BottomLevel, SlopeV, W, firstLength, VertSWall, VertEWall, SideWallHt, T, WithLowWalls,
                 HasProtrusion, rightWall, leftWall, MaterialStr, SlopedBottom, PhysicMatV);
    InPDR = PP->InPDR;
    OutPDR = PP->OutPDR;
    // Corner piece and extension together make up LengthV again, which keeps the bottom level
    // computed above valid. For a length of 0.3 the limit is 0.25 and the extension is 0.07 long;
    // at or under the limit the corner stands alone, avoiding a sliver of track.
    if (Orientation != Straight && LengthV > 2.0f * T + W + 0.02f) {
        ExtPP = std::make_shared<PlainPath>();
        ExtPP->DefinePP(AsPosDir(*PP->OutPDR), BottomLevel, SlopeV, W, LengthV - W - 2.0f * T, VertEWall,
                        VertEWall, SideWallHt, 0.04f, true, false, true, true, MaterialStr, false,
                        PhysicMatV);
        OutPDR = ExtPP->OutPDR;
    }
    if (HasStopper) {
        // Read after the extension so that the stopper sits at the true end. The plain one rises
        // 0.1 over its 0.2 length.
        const PosDir g = AsPosDir(*OutPDR);
        if (StopperHasSpike) {
            auto spike = std::make_shared<SpikeCls>();
            spike->DefineSpike(g, BottomLevel, 0.5f, W, 0.5f, 3.0f, static_cast<int>(SpikeBaseType::Grooved),
                               false, false, 0.08f, 0.04f, 0.1f, 0.1f, true, SpikeMovementScr::BallTriggered,
                               3.0f, true);
            StopperObs = spike;
        } else {
            auto path = std::make_shared<PlainPath>();
            path->DefinePP(g, BottomLevel, 0.5f, W, 0.2f, false, false, 0.08f, 0.04f, true, false, true, true,
                           "Beige", false, "default");
            StopperObs = path;
        }
        OutPDR = StopperObs->OutPDR;
    }
}

Vec3 PlainPathOPH::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                         float RotationInDeg) {
    return AxisCls::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

void PipeOPH::Define(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float PipeRadius,
                     float TurningRadiusV, bool HasEntryFFV, bool IsHorizontalIn, bool IsHorizontalOut) {
    PiP = std::make_shared<PipePath>();
    const Vec3 lift(0.0f, PipeCentreLift, 0.0f);
    // Horizontal ends are raised from track level to the pipe's centre line, 2.0 becoming 2.055,
    // while other ends stay as given. Both are new poses, so the neighbours' own are not moved.
    InPDR = NewPose(InPDRV->Position + (IsHorizontalIn ? lift : Vec3::Zero()), InPDRV->Direction);
    OutPDR = NewPose(OutPDRV->Position + (IsHorizontalOut ? lift : Vec3::Zero()), OutPDRV->Direction);
    PiP->PreDefine(InPDR, OutPDR, PipeRadius, TurningRadiusV, HasEntryFFV);
    PiP->Define();
}

} // namespace tw

#include "ballcourse/pieces/JoinBox.h"

#include "ballcourse/pieces/ConnectingUnits.h"
#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/StandardShapes.h"
#include "ballcourse/pieces/TypedPlaceHolders.h"
#include "geometry/foundations/poses/AxisCls.h"

#include <memory>

namespace tw {

namespace {

constexpr float RouteSlope = -0.3f;
constexpr float JumpForce = 2000.0f;
constexpr float GlassBeyond = 0.17f;
constexpr Vec3 GlassScale{0.3f, 1.0f, 0.02f};
constexpr float BoxAhead = 0.075f;
constexpr float BoxShift = 0.15f;
constexpr float BoxBelow = 0.2f;
// Six box steps of 0.15 as a single-precision product, one float step above 0.9: the rail floors
// to six steps, where 0.9 itself would floor to five.
constexpr float BoxLength = 0.90000004f;
constexpr float BoxStartLimit = -0.15f;
constexpr float SecondRouteBack = 0.55f;
constexpr float SecondRouteRise = 0.06f;

PosDirRotRef NewPose(Vec3 position, Vec3 direction) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    return pose;
}

Vec3 Level(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z);
}

// The short path of both routes: 0.3 long at slope -0.3 with low walls, from its reserved exit or
// the given pose.
void DefineShortPath(PlainPathOPH& path, const PosDirRotRef& start) {
    path.Define(start, UnsetFloat, RouteSlope, 0.15f, 0.3f, false, false, 0.08f, 0.04f, true, false, nullptr,
                PlainPathOPH::Straight, false, false, "Beige", false, "default");
}

} // namespace

void JoinBox::Define(const PosDirRot& InPDRV, std::int32_t ConnInt) {
    InPDR = MakePosDirRot();
    InPDR->Position = InPDRV.Position;
    InPDR->Direction = InPDRV.Direction;
    InPDR->RotationAngle = InPDRV.RotationAngle;

    auto jump = std::make_shared<BumpersWithStopOPS>();
    jump->DefineBWS(NewPose(InPDR->Position, InPDR->Direction), RouteSlope, UnsetFloat, false, nullptr,
                    JumpForce, 1.0f, 1.0f, 0.08f, 0.0f, false, "PathFloorMat3");
    const PosDirRot& stop = *jump->OutPDR;

    AxisCls a;
    a.Define(Level(InPDR->Direction));
    // The glass stands across the track beyond the stopper, from the exit's height to 1 above it.
    ShownCube("Cube", GlassScale, a.ZZ, stop.Position + GlassBeyond * a.XX + Vec3(0.0f, 0.5f, 0.0f),
              "Clear Plastic");

    auto exitPath = std::make_shared<PlainPathOPH>();
    AxisCls b;
    b.Define(Level(stop.Direction));
    auto box = std::make_shared<HorizontalBoxNoWall>();
    const PosDirRotRef boxStart = NewPose(stop.Position + BoxAhead * b.XX +
                                              BoxShift * static_cast<float>(ConnInt) * b.ZZ - BoxBelow * b.YY,
                                          -b.ZZ);
    box->PreAssignVariables(HorizontalBoxNoWall::Straight, BoxLength, false, nullptr, boxStart,
                            BoxStartLimit);
    box->ConnectOPHToExitPref(exitPath, HorizontalBoxNoWall::End, 1);
    box->Define();
    DefineShortPath(*exitPath, nullptr);
    OutPDR = exitPath->OutPDR;

    // The second route starts 0.55 back along the box and 0.06 higher; the box is built already,
    // so only readers of its entry pose see the move.
    PosDirRot& boxEntry = *box->InPDR;
    boxEntry.Position = boxEntry.Position - SecondRouteBack * Level(boxEntry.Direction).normalized() +
                        Vec3(0.0f, SecondRouteRise, 0.0f);
    auto secondPath = std::make_shared<PlainPathOPH>();
    DefineShortPath(*secondPath, box->InPDR);
    auto bumper = std::make_shared<BumperV2OPS>();
    bumper->Define(secondPath, 0.0f, "Beige", nullptr);
    InPDR2 = secondPath->InPDR;
}

} // namespace tw

#include "content/ballcourse/ShellBench.h"

#include "ballcourse/pieces/Flapper.h"
#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "ballcourse/shell/CoursePhysics.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/World.h"

#include <memory>

namespace tw {

namespace {

constexpr Vec3 Heading{0.0f, 0.0f, 1.0f};
constexpr Vec3 TrackStart{0.0f, 1.0f, 0.0f};
constexpr float NarrowWidth = 0.15f;
constexpr float WideWidth = 0.25f;
constexpr float WallHeight = 0.05f;
constexpr float WallThickness = 0.02f;
// The gap after the jump and how far the landing lies below the jump's end.
constexpr float GapLength = 0.15f;
constexpr float LandingDrop = 0.15f;
constexpr float PadForce = 2000.0f;
// The flapper gate: its hinge stands at the left wall, its paddle lies across the track.
constexpr float FlapperAlong = 0.35f;
constexpr float FirstSlope = -0.1f;
constexpr float CheckPointAlong = 0.12f;
// The camera's offset over the gate: nearer and lower than the follow offset.
constexpr Vec3 GateView{0.4f, -0.5f, 1.2f};
constexpr float GateSlope = -0.08f;
constexpr float FlapperMotorForce = 1000.0f;
constexpr float FlapperSpeed = 2000.0f;
constexpr float FlapperSwing = 75.0f;

Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z).normalized();
}

std::shared_ptr<PlainPath> Path(Vec3 at, float slope, float width, float length) {
    auto path = std::make_shared<PlainPath>();
    path->DefinePP(PosDir(at, Heading), at.y - 0.12f, slope, width, length, true, true, WallHeight,
                   WallThickness, true, false, true, true, "PathFloorMat2", false, "default");
    return path;
}

} // namespace

void BuildShellBench(World& world) {
    const Vec3 start =
        TrackStart + Vec3(0.0f, CoursePhysics::BallRadius + 0.002f, 0.1f) + Vec3(0.0f, -0.01f, 0.0f);
    CourseShell shell = BuildCourseShell(world, {.start = start,
                                                 .levelName = "ShellBenchFinished",
                                                 .nextScene = "ShellBench",
                                                 .isLastLevel = false,
                                                 .gameCredits = 2});

    // Down a plain path onto the bumper jump, whose pad sits at the end, before the gap.
    auto run = Path(TrackStart, FirstSlope, NarrowWidth, 1.0f);
    auto jump = std::make_shared<SlopedJump>();
    jump->DefineSJ(PosDir(run->OutPDR->Position, Heading), run->OutPDR->Position.y - 0.12f, -0.1f,
                   NarrowWidth, 0.3f, true, true, WallHeight, WallThickness, 0.3f, 0.1f, true, PadForce,
                   false, "PathFloorMat2");

    // The landing, wider, beyond the gap and a little lower, running gently down to the gate.
    const Vec3 landing = jump->OutPDR->Position + Heading * GapLength - Vec3(0.0f, LandingDrop, 0.0f);
    auto gateRun = Path(landing, GateSlope, WideWidth, 0.8f);
    // A checkpoint on the landing's slope, and a closer view of the gate.
    shell.AddCheckPoint(landing + Heading * CheckPointAlong +
                        Vec3(0.0f, GateSlope * CheckPointAlong + CoursePhysics::BallRadius, 0.0f));
    shell.AddCameraZone(landing + Heading * 0.4f + Vec3(0.0f, 0.15f, 0.0f), {WideWidth + 0.2f, 0.4f, 0.8f},
                        GateView);
    const Vec3 left = Vec3::Cross(Heading, Vec3::Up()).normalized();
    auto hinge = MakePosDirRot();
    hinge->Position = landing + Heading * FlapperAlong + Vec3(0.0f, GateSlope * FlapperAlong, 0.0f) +
                      left * (0.5f * WideWidth - 0.02f);
    hinge->Direction = Vec3::Up();
    // Roll 0 points the paddle along +x, across the track to the right of travel: it rests there
    // at its upper limit and swings forward, along the track, while pressed.
    hinge->RotationAngle = 0.0f;
    Flapper gate;
    gate.CrFlapperGO(hinge, "Materials/BumperMat", FlapperMotorForce, FlapperSpeed, -FlapperSwing, 0.0f);

    // Beyond the gate, on to the finish.
    auto last = Path(gateRun->OutPDR->Position, -0.05f, WideWidth, 0.8f);
    shell.AddFinish(last->OutPDR->Position - Flat(Heading) * 0.15f, Heading);
}

} // namespace tw

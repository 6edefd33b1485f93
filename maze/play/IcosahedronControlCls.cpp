// The stasis field's show: release, grow, panels out and spinning, their return one by one in
// step with their spin, and the shatter.

#include "maze/play/IcosahedronControlCls.h"

#include "engine/core/World.h"
#include "maze/play/PanelMovement.h"
#include "maze/play/RandomRotMovementIco.h"

namespace tw {

namespace {

// The spin kick at each release, degrees per second.
constexpr float SpinKick = 2100.0f;
// The shell grows by this much of its full size per second.
constexpr float GrowRate = 20.0f;
// Hidden, the root waits at this scale for the next release.
constexpr float HiddenScale = 0.05f;
// Below this scale the shell counts as gone.
constexpr float GoneScale = 0.1f;
// How far the hexagons jump out, and how long they spin before returning (game seconds).
constexpr float PanelJump = 1.0f;
constexpr float SpinSeconds = 2.0f;
// The least time between two returns, game seconds.
constexpr float ReturnSpacing = 0.01f;
// A hexagon within this many degrees of a multiple of 120 lines up with its slot.
constexpr float AlignDegrees = 1.0f;
// The shatter: its longest time, the root's turn rate (degrees per second) and shrink rate.
constexpr float ShatterSeconds = 3.0f;
constexpr float ShatterTurnRate = 1000.0f;
constexpr float ShatterShrinkRate = 2.0f;
// The hum: volume per unit of scale, pitch per unit of spin ratio and its rise in the shatter.
constexpr float HumVolumePerScale = 0.25f;
constexpr float HumPitchPerSpin = 0.5f;
constexpr float ShatterPitchRise = 5.0f;

// Whether a hexagon's spin passed a position that matches its slot during this step. A hexagon
// repeats itself every 120 degrees.
bool LinesUp(float before, float after) {
    return after < AlignDegrees || 360.0f - after < AlignDegrees || before > after ||
           (after - 120.0f) * (before - 120.0f) < 0.0f || (after - 240.0f) * (before - 240.0f) < 0.0f;
}

} // namespace

void IcosahedronControlCls::ActivateIcos() {
    if (Mode == Off) {
        Mode = Grow;
    }
}

void IcosahedronControlCls::SetHumVolume() {
    if (AS) {
        AS->SetVolume(MainGO->localScale().x * HumVolumePerScale);
    }
}

void IcosahedronControlCls::StepAllMovers() {
    for (const Ref<PanelMovement>& mover : PMo) {
        mover->UpdateCall();
    }
}

void IcosahedronControlCls::UpdateCall() {
    const Time& clock = World::Current().time();
    const float now = clock.time;
    const float dt = clock.deltaTime;
    if (AS && MainRotRef) {
        AS->SetPitch(MainRotRef->RealRotation / MainRotRef->ConstantRotation * HumPitchPerSpin);
    }
    // The mode may change within the step; the next step compares with the mode it began in.
    const int began = Mode;
    switch (Mode) {
    case Off:
        if (MainGO->activeSelf()) {
            if (MainGO->localScale().x > GoneScale) {
                MainGO->SetLocalScale(Vec3::One() * HiddenScale);
            }
            if (AS) {
                AS->SetVolume(0.0f);
            }
            MainGO->SetActive(false);
        }
        FromMode = Off;
        return;
    case Grow:
        StepGrow(dt, now);
        break;
    case PanelsOut:
        StepPanelsOut(now);
        break;
    case ReturnOneByOne:
        StepReturnOneByOne(now);
        break;
    case WaitForLast:
        // Only the last hexagon's return counts, even while earlier ones still move.
        if (PMo[HexagonCount - 1]->Mode == PanelMovement::AtRest) {
            Mode = Shatter;
        }
        StepAllMovers();
        break;
    case Shatter:
        StepShatter(dt, now);
        break;
    default:
        break;
    }
    FromMode = began;
}

void IcosahedronControlCls::StepGrow(float dt, float now) {
    if (FromMode == Off) {
        ScaleSpeed = 0.5f;
        MainRotRef->RealRotation = SpinKick;
        PanelsArePoped = false;
        ActivationTime = now;
        TriIsPopedIn = {};
        for (const Ref<PanelMovement>& mover : PMo) {
            mover->Reset();
            mover->Mode = PanelMovement::Spinning;
        }
    }
    const Vec3 scale = MainGO->localScale();
    if (scale.x < 1.0f) {
        MainGO->SetLocalScale(scale + Vec3::One() * (GrowRate * dt));
    } else {
        MainGO->SetLocalScale(Vec3::One());
        Mode = PanelsOut;
    }
    SetHumVolume();
}

void IcosahedronControlCls::StepPanelsOut(float now) {
    if (!PanelsArePoped) {
        PanelsArePoped = true;
        for (const Ref<PanelMovement>& mover : PMo) {
            mover->MovePanelAlongAxis(PanelJump);
        }
    } else {
        StepAllMovers();
    }
    if (now > ActivationTime + SpinSeconds) {
        Mode = ReturnOneByOne;
        PanelToPOpIn = 0;
        // The first hexagon need not wait.
        PopInTime = now - SpinSeconds;
    }
}

void IcosahedronControlCls::StepReturnOneByOne(float now) {
    for (int i = 0; i < HexagonCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        PanelMovement& mover = *PMo[slot];
        if (TriIsPopedIn[slot] || i != PanelToPOpIn) {
            mover.UpdateCall(); // returning, or still spinning
            continue;
        }
        PrevRotV = mover.RotMonitor;
        mover.UpdateCall();
        UpdatedRotV = mover.RotMonitor;
        if (now > PopInTime + ReturnSpacing) {
            GoPopInV = false;
            if (LinesUp(PrevRotV, UpdatedRotV)) {
                GoPopInV = true;
                mover.StartPopInAnimation();
                TriIsPopedIn[slot] = true;
                PopInTime = now;
                ++PanelToPOpIn;
                if (PanelToPOpIn == HexagonCount) {
                    Mode = WaitForLast;
                }
            }
        }
    }
}

void IcosahedronControlCls::StepShatter(float dt, float now) {
    if (FromMode == WaitForLast) {
        if (ASPop) {
            ASPop->Play();
        }
        TurnOffTimer = now;
        for (const Ref<PanelMovement>& mover : PMo) {
            mover->StartShatter();
        }
    }
    if (now > TurnOffTimer + ShatterSeconds) {
        Mode = Off;
    }
    StepAllMovers();
    MainGO->Rotate(TriangleCenterDirs[6], ShatterTurnRate * dt, Space::Self);
    const Vec3 scale = MainGO->localScale();
    MainGO->SetLocalScale(scale - scale * (ShatterShrinkRate * dt));
    SetHumVolume();
    if (AS) {
        AS->SetPitch(AS->pitch() + ShatterPitchRise);
    }
    if (MainGO->localScale().x < GoneScale) {
        Mode = Off;
        if (AS) {
            AS->SetVolume(0.0f);
        }
    }
}

} // namespace tw

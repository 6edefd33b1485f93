/*
 * Runs an enemy's knock-out as a timer on game time, with the blinking tied to it: the material
 * controller polls Status each frame and either advances the blink or resets it.
 */
#include "maze/play/EnemyMonoControlCls.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "maze/play/BlinkPhases.h"

namespace tw {

namespace {
float Now() {
    return World::Current().time().time;
}
} // namespace

void EnemyMonoControlCls::InitiateDED() {
    Status = 1;
    DedTIme = Now();
    object().SetLayer(OutOfPlayLayer);
    if (EPScr) {
        EPScr->Activate(object().position(), 0.0f);
    }
}

void EnemyMonoControlCls::Reset() {
    DedTIme = Now();
}

void EnemyMonoControlCls::Update() {
    // The comparison is strict: a knock-out at 10.0 s ends on the first frame later than 17.0 s.
    if (Status == 1 && Now() > DedTIme + KnockOutSeconds) {
        Status = 0;
        object().SetLayer(DetectorLayer);
    }
}

void EnemyMatControlCls::Initialize() {
    Mode = 0;
    IsTransparent = false;
    InitialTransparentTime = FirstExtraSeconds;
    TempTansparentTime = FirstPhaseSeconds;
    LastLoopCOnsumed = false;
}

void EnemyMatControlCls::Update() {
    if (SMo && SMo->Status == 1) {
        BlinkPhases::Advance(*this, Now());
    } else {
        BlinkPhases::Reset(*this, FirstExtraSeconds);
    }
}

} // namespace tw

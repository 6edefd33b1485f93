/*
 * Runs the blink from the frame loop: while SMo reports status 1, each update passes the current
 * game time to BlinkPhases::Advance, and in any other status it calls BlinkPhases::Reset instead.
 * Until SMo is set, updates do nothing.
 */
#include "maze/play/MaterialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/BlinkPhases.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/GameStatusMonitor.h"

namespace tw {

void MaterialController::Start() {
    Mode = 0;
    IsTransparent = false;
    InitialTransparentTime = 3.0f;
    TempTansparentTime = 0.3f;
    LastLoopCOnsumed = false;
}

void MaterialController::Update() {
    if (SMo == nullptr) {
        return;
    }
    if (SMo->Status == 1) {
        if (GSMo != nullptr && GSMo->Status == 2) {
            // After a game over exactly one more switch happens, then the ghost keeps its look.
            if (LastLoopCOnsumed) {
                return;
            }
            // Set before the Advance call below, so the first update that sees status 2 still gets
            // through.
            LastLoopCOnsumed = true;
        }
        BlinkPhases::Advance(*this, World::Current().time().time);
    } else {
        BlinkPhases::Reset(*this, LaterExtraSeconds);
    }
}

} // namespace tw

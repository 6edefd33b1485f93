/*
 * Times the spell after a hit: while Status is Down, the frame call compares game time with
 * TimeOfDED and, when LengthOfDEDTime has passed, resets Status before handing over to the
 * controller.
 */
#include "maze/play/GameStatusMonitor.h"

#include "engine/core/World.h"
#include "maze/play/GameWorld.h"

namespace tw {

GameStatusMonitor::GameStatusMonitor() : LengthOfDEDTime(4.0f) {}

void GameStatusMonitor::UpdateCall() {
    if (Status == Down && World::Current().time().time > TimeOfDED + LengthOfDEDTime) {
        SetToDefaultGameRun();
    }
}

void GameStatusMonitor::SetToDefaultGameRun() {
    Status = Playing;
    if (GW != nullptr) {
        GW->SetToDefaultGameRun();
    }
}

void GameStatusMonitor::SetToDed() {
    Status = Down;
    TimeOfDED = World::Current().time().time;
}

void GameStatusMonitor::SetToGameOver() {
    Status = GameOver;
}

} // namespace tw

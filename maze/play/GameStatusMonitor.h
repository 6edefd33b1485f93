#pragma once

// The maze game's play status and spare lives, one plain object owned by the scene controller and
// read by the ghost's blink controllers: Status 0 playing, 1 down after a hit, 2 game over.
// A hit leaves the player down for LengthOfDEDTime game seconds; UpdateCall, run every frame,
// then returns play to normal through the controller.

namespace tw {

class GameWorld;

class GameStatusMonitor {
public:
    enum PlayStatus : int { Playing = 0, Down = 1, GameOver = 2 };

    GameStatusMonitor();

    // Every frame: back to normal play once a hit is LengthOfDEDTime old.
    void UpdateCall();
    // Status 0, then the controller's own return to normal play.
    void SetToDefaultGameRun();
    // No caller: the controller makes these assignments itself.
    void SetToDed();
    void SetToGameOver();

    int Status = Playing;
    float TimeOfDED = 0.0f;
    float LengthOfDEDTime = 0.0f;
    GameWorld* GW = nullptr; // the owner, not owned
    int NoOfLifeAvailable = 0;
};

} // namespace tw

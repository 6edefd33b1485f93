#pragma once

// The ball course's lives counter: the count (0 to 9), its row of life icons on the interface
// canvas, and its copy in the settings store under "GameCredits", which equals the count after
// every change. Owned by the scene controller; the icons belong to the scene.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <array>

namespace tw {

class Canvas;
class GameWorldScr;

class LivesControllerCls {
public:
    static constexpr int MaxLives = 9;
    static constexpr int IconCount = 10; // the tenth icon is never shown
    static constexpr const char* CreditsKey = "GameCredits";

    // Ten inactive clones of LifePF under the canvas, icon i at anchored position
    // (20 + 20 i, -20); no lives yet; DEDTime is the current game time.
    LivesControllerCls(const SceneObject& LifePF, Canvas& CanvRef, GameWorldScr& GWScrV);

    // One more life, shown and stored; nothing at MaxLives.
    void AddLife();
    // One life less, hidden and stored. With no life left it ends the run instead (the controller
    // goes to its out-of-lives state and the countdown runs from now). Nothing once the level is
    // finished.
    void RemoveLife();

    int Lives = 0;
    std::array<Ref<SceneObject>, IconCount> LifeGO;
    GameWorldScr* GWScr;  // the owning controller, which outlives this
    float DEDTime = 0.0f; // game time at which the last run ended

private:
    void StoreLives();
};

} // namespace tw

#pragma once

// Small components behind interface buttons: one that loads a scene by name, and the continue
// button's own component, which does nothing (the button calls the scene controller).

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace tw {

class LoadSceneScrForButton final : public ComponentOf<LoadSceneScrForButton> {
public:
    // Loads the scene named NextScene.
    void ChangScene();

    std::string NextScene; // set by the scene
};

class ContinueScr final : public ComponentOf<ContinueScr> {
public:
    // Does nothing.
    void CallCOntinue() {}

    Ref<GameWorldScr> GWScr; // not read
};

} // namespace tw

#pragma once

// The finish line: a trigger that, when the ball (layer 8) enters it, stores this level's key
// with the value 1 (which unlocks the next level button) and tells the scene controller.

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace tw {

class FinishScr final : public ComponentOf<FinishScr> {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> GWGO; // holder of the scene controller, set by the scene
    Ref<GameWorldScr> GW;  // found at start
    std::string LevelName; // the settings key of this level, set by the scene
};

} // namespace tw

#pragma once

// A trigger that records what is inside it: the last object that entered, until any object
// leaves. It tests no layer; the physics layers decide what can reach it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tw {

class MainBallDetectorScript final : public ComponentOf<MainBallDetectorScript> {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool BallIsCurrentlyDetected = false;
    Ref<SceneObject> ContactGO;
};

} // namespace tw

#pragma once

// The build sequencer of a CAD-piece track scene. It sits on the parent object of the builders;
// its children, in order, are the template builder (child 0) and the section builders. At start it
// freezes game time, deactivates every child and activates child 0; each builder calls
// ActivateNextChild once when done, which retires it (child 0 stays active, since later builders
// find it among active components) and activates the next. After the last one it releases game
// time at scale 0.75 with a physics step of 0.003 s, hides the loading text and destroys its own
// object with all builders; what the builders made are root objects and stay.

#include "ballcourse/shell/CoursePhysics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace tw {

class CreateControl final : public ComponentOf<CreateControl> {
public:
    static constexpr float ReleasedTimeScale = CoursePhysics::TimeScale;
    static constexpr float ReleasedPhysicsStep = CoursePhysics::Step;

    // Index of the child whose turn it is: -1 before the first, the child count once all have run.
    std::int32_t CurrChildActive = -1;
    // Set in the scene; only its object is hidden at the end.
    Ref<Text> LoadingText;

    void Start() override;
    void ActivateNextChild();
};

} // namespace tw

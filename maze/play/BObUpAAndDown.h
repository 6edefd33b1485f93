#pragma once

// A bobbing object: it moves up and down between about 0 and 0.5 units of world height, turning
// smoothly at each limit (steps per 1/60 s, scaled by the frame time). Nothing in the game places
// it; it runs where a scene does.

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace tw {

class BObUpAAndDown final : public ComponentOf<BObUpAAndDown> {
public:
    // Largest vertical displacement per 1/60 s.
    static constexpr float MaxStep = 0.05f;

    void Start() override;
    void Update() override;

    float TopLimit = 0.5f;
    float BottomLimit = 0.0f;
    // Displacement per 1/60 s.
    Vec3 MovV3{0.0f, 0.01f, 0.0f};
    // Change of the vertical displacement per 1/60 s.
    float Incr = 0.01f;
};

} // namespace tw

/*
 * Bobs an object by steering its speed, not its position: passing a limit turns Incr back towards
 * the band, so the object overshoots, slows and returns.
 */
#include "maze/play/BObUpAAndDown.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace tw {

void BObUpAAndDown::Start() {
    TopLimit = 0.5f;
    BottomLimit = 0.0f;
    Incr = 0.01f;
    MovV3 = {0.0f, 0.01f, 0.0f};
}

void BObUpAAndDown::Update() {
    SceneObject& obj = object();
    const float y = obj.position().y;
    if (y > TopLimit) {
        Incr = -0.001f;
        if (y > TopLimit + 1.5f) {
            MovV3.y = 0.0f;
        }
    } else if (y < BottomLimit) {
        Incr = 0.001f;
        if (y < BottomLimit - 0.1f) {
            MovV3.y = 0.003f;
        }
    }
    // Steps are per 1/60 s.
    const float frames = obj.world().time().deltaTime * 60.0f;
    // Between the limits the last Incr keeps acting, so the clamp bounds the speed.
    MovV3.y = std::clamp(MovV3.y + Incr * frames, -MaxStep, MaxStep);
    obj.Translate(MovV3 * frames, Space::World);
}

} // namespace tw

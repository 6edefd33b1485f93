#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace tw {

Ref<Camera> Camera::Main(const World& world) {
    Ref<Camera> best;
    for (const auto& camera : world.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && (!best || camera->depth() < best->depth())) {
            best = camera;
        }
    }
    return best;
}

} // namespace tw

#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/FrameView.h"

#include <algorithm>
#include <cmath>

namespace tw {

float Camera::VerticalFieldOfView(float aspect) const {
    const float fov = std::clamp(fieldOfView_, 1.0f, 170.0f);
    if (aspect >= 1.0f || !(aspect > 0.0f)) {
        return fov;
    }
    // Portrait: the set angle spans the width, so that a portrait window sees as much across as a
    // landscape one sees up and down.
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(fov) * 0.5f) / aspect));
}

Vec3 Camera::WorldToViewport(Vec3 point, float aspect) const {
    const render::EyeView eye = render::EyeFor(object().position(), object().rotation(), *this, aspect);
    const glm::vec4 clip = eye.viewProjection * glm::vec4(point.x, point.y, point.z, 1.0f);
    // The projection's w is the distance ahead along the view.
    if (clip.w <= 0.0f) {
        return {0.0f, 0.0f, clip.w};
    }
    return {clip.x / clip.w, clip.y / clip.w, clip.w};
}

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

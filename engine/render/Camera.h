#pragma once

// The eye the world is drawn from: the object's position and rotation (looking along its +z, +y up),
// a field of view in degrees across the window's shorter side (up and down in landscape), and clip
// distances in world units. The renderer uses the
// enabled camera of the lowest `depth` on an active object.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tw {

class World;

class Camera final : public ComponentOf<Camera> {
public:
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float f) { far_ = f; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // How far from the eye shadows are drawn; sharper when shorter.
    float shadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float d) { shadowDistance_ = d; }
    // Distance at which the haze hides half of a surface's own colour.
    float hazeHalfDistance() const { return hazeHalfDistance_; }
    void SetHazeHalfDistance(float d) { hazeHalfDistance_ = d; }

    // The camera that draws the given world, or none.
    static Ref<Camera> Main(const World& world);

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.02f;
    float far_ = 400.0f;
    float depth_ = 0.0f;
    float shadowDistance_ = 12.0f;
    float hazeHalfDistance_ = 60.0f;
};

} // namespace tw

#pragma once

// The eye the world is drawn from: the object's position and rotation (looking along its +z, +y up),
// a field of view in degrees across the window's shorter side (up and down in landscape), and clip
// distances in world units. The renderer uses the enabled camera of the lowest `depth` on an active
// object, and draws through the same projection that WorldToViewport applies.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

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
    // Distance at which the haze reaches half of its most (it never hides a surface wholly before the
    // last quarter of the far clip distance).
    float hazeHalfDistance() const { return hazeHalfDistance_; }
    void SetHazeHalfDistance(float d) { hazeHalfDistance_ = d; }

    // The field of view in degrees up and down a picture of that aspect (width / height): the set
    // one, clamped to 1..170, in landscape; in portrait wider, so that it spans the picture's width.
    float VerticalFieldOfView(float aspect) const;
    // Where a world point appears in this camera's picture of that aspect: x from -1 (left edge) to
    // 1 (right edge), y from -1 (bottom) to 1 (top), and z its distance ahead of the eye along the
    // view, in world units (at or below zero behind the eye, where x and y mean nothing).
    Vec3 WorldToViewport(Vec3 point, float aspect) const;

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

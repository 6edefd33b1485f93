#pragma once

// The eye and the sun of one frame, as the renderer's draw passes use them. Internal to the
// renderer: GLM appears only in the renderer's own files.

#include "engine/core/Mat4.h"
#include "engine/core/Vec3.h"

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <array>

namespace tw {
class Camera;
}

namespace tw::render {

// Six planes (a, b, c, d) with a·x + b·y + c·z + d >= 0 inside, in world space.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    static Frustum FromViewProjection(const glm::mat4& vp);
    bool Intersects(Vec3 min, Vec3 max) const;
};

glm::mat4 ToGlm(const Mat4& m);

// OpenGL looks along -z in a right-handed space; the game looks along +z in a left-handed one. The
// eye's view matrix mirrors z, which makes the picture right and turns front faces clockwise.
glm::mat4 ViewFromPose(Vec3 position, Quat rotation);

// What a camera at a pose sees in a picture of that aspect (width / height): the one projection
// that both the renderer and Camera::WorldToViewport use.
struct EyeView {
    glm::mat4 viewProjection{1.0f};
    float fovDegrees = 60.0f; // up and down the picture
    float nearPlane = 0.02f;
    float farPlane = 400.0f;
};
EyeView EyeFor(Vec3 position, Quat rotation, const Camera& camera, float aspect);

struct FrameView {
    Vec3 eye;
    glm::mat4 viewProjection{1.0f};
    Frustum frustum;
    float nearPlane = 0.02f;
    float farPlane = 400.0f;
    float hazeHalfDistance = 60.0f;
    Vec3 sunDirection; // the way the light travels, unit length
    bool shadows = false;
    glm::mat4 lightViewProjection{1.0f};
    Frustum lightFrustum;
    float shadowTexelWorld = 0.01f; // the size of one shadow-map texel in world units
};

struct ShadowFit {
    glm::mat4 lightViewProjection{1.0f};
    float texelWorld = 0.01f;
};

// Fits the sun's shadow box around the part of the eye's view frustum out to shadowDistance. The box
// moves in coarse steps (whole texels, so shadows do not shimmer), which lets the renderer keep the
// still casters' map while the eye moves within a step.
ShadowFit FitShadow(Vec3 eye, Quat eyeRotation, float fovDegrees, float aspect, float nearPlane,
                    float shadowDistance, Vec3 sunDirection, int mapSize);

} // namespace tw::render

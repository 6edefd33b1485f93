#include "engine/render/FrameView.h"

#include "engine/core/Quat.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tw::render {

Frustum Frustum::FromViewProjection(const glm::mat4& vp) {
    auto row = [&](int i) {
        return glm::vec4(vp[0][i], vp[1][i], vp[2][i], vp[3][i]);
    };
    Frustum f;
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    return f;
}

bool Frustum::Intersects(Vec3 min, Vec3 max) const {
    for (const glm::vec4& p : planes) {
        const float x = p.x >= 0.0f ? max.x : min.x;
        const float y = p.y >= 0.0f ? max.y : min.y;
        const float z = p.z >= 0.0f ? max.z : min.z;
        if (p.x * x + p.y * y + p.z * z + p.w < 0.0f) {
            return false;
        }
    }
    return true;
}

glm::mat4 ToGlm(const Mat4& m) {
    glm::mat4 g;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            g[c][r] = m.m[c][r];
        }
    }
    return g;
}

namespace {
// The view of an orthonormal frame (right, up, forward) at a position, mirrored into GL's space.
glm::mat4 ViewFromFrame(Vec3 position, Vec3 right, Vec3 up, Vec3 forward) {
    glm::mat4 v(1.0f);
    const Vec3 rows[3] = {right, up, -forward};
    for (int r = 0; r < 3; ++r) {
        v[0][r] = rows[r].x;
        v[1][r] = rows[r].y;
        v[2][r] = rows[r].z;
        v[3][r] = -Vec3::Dot(rows[r], position);
    }
    return v;
}
} // namespace

glm::mat4 ViewFromPose(Vec3 position, Quat rotation) {
    return ViewFromFrame(position, rotation * Vec3::Right(), rotation * Vec3::Up(),
                         rotation * Vec3::Forward());
}

EyeView EyeFor(Vec3 position, Quat rotation, const Camera& camera, float aspect) {
    EyeView eye;
    eye.nearPlane = std::max(camera.nearClipPlane(), 1e-4f);
    eye.farPlane = std::max(camera.farClipPlane(), eye.nearPlane * 2.0f);
    eye.fovDegrees = camera.VerticalFieldOfView(aspect);
    const glm::mat4 projection =
        glm::perspective(glm::radians(eye.fovDegrees), aspect, eye.nearPlane, eye.farPlane);
    eye.viewProjection = projection * ViewFromPose(position, rotation);
    return eye;
}

ShadowFit FitShadow(Vec3 eye, Quat eyeRotation, float fovDegrees, float aspect, float nearPlane,
                    float shadowDistance, Vec3 sunDirection, int mapSize) {
    // The bounding sphere of the view frustum's slice: its radius does not change as the eye
    // turns, so the texel size stays fixed.
    const float t = std::tan(glm::radians(fovDegrees) * 0.5f);
    const float far = std::max(shadowDistance, nearPlane * 2.0f);
    const float farHalfDiagonal = far * t * std::sqrt(1.0f + aspect * aspect);
    // Centre on the forward axis at distance c, radius to the far corners and the near point.
    const float c = std::min(far, (far * far + farHalfDiagonal * farHalfDiagonal) / (2.0f * far));
    const float radius = std::sqrt((far - c) * (far - c) + farHalfDiagonal * farHalfDiagonal);
    const Vec3 center = eye + (eyeRotation * Vec3::Forward()) * c;

    const Vec3 f = Vec3::Normalize(sunDirection);
    const Vec3 hint = std::fabs(f.y) < 0.99f ? Vec3::Up() : Vec3::Right();
    const Vec3 r = Vec3::Normalize(Vec3::Cross(hint, f));
    const Vec3 u = Vec3::Cross(f, r);
    // The box moves in steps of a quarter of its radius, and is that much larger than the slice's
    // sphere, so that the slice stays inside it between steps. Between steps the box, and with it
    // the kept map of the still casters, does not change.
    const float step = radius * 0.25f;
    const float half = radius + step * 1.5f;
    const float texel = 2.0f * half / static_cast<float>(mapSize);
    const float sx = std::round(Vec3::Dot(center, r) / step) * step;
    const float sy = std::round(Vec3::Dot(center, u) / step) * step;
    const float sz = std::round(Vec3::Dot(center, f) / step) * step;
    const Vec3 snapped = r * sx + u * sy + f * sz;
    // Casters up to 60 units towards the sun still throw their shadow into the box.
    constexpr float CasterReach = 60.0f;
    const glm::mat4 view = ViewFromFrame(snapped, r, u, f);
    const glm::mat4 projection = glm::ortho(-half, half, -half, half, -half - CasterReach, half);
    return {projection * view, texel};
}

} // namespace tw::render

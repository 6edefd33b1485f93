#pragma once

// Whether the player can see the ball of a ball-course scene: it must lie inside the camera's
// picture (at 16:9) and not behind an opaque mesh. Reads the world's "MainBall" and "Main Camera";
// the world is borrowed and must outlive the check.

#include "ballcourse/shell/CoursePhysics.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tw::test {

class BallSight {
public:
    static constexpr float BallRadius = CoursePhysics::BallRadius;
    // The share of the picture's half-extents within which the ball counts as in the picture.
    static constexpr float PictureMargin = 0.9f;

    explicit BallSight(const World& world) : world_(world) {}

    // The ball lies outside the picture, or opaque meshes hide it: the lines from the camera to
    // its centre and to its top both cross one. See-through meshes (pipes, glass) hide nothing.
    bool Hidden() const { return !InPicture() || BehindBuildings(); }

    bool InPicture() const {
        const SceneObject& eye = *world_.Find("Main Camera");
        const Vec3 to = Ball()->position() - eye.position();
        const float ahead = Vec3::Dot(to, eye.forward());
        if (ahead <= 0.0f) {
            return false;
        }
        const float halfHeight = std::tan(CourseFieldOfView * 0.5f * 3.14159265f / 180.0f) * PictureMargin;
        const float halfWidth = halfHeight * 16.0f / 9.0f;
        return std::abs(Vec3::Dot(to, eye.up())) <= ahead * halfHeight &&
               std::abs(Vec3::Dot(to, eye.right())) <= ahead * halfWidth;
    }

    bool BehindBuildings() const {
        const Vec3 centre = Ball()->position();
        return LineBlocked(centre) && LineBlocked(centre + Vec3(0.0f, BallRadius * 0.9f, 0.0f));
    }

    // Whether an opaque, drawn mesh other than the ball's crosses the line from the camera to
    // `target`, short of the target by the ball's radius.
    bool LineBlocked(Vec3 target) const {
        const Vec3 eye = world_.Find("Main Camera")->position();
        const Ref<SceneObject> ball = Ball();
        for (SceneObject* object : world_.AllObjects()) {
            if (!object->activeInHierarchy() || object == ball.get() || object->parent() == ball.get()) {
                continue;
            }
            const auto filter = object->GetComponent<MeshFilter>();
            const auto renderer = object->GetComponent<MeshRenderer>();
            if (!filter || !filter->mesh() || !renderer || !renderer->enabled() ||
                !renderer->sharedMaterial() || renderer->sharedMaterial()->transparent()) {
                continue;
            }
            const Mesh& mesh = *filter->mesh();
            const std::vector<Vec3>& v = mesh.vertices();
            const std::vector<std::uint32_t>& t = mesh.triangles();
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                if (SegmentCrosses(eye, target, object->TransformPoint(v[t[i]]),
                                   object->TransformPoint(v[t[i + 1]]),
                                   object->TransformPoint(v[t[i + 2]]))) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    Ref<SceneObject> Ball() const { return world_.Find("MainBall"); }

    // Moller and Trumbore's test of the segment p..q against the triangle a, b, c.
    static bool SegmentCrosses(Vec3 p, Vec3 q, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 d = q - p;
        const Vec3 e1 = b - a;
        const Vec3 e2 = c - a;
        const Vec3 h = Vec3::Cross(d, e2);
        const float det = Vec3::Dot(e1, h);
        if (std::abs(det) < 1e-12f) {
            return false;
        }
        const Vec3 s = p - a;
        const float u = Vec3::Dot(s, h) / det;
        if (u < 0.0f || u > 1.0f) {
            return false;
        }
        const Vec3 r = Vec3::Cross(s, e1);
        const float w = Vec3::Dot(d, r) / det;
        if (w < 0.0f || u + w > 1.0f) {
            return false;
        }
        const float along = Vec3::Dot(e2, r) / det;
        // Short of the target by the ball's radius: its own surface hides nothing.
        return along > 0.0f && along < 1.0f - BallRadius / std::max(d.magnitude(), BallRadius);
    }

    const World& world_;
};

} // namespace tw::test

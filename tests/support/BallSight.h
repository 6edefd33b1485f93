#pragma once

// Whether the player can see the ball of a ball-course scene in a window of the Screen's size: it
// must lie inside the picture of the camera the renderer draws from (through that camera's own
// projection, landscape or portrait), under no interface panel, and not behind an opaque mesh as
// the renderer draws it. Reads the world's "MainBall"; the world is borrowed and must outlive the
// check.

#include "ballcourse/shell/CoursePhysics.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tw::test {

// Why the player does not see the ball.
enum class Unseen {
    Seen,
    Out,    // past the picture's edge, or behind the eye
    Under,  // under an interface panel or button
    Behind, // an opaque mesh lies between the eye and the ball
};

inline const char* UnseenName(Unseen u) {
    switch (u) {
    case Unseen::Seen:
        return "seen";
    case Unseen::Out:
        return "out";
    case Unseen::Under:
        return "under";
    case Unseen::Behind:
        return "behind";
    }
    return "?";
}

class BallSight {
public:
    static constexpr float BallRadius = CoursePhysics::BallRadius;
    // The share of the picture's half-extents within which the ball counts as in the picture.
    static constexpr float PictureMargin = 0.9f;
    // Panels at least this opaque hide what lies under them.
    static constexpr float OpaquePanel = 0.5f;

    explicit BallSight(const World& world) : world_(world) {}

    bool Hidden() const { return Why() != Unseen::Seen; }

    Unseen Why() const {
        if (!InPicture()) {
            return Unseen::Out;
        }
        if (UnderPanel()) {
            return Unseen::Under;
        }
        return BehindBuildings() ? Unseen::Behind : Unseen::Seen;
    }

    // The ball's centre in the picture, x and y from -1 to 1 (see Camera::WorldToViewport).
    Vec3 Viewport() const {
        const Ref<Camera> camera = Camera::Main(world_);
        return camera ? camera->WorldToViewport(Ball()->position(), Aspect()) : Vec3{0.0f, 0.0f, -1.0f};
    }

    bool InPicture() const {
        const Ref<Camera> camera = Camera::Main(world_);
        if (!camera) {
            return false;
        }
        const Vec3 v = Viewport();
        return v.z > camera->nearClipPlane() + BallRadius && std::abs(v.x) <= PictureMargin &&
               std::abs(v.y) <= PictureMargin;
    }

    // Whether an interface element with an opaque enough face covers the ball's centre.
    bool UnderPanel() const {
        const Vec3 v = Viewport();
        const Vec2 pixel{(v.x + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
                         (v.y + 1.0f) * 0.5f * static_cast<float>(Screen::height())};
        for (const auto& image : world_.FindObjectsOfType<Image>()) {
            PlacedElement placed;
            if (image->enabled() && image->color().a >= OpaquePanel &&
                PlaceElement(image->object(), placed) && placed.rect.Contains(pixel)) {
                return true;
            }
        }
        return false;
    }

    // The lines from the eye to the ball's centre and to the four points of its outline as the eye
    // sees it (top, bottom, left and right) all cross a drawn opaque surface, so that at most a
    // sliver of the ball shows. See-through meshes (pipes, glass) hide nothing.
    bool BehindBuildings() const {
        const Ref<Camera> camera = Camera::Main(world_);
        if (!camera) {
            return false;
        }
        const Vec3 centre = Ball()->position();
        const Vec3 up = camera->object().up() * (BallRadius * 0.9f);
        const Vec3 right = camera->object().right() * (BallRadius * 0.9f);
        for (const Vec3 point : {centre, centre + up, centre - up, centre + right, centre - right}) {
            if (!LineBlocked(point)) {
                return false;
            }
        }
        return true;
    }

    // Whether a surface that the renderer draws opaque, other than the ball's, crosses the line from
    // the eye to `target`, short of the target by the ball's radius. A one-sided surface hides only
    // from the side it faces, since the renderer culls its back.
    bool LineBlocked(Vec3 target) const {
        const Ref<Camera> camera = Camera::Main(world_);
        if (!camera) {
            return false;
        }
        const Vec3 eye = camera->object().position();
        const Ref<SceneObject> ball = Ball();
        for (SceneObject* object : world_.AllObjects()) {
            if (!object->activeInHierarchy() || object == ball.get() || object->parent() == ball.get()) {
                continue;
            }
            const auto filter = object->GetComponent<MeshFilter>();
            const auto renderer = object->GetComponent<MeshRenderer>();
            if (!filter || !filter->mesh() || !renderer || !renderer->enabled() ||
                (renderer->sharedMaterial() && renderer->sharedMaterial()->transparent())) {
                continue;
            }
            // Without a material the renderer draws its opaque, one-sided default.
            const bool bothSides = renderer->sharedMaterial() && renderer->sharedMaterial()->doubleSided();
            const Mesh& mesh = *filter->mesh();
            const std::vector<Vec3>& v = mesh.vertices();
            const std::vector<std::uint32_t>& t = mesh.triangles();
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                const Vec3 a = object->TransformPoint(v[t[i]]);
                const Vec3 b = object->TransformPoint(v[t[i + 1]]);
                const Vec3 c = object->TransformPoint(v[t[i + 2]]);
                if ((bothSides || Vec3::Dot(Vec3::Cross(b - a, c - a), eye - a) > 0.0f) &&
                    SegmentCrosses(eye, target, a, b, c)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    Ref<SceneObject> Ball() const { return world_.Find("MainBall"); }

    static float Aspect() {
        return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    }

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

// The window shapes the player may hold: view tests run in both.
struct PictureShape {
    const char* name;
    int width;
    int height;
};
inline constexpr PictureShape Landscape{"Landscape", 1280, 720};
inline constexpr PictureShape Portrait{"Portrait", 720, 1280};
inline void PrintTo(const PictureShape& shape, std::ostream* out) {
    *out << shape.name << ' ' << shape.width << 'x' << shape.height;
}

// Sets the Screen's size for a test's lifetime, so that the interface lays itself out, and BallSight
// looks, as in a window of that shape.
class ScopedScreenSize {
public:
    explicit ScopedScreenSize(const PictureShape& shape)
        : width_(Screen::width()), height_(Screen::height()) {
        Screen::SetSize(shape.width, shape.height);
    }
    ~ScopedScreenSize() { Screen::SetSize(width_, height_); }
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    int width_;
    int height_;
};

// The verdicts of BallSight frame by frame, and the longest stretch of frames with the ball out of
// sight: where it starts and ends and why the ball was unseen in it.
class SightRecord {
public:
    struct Stretch {
        int first = -1;
        int last = -1;
        int frames = 0;
        int out = 0, under = 0, behind = 0; // frames of each cause
        std::string Describe() const {
            if (frames == 0) {
                return "never out of sight";
            }
            return std::to_string(frames) + " frames (" + std::to_string(first) + " to " +
                   std::to_string(last) + "): " + std::to_string(out) + " out of the picture, " +
                   std::to_string(under) + " under a panel, " + std::to_string(behind) + " behind a mesh";
        }
    };

    // The verdict of one frame; `step` is how many frames passed since the last look.
    void Look(int frame, Unseen why, int step = 1) {
        ++looks_;
        if (why == Unseen::Seen) {
            run_ = {};
            return;
        }
        ++unseen_;
        if (run_.frames == 0) {
            run_.first = frame;
        }
        run_.last = frame;
        run_.frames += step;
        (why == Unseen::Out ? run_.out : why == Unseen::Under ? run_.under : run_.behind) += step;
        if (run_.frames > longest_.frames) {
            longest_ = run_;
        }
    }

    const Stretch& longest() const { return longest_; }
    int unseen() const { return unseen_; }
    int looks() const { return looks_; }

private:
    Stretch run_;
    Stretch longest_;
    int unseen_ = 0;
    int looks_ = 0;
};

// Plays recorded presses (frame -> key down or up) frame by frame, for at most `frames` frames or
// to the finish, and records from the release on whether the player could see the ball.
inline SightRecord PlayWatchingTheBall(FrameDriver& driver, World& world, const std::map<int, bool>& presses,
                                       int frames) {
    const BallSight sight(world);
    SightRecord record;
    for (int frame = 0; frame < frames && !world.stats().finished; ++frame) {
        if (const auto press = presses.find(frame); press != presses.end()) {
            press->second ? driver.PressKey() : driver.ReleaseKey();
        }
        driver.Frames(1);
        // Until the release the ball waits where the builder's loading view may not look yet.
        if (world.time().timeScale != 0.0f) {
            record.Look(frame, sight.Why());
        }
    }
    return record;
}

} // namespace tw::test

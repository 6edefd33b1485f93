#pragma once

// Whether the player can see the ball of a ball-course scene in a window of the Screen's size: it
// must lie inside the picture of the camera the renderer draws from (through that camera's own
// projection, landscape or portrait), under no interface panel, and not behind an opaque mesh as
// the renderer draws it. Reads the world's "MainBall"; the world is borrowed and must outlive the
// check.

#include "ballcourse/shell/BoxMovementScr.h"
#include "ballcourse/shell/BumperBase.h"
#include "ballcourse/shell/CoursePhysics.h"
#include "ballcourse/shell/FlapperScr.h"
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
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>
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

    bool InPicture() const { return InPicture(Ball()->position()); }

    // How large the ball looks: its diameter in the picture as a share of the picture's shorter
    // side, or 0 while it lies behind the eye.
    float PictureDiameter() const {
        const Ref<Camera> camera = Camera::Main(world_);
        if (!camera) {
            return 0.0f;
        }
        const Vec3 centre = Ball()->position();
        const Vec3 a = camera->WorldToViewport(centre, Aspect());
        const Vec3 b = camera->WorldToViewport(centre + camera->object().right() * BallRadius, Aspect());
        if (a.z <= 0.0f || b.z <= 0.0f) {
            return 0.0f;
        }
        // Viewport x spans the picture's width as 2, so |b.x - a.x| widths is the diameter.
        const float width = static_cast<float>(Screen::width());
        return std::abs(b.x - a.x) * width / std::min(width, static_cast<float>(Screen::height()));
    }

    // Whether a world point lies inside the picture, past the near clip plane by the ball's radius.
    bool InPicture(Vec3 point) const {
        const Ref<Camera> camera = Camera::Main(world_);
        if (!camera) {
            return false;
        }
        const Vec3 v = camera->WorldToViewport(point, Aspect());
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
            if (run_.frames > 0) {
                runs_.push_back(run_);
            }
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
    // Every stretch out of sight longer than `frames`, in turn, for a report: "first to last" each.
    std::string LongerThan(int frames) const {
        std::string list;
        std::vector<Stretch> all = runs_;
        if (run_.frames > 0) {
            all.push_back(run_);
        }
        for (const Stretch& run : all) {
            if (run.frames > frames) {
                list += (list.empty() ? "" : ", ") + std::to_string(run.first) + " to " +
                        std::to_string(run.last);
            }
        }
        return list;
    }
    int unseen() const { return unseen_; }
    int looks() const { return looks_; }

private:
    Stretch run_;
    Stretch longest_;
    std::vector<Stretch> runs_;
    int unseen_ = 0;
    int looks_ = 0;
};

// Whether the player sees what the ball meets next: the next fixture (a flapper, a bumper, also a
// jump's or stopper's, or a shuttling box) that the ball comes to touch within `LookAhead` frames
// must lie inside the picture, the centre of its drawn and undrawn meshes as they stand in the
// frame looked at. Which fixture comes next is known only once the ball gets there, so Look keeps
// each frame's touches and what lay in the picture, and Record judges the frames afterwards.
class NextObstacleSight {
public:
    // About two seconds ahead, in frames of 1/60 s.
    static constexpr int LookAhead = 120;
    // The ball touches a fixture when its centre comes this close to one of the fixture's triangles.
    static constexpr float Touch = BallSight::BallRadius + 0.02f;

    explicit NextObstacleSight(const World& world) : world_(world), sight_(world) {}

    // Notes what the ball touches and which fixtures lie in the picture in this frame.
    void Look(int frame) {
        if (fixtures_.empty()) {
            Gather();
        }
        const Ref<SceneObject> ball = world_.Find("MainBall");
        Frame seen{frame, {}, {}};
        for (std::size_t i = 0; i < fixtures_.size(); ++i) {
            Vec3 low = Vec3::One() * std::numeric_limits<float>::max();
            Vec3 high = Vec3::One() * -std::numeric_limits<float>::max();
            bool touched = false;
            ForEachTriangle(*fixtures_[i], [&](Vec3 a, Vec3 b, Vec3 c) {
                low = Vec3::Min(low, Vec3::Min(a, Vec3::Min(b, c)));
                high = Vec3::Max(high, Vec3::Max(a, Vec3::Max(b, c)));
                touched = touched || (ball && DistanceToTriangle(ball->position(), a, b, c) <= Touch);
            });
            seen.touched.push_back(touched);
            seen.inPicture.push_back(sight_.InPicture((low + high) * 0.5f));
        }
        frames_.push_back(std::move(seen));
    }

    // For every frame looked at, whether the next fixture the ball meets (one it has not touched
    // since that frame) lay in the picture; frames with none within LookAhead count as seen.
    SightRecord Record() const {
        SightRecord record;
        for (std::size_t f = 0; f < frames_.size(); ++f) {
            const std::vector<std::size_t> next = NextMet(f);
            bool inPicture = true;
            for (const std::size_t i : next) {
                inPicture = inPicture && frames_[f].inPicture[i];
            }
            record.Look(frames_[f].frame, inPicture ? Unseen::Seen : Unseen::Out);
        }
        return record;
    }

    // The fixtures the ball meets next after the given frame, by name and place, for a report.
    std::string NextAfter(int frame) const {
        std::string names;
        for (std::size_t f = 0; f < frames_.size(); ++f) {
            if (frames_[f].frame != frame) {
                continue;
            }
            for (const std::size_t i : NextMet(f)) {
                const Vec3 at = fixtures_[i]->position();
                names += (names.empty() ? "" : ", ") + fixtures_[i]->name() + " at (" + std::to_string(at.x) +
                         ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
            }
        }
        return names.empty() ? "nothing" : names;
    }

private:
    struct Frame {
        int frame;
        std::vector<bool> touched;
        std::vector<bool> inPicture;
    };

    // The fixtures of the built level, each the object that carries the flapper's, bumper's or box's
    // behaviour, with its children.
    void Gather() {
        for (const auto& flapper : world_.FindObjectsOfType<HingeMotorSwitch>()) {
            fixtures_.push_back(&flapper->object());
        }
        for (const auto& bumper : world_.FindObjectsOfType<BumperBase>()) {
            fixtures_.push_back(&bumper->object());
        }
        for (const auto& box : world_.FindObjectsOfType<BoxMovementScr>()) {
            fixtures_.push_back(&box->object());
        }
    }

    // The indices of the fixtures that the ball first touches after frames_[f] and within LookAhead,
    // leaving out those it touched from frames_[f] on before them.
    std::vector<std::size_t> NextMet(std::size_t f) const {
        std::vector<bool> met = frames_[f].touched;
        for (std::size_t g = f + 1; g < frames_.size() && frames_[g].frame - frames_[f].frame <= LookAhead;
             ++g) {
            std::vector<std::size_t> fresh;
            for (std::size_t i = 0; i < met.size(); ++i) {
                if (frames_[g].touched[i] && !met[i]) {
                    fresh.push_back(i);
                }
                met[i] = met[i] || frames_[g].touched[i];
            }
            if (!fresh.empty()) {
                return fresh;
            }
        }
        return {};
    }

    // Calls fn with the world corners of every triangle of the meshes of the object and its children.
    template <class Fn> static void ForEachTriangle(const SceneObject& object, Fn&& fn) {
        if (!object.activeInHierarchy()) {
            return;
        }
        if (const auto filter = object.GetComponent<MeshFilter>(); filter && filter->mesh()) {
            const std::vector<Vec3>& v = filter->mesh()->vertices();
            const std::vector<std::uint32_t>& t = filter->mesh()->triangles();
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                fn(object.TransformPoint(v[t[i]]), object.TransformPoint(v[t[i + 1]]),
                   object.TransformPoint(v[t[i + 2]]));
            }
        }
        for (const SceneObject* child : object.children()) {
            ForEachTriangle(*child, fn);
        }
    }

    // The distance from p to the nearest point of the triangle a, b, c (Ericson's closest point).
    static float DistanceToTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 ab = b - a;
        const Vec3 ac = c - a;
        const Vec3 ap = p - a;
        const float d1 = Vec3::Dot(ab, ap);
        const float d2 = Vec3::Dot(ac, ap);
        if (d1 <= 0.0f && d2 <= 0.0f) {
            return ap.magnitude();
        }
        const Vec3 bp = p - b;
        const float d3 = Vec3::Dot(ab, bp);
        const float d4 = Vec3::Dot(ac, bp);
        if (d3 >= 0.0f && d4 <= d3) {
            return bp.magnitude();
        }
        const float vc = d1 * d4 - d3 * d2;
        if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
            return (p - (a + ab * (d1 / (d1 - d3)))).magnitude();
        }
        const Vec3 cp = p - c;
        const float d5 = Vec3::Dot(ab, cp);
        const float d6 = Vec3::Dot(ac, cp);
        if (d6 >= 0.0f && d5 <= d6) {
            return cp.magnitude();
        }
        const float vb = d5 * d2 - d1 * d6;
        if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
            return (p - (a + ac * (d2 / (d2 - d6)))).magnitude();
        }
        const float va = d3 * d6 - d5 * d4;
        if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) {
            return (p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))))).magnitude();
        }
        const float denom = 1.0f / (va + vb + vc);
        return (p - (a + ab * (vb * denom) + ac * (vc * denom))).magnitude();
    }

    const World& world_;
    BallSight sight_;
    std::vector<const SceneObject*> fixtures_;
    std::vector<Frame> frames_;
};

// Plays recorded presses (frame -> key down or up) frame by frame, for at most `frames` frames or
// to the finish, and records from the release on whether the player could see the ball, and, when
// `obstacles` is given, what the ball meets next; `eachLook`, when given, is called with the frame
// after each look.
inline SightRecord PlayWatchingTheBall(FrameDriver& driver, World& world, const std::map<int, bool>& presses,
                                       int frames, NextObstacleSight* obstacles = nullptr,
                                       const std::function<void(int)>& eachLook = {}) {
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
            if (obstacles != nullptr) {
                obstacles->Look(frame);
            }
            if (eachLook) {
                eachLook(frame);
            }
        }
    }
    return record;
}

} // namespace tw::test

/*
 * Computes outlines and profiles as ordered lists of 2D points and lifts them into 3D planes.
 * Point order matters: the closed shapes run clockwise in u-v without repeating their first point,
 * and Reversed flips that winding. Larger shapes are put together from Arc, Stairs and Teeth,
 * while Walk appends runs to its own last point and carries its slope from call to call.
 */
#include "cadtracks/CadShapes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tw::cadshapes {

namespace {
float Rad(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
} // namespace

Outline3 Level(std::span<const Vec2> xz, float y) {
    Outline3 out;
    for (Vec2 p : xz) {
        out.emplace_back(p.x, y, p.y);
    }
    return out;
}

Outline3 AcrossZ(std::span<const Vec2> xy, float z) {
    Outline3 out;
    for (Vec2 p : xy) {
        out.emplace_back(p.x, p.y, z);
    }
    return out;
}

Outline3 AcrossX(std::span<const Vec2> zy, float x) {
    Outline3 out;
    for (Vec2 p : zy) {
        out.emplace_back(x, p.y, p.x);
    }
    return out;
}

// Distances from the pivot line are kept along the leaning plane, so the outline gets shorter in
// z: at 60 degrees, a point 2 beyond pivotZ lands 1 beyond it and about 1.73 above y.
Outline3 Tilted(std::span<const Vec2> xz, float y, float pivotZ, float degrees) {
    const float c = std::cos(Rad(degrees));
    const float s = std::sin(Rad(degrees));
    Outline3 out;
    for (Vec2 p : xz) {
        const float along = p.y - pivotZ;
        out.emplace_back(p.x, y + along * s, pivotZ + along * c);
    }
    return out;
}

Outline2 Rect(float u0, float v0, float u1, float v1) {
    return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
}

Outline2 ChamferedRect(float u0, float v0, float u1, float v1, float c) {
    return {{u0, v0 + c}, {u0, v1 - c}, {u0 + c, v1}, {u1 - c, v1},
            {u1, v1 - c}, {u1, v0 + c}, {u1 - c, v0}, {u0 + c, v0}};
}

Outline2 PointedBar(float u0, float v0, float u1, float v1, float c) {
    return {{u0, v0}, {u0, v1}, {u1 - c, v1}, {u1, v1 - c}, {u1, v0 + c}, {u1 - c, v0}};
}

Outline2 Circle(Vec2 centre, float radius, int n, float startDeg) {
    Outline2 out;
    for (int i = 0; i < n; ++i) {
        const float a = Rad(startDeg - 360.0f * static_cast<float>(i) / static_cast<float>(n));
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return out;
}

Outline2 Arc(Vec2 centre, float radius, float a0Deg, float a1Deg, int n) {
    Outline2 out;
    for (int i = 0; i < n; ++i) {
        // A single point would divide 0 by 0, so it takes a0Deg. With n = 3 from 90 to -90 the
        // angles are 90, 0 and -90.
        const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        const float a = Rad(a0Deg + (a1Deg - a0Deg) * t);
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return out;
}

Outline2 RoundedEnd(float u0, float v0, float u1, float v1, int arcPoints) {
    const float r = (v1 - v0) * 0.5f;
    Outline2 out{{u0, v0}, {u0, v1}};
    // The half disc on the +u side, from its top foot round to its bottom foot, inner points only.
    const Outline2 arc = Arc({u1 - r, v0 + r}, r, 90.0f, -90.0f, arcPoints + 2);
    // The arc brings both feet along: for 0..4 by 0..2 with arcPoints = 1 it adds (3, 2), (4, 1)
    // and (3, 0), five points in all.
    out.insert(out.end(), arc.begin(), arc.end());
    return out;
}

Outline2 RoundedStart(float u0, float v0, float u1, float v1, int arcPoints) {
    const float r = (v1 - v0) * 0.5f;
    // Falling from 270 to 90 degrees passes 180, the -u side, and keeps the loop clockwise.
    Outline2 out = Arc({u0 + r, v0 + r}, r, 270.0f, 90.0f, arcPoints + 2);
    out.emplace_back(u1, v1);
    out.emplace_back(u1, v0);
    return out;
}

Outline2 SlitRing(float u0, float v0, float u1, float v1, float w, float slit) {
    // The outer loop clockwise from the slit at the (u0, v0) corner, then the inner loop the other
    // way round; the slit's two sides run parallel across the ring's corner.
    return {{u0 - w, v0 - w + slit},
            {u0 - w, v1 + w},
            {u1 + w, v1 + w},
            {u1 + w, v0 - w},
            {u0 - w + slit, v0 - w},
            {u0 + slit, v0},
            {u1, v0},
            {u1, v1},
            {u0, v1},
            {u0, v0 + slit}};
}

Outline2 OpenBox(float u0, float v0, float u1, float v1, float w) {
    return {{u0, v0},     {u0, v1},         {u1, v1},         {u1, v0},
            {u1 - w, v0}, {u1 - w, v1 - w}, {u0 + w, v1 - w}, {u0 + w, v0}};
}

Outline2 ArchBand(Vec2 centre, float inner, float outer, int n) {
    Outline2 out = Arc(centre, outer, 180.0f, 0.0f, n);
    // The inner arc runs back the other way, so the feet join without crossing: radii 2 and 1
    // about (0, 0) with n = 3 give (-2, 0), (0, 2), (2, 0), (1, 0), (0, 1), (-1, 0).
    const Outline2 in = Arc(centre, inner, 0.0f, 180.0f, n);
    out.insert(out.end(), in.begin(), in.end());
    return out;
}

// Each step advances u by tread + 0.1 x riser: tread 1 and riser 0.5 from (0, 0) give (1, 0),
// (1.05, -0.5), (2.05, -0.5), (2.1, -1).
Outline2 Stairs(Vec2 start, float tread, float riser, int steps) {
    Outline2 out{start};
    Vec2 p = start;
    for (int i = 0; i < steps; ++i) {
        p = Vec2(p.x + tread, p.y);
        out.push_back(p);
        // Risers lean a little, so that no strip of the sweep stands exactly upright.
        p = Vec2(p.x + riser * 0.1f, p.y - riser);
        out.push_back(p);
    }
    return out;
}

Outline2 Teeth(Vec2 start, float flat, float depth, int points) {
    Outline2 out{start};
    Vec2 p = start;
    bool high = true;
    for (int i = 1; i < points; ++i) {
        // Odd points end a flat, even ones a slope that toggles high: flat 1 and depth 0.2 from
        // (0, 0) give (1, 0), (1.2, -0.2), (2.2, -0.2), (2.4, 0).
        if (i % 2 == 1) {
            p = Vec2(p.x + flat, p.y);
        } else {
            p = Vec2(p.x + depth, high ? p.y - depth : p.y + depth);
            high = !high;
        }
        out.push_back(p);
    }
    return out;
}

// du is measured along u, not along the slope: at -45 degrees, Go(2) drops v by 2.
Walk& Walk::Go(float du) {
    const Vec2 p = points_.back();
    points_.emplace_back(p.x + du, p.y + du * std::tan(Rad(slope_)));
    return *this;
}

Walk& Walk::Bend(float toSlopeDeg, float du, int segments) {
    const float from = slope_;
    // From 0 to -30 degrees in 3 segments the slopes are -5, -15 and -25.
    for (int i = 1; i <= segments; ++i) {
        // Each segment takes the mean slope of its stretch of the bend.
        slope_ = from + (toSlopeDeg - from) * (static_cast<float>(i) - 0.5f) / static_cast<float>(segments);
        Go(du / static_cast<float>(segments));
    }
    // The last segment stops half a segment's turn short of the target, so later Go calls need the
    // slope set exactly.
    slope_ = toSlopeDeg;
    return *this;
}

Walk& Walk::Stairs(float tread, float riser, int steps) {
    const Outline2 flight = cadshapes::Stairs(points_.back(), tread, riser, steps);
    // The flight starts with the walk's last point, which is skipped here. slope_ is untouched, so
    // a following Go resumes the earlier slope.
    points_.insert(points_.end(), flight.begin() + 1, flight.end());
    return *this;
}

Walk& Walk::Teeth(float flat, float depth, int flats) {
    const Outline2 run = cadshapes::Teeth(points_.back(), flat, depth, 2 * flats);
    points_.insert(points_.end(), run.begin() + 1, run.end());
    return *this;
}

Walk& Walk::To(Vec2 point) {
    points_.push_back(point);
    return *this;
}

Outline2 StairBand(Vec2 start, float tread, float riser, int steps, float depth) {
    // The top: tread, then a riser leaning a little; 2 points a step, the first the start.
    Outline2 top;
    Vec2 p = start;
    // The riser after the last tread is worked out but not pushed, so the band ends at that
    // tread's far end.
    for (int i = 0; i < steps; ++i) {
        top.push_back(p);
        p = Vec2(p.x + tread, p.y);
        top.push_back(p);
        p = Vec2(p.x + riser * 0.1f, p.y - riser);
    }
    Outline2 out = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        out.emplace_back(it->x, it->y - depth);
    }
    return out;
}

Outline2 Join(std::initializer_list<Outline2> parts) {
    Outline2 out;
    for (const Outline2& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Outline2 StairBandBack(Vec2 start, float tread, float riser, int steps, float depth) {
    Outline2 band = StairBand({-start.x, start.y}, tread, riser, steps, depth);
    for (Vec2& p : band) {
        p.x = -p.x;
    }
    // Mirroring turned the winding round and reversing restores it. The result therefore begins
    // depth below start and ends at start itself.
    return Reversed(std::move(band));
}

Outline2 Reversed(Outline2 points) {
    return Outline2(points.rbegin(), points.rend());
}

Outline3 Reversed(Outline3 points) {
    return Outline3(points.rbegin(), points.rend());
}

Outline2 Shifted(Outline2 points, Vec2 by) {
    for (Vec2& p : points) {
        p = Vec2(p.x + by.x, p.y + by.y);
    }
    return points;
}

Outline3 Shifted(Outline3 points, Vec3 by) {
    for (Vec3& p : points) {
        p = p + by;
    }
    return points;
}

// f is sampled only at the given points and the edges between them stay straight, so a curved f
// needs points close together.
Outline2 Raised(Outline2 points, const std::function<float(float)>& f) {
    for (Vec2& p : points) {
        p = Vec2(p.x, p.y + f(p.x));
    }
    return points;
}

} // namespace tw::cadshapes

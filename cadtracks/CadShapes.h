#pragma once

// Small shape functions for the level data of the CAD-piece tracks: outlines drawn in 2D and put
// into a level, upright or leaning plane, regular outlines (rectangles, discs, arched bands) and
// profiles (slopes, stair flights, toothed runs), and the moves that repeat a shape elsewhere
// (translation, mirror, quarter turn). World units, y up. Plans wind clockwise seen from above
// (+z first, then +x), which gives an upward normal.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <functional>
#include <span>
#include <vector>

namespace tw::cadshapes {

using Outline2 = std::vector<Vec2>;
using Outline3 = std::vector<Vec3>;

// ---- into 3D ----
// (x, z) points at height y.
Outline3 Level(std::span<const Vec2> xz, float y);
// (x, y) points in the plane of constant z.
Outline3 AcrossZ(std::span<const Vec2> xy, float z);
// (z, y) points in the plane of constant x.
Outline3 AcrossX(std::span<const Vec2> zy, float x);
// (x, z) points on the plane through the level line z = pivotZ at height y, leaning by
// degrees about the x axis (positive lifts +z).
Outline3 Tilted(std::span<const Vec2> xz, float y, float pivotZ, float degrees);

// ---- outlines in 2D (first coordinate "u", second "v") ----
// The rectangle u0..u1, v0..v1, starting at (u0, v0) and running +v first.
Outline2 Rect(float u0, float v0, float u1, float v1);
// The rectangle with its four corners cut by c: 8 points, starting on the -u side.
Outline2 ChamferedRect(float u0, float v0, float u1, float v1, float c);
// The rectangle with its two +u corners cut by c: 6 points.
Outline2 PointedBar(float u0, float v0, float u1, float v1, float c);
// n points on a circle, starting at angle startDeg and turning by -360/n each (clockwise in u-v).
Outline2 Circle(Vec2 centre, float radius, int n, float startDeg = 90.0f);
// n points on an arc from a0 to a1 degrees (both ends included).
Outline2 Arc(Vec2 centre, float radius, float a0Deg, float a1Deg, int n);
// A rectangle u0..u1, v0..v1 whose +u side is a half disc: its two -u corners, then the half
// circle from (u1 - r, v1) round to (u1 - r, v0) with arcPoints points between: arcPoints + 4.
Outline2 RoundedEnd(float u0, float v0, float u1, float v1, int arcPoints);
// The same with the half disc on the -u side: the two +u corners, then arcPoints + 2 on the arc.
Outline2 RoundedStart(float u0, float v0, float u1, float v1, int arcPoints);
// A ring of width w around the rectangle u0..u1, v0..v1, drawn as one loop through a slit
// across its (u0, v0) corner: 10 points.
Outline2 SlitRing(float u0, float v0, float u1, float v1, float w, float slit);
// A U opening towards -v: the outer rectangle with the inner one cut from its -v side; 8 points.
Outline2 OpenBox(float u0, float v0, float u1, float v1, float w);
// An arch: the band between two concentric half circles about centre with n points each,
// joined at the feet (2n points).
Outline2 ArchBand(Vec2 centre, float inner, float outer, int n);
// A stepped run from start: steps of (tread along u, riser -dv), treads first; 2 steps + 1 points.
Outline2 Stairs(Vec2 start, float tread, float riser, int steps);
// A toothed run from start along +u: flats of `flat` alternating between two heights `depth`
// apart, joined by 45-degree slopes; `points` points in all.
Outline2 Teeth(Vec2 start, float flat, float depth, int points);
// A profile drawn as a walk in the u-v plane: straight runs at a slope, bends that change the
// slope evenly over several segments, stair flights and toothed runs. Slopes are degrees, negative
// going down as u grows.
class Walk {
public:
    explicit Walk(Vec2 start, float slopeDeg = 0.0f) : points_{start}, slope_(slopeDeg) {}
    Walk& Go(float du);
    Walk& Bend(float toSlopeDeg, float du, int segments);
    Walk& Stairs(float tread, float riser, int steps);
    Walk& Teeth(float flat, float depth, int flats);
    Walk& To(Vec2 point);
    const Outline2& points() const { return points_; }
    operator Outline2() const { return points_; }
    operator std::span<const Vec2>() const { return points_; }

private:
    Outline2 points_;
    float slope_;
};
// A stair band in a u-v plane: the stepped top from start (steps of tread along u and riser down),
// then the same steps `depth` lower, back: 4 x steps points.
Outline2 StairBand(Vec2 start, float tread, float riser, int steps, float depth);
// The same band running towards -u from its top at `start`, wound as the band running towards +u
// (its mirror), so that a plain piece made of it reaches the same side of its plane.
Outline2 StairBandBack(Vec2 start, float tread, float riser, int steps, float depth);
// Joins outlines point for point.
Outline2 Join(std::initializer_list<Outline2> parts);
Outline2 Reversed(Outline2 points);
Outline3 Reversed(Outline3 points);
Outline2 Shifted(Outline2 points, Vec2 by);
Outline3 Shifted(Outline3 points, Vec3 by);
// Points moved so that their v follows v + f(u).
Outline2 Raised(Outline2 points, const std::function<float(float)>& f);

} // namespace tw::cadshapes

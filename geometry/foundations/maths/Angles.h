#pragma once

// The angle operations of the geometry library. Every angle of the kernel is measured one way: the
// unsigned angle at a point between two others, taken from the three distances by the law of
// cosines, with a cosine within Tolerance of +-1 snapped to +-1 (so angles below about 0.0141 rad
// read as 0 at Tolerance 1e-4). Poses and level data were laid out with it: never substitute atan2.
// Angles are radians.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/Variants.h"

namespace tw {

// The variant-independent core, shared by the library and the poses.
struct AngleRules {
    // Radians to degrees as the kernel converts them: angle x 180 / 3.1415927, in that order.
    static constexpr float ToDegrees(float radians) { return radians * 180.0f / 3.1415927f; }
    // The cosine of the angle at PtOrigin, snapped to +-1 within Tolerance (strict comparisons).
    static float SnappedCosine(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    // The same from the three distances (origin to Pt1, origin to Pt2, Pt1 to Pt2), for callers
    // that measure one distance for many angles. Inline: the winding sums call it per edge.
    static float SnappedCosineOfSides(float d1, float d2, float d3, float Tolerance) {
        float c = (d2 * d2 + d1 * d1 - d3 * d3) / ((d1 + d1) * d2);
        if (c + Tolerance > 1.0f && c - Tolerance < 1.0f) {
            c = 1.0f;
        }
        if (c + Tolerance > -1.0f && c - Tolerance < -1.0f) {
            c = -1.0f;
        }
        return c;
    }
    // The arc cosine of the snapped cosine: [0, pi], or not-a-number for a coincident point or an
    // unsnapped cosine beyond +-1.
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    // As FindAngle, with the cosine clamped to [-1, 1]: the angle of one edge in a winding sum,
    // where a cosine rounded just past +-1 for a point in line with an edge must not turn the sum
    // into not-a-number. A coincident point still gives not-a-number.
    static float FindAngleForWinding(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    // Whether the corner at Corner between Next and Previous is straight as the kernel's angle sees
    // it: its cosine snaps to -1 at tolerance 1e-4 (within about 0.0141 rad of a half turn), at any
    // size and distance from the origin. Coincident points are not straight by this test.
    static bool StraightCorner(Vec3 Corner, Vec3 Next, Vec3 Previous);
    // Whether Previous, Corner, Next lie in line up to rounding: the sine of the corner's angle is
    // at most 1e-4 (zero-length edges included). The parallel test's absolute tolerance misses such
    // remainders of rounding once edges are a few units long; a real corner is never so flat.
    static bool InLineUpToRounding(Vec3 Previous, Vec3 Corner, Vec3 Next);
};

template <class Variant> class Angles {
public:
    // ArcLength / Radius, or 0 when Radius is at most 0.0001 (compared in double).
    static float GetAngleToCreateArc(float Radius, float ArcLength);
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static float FindAngleViaVectors(Vec3 V1, Vec3 V2, float Tolerance);
    // The turn from Pt1 to Pt2 about PtOrigin in [0, 2 pi), positive where the triangle normal
    // points along RefNormal. 0 below Tolerance; otherwise a point off the plane perpendicular to
    // RefNormal reads as 2 pi minus the turn (it is not projected).
    static double FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance);
    // V1 - tolerance < V2 < V1 + tolerance, strict.
    static bool IsEq(float V1, float V2, float tolerance);
    static bool AngleIsClockwise(Vec3 PtO, Vec3 Pt1, Vec3 Pt2, Vec3 NormalVector);
    // (x + HLength cos Ang, y + HLength sin Ang, 0).
    static Vec3 PointHLengthAngleXY(Vec3 InitPt, float HLength, float Ang);
    // The unit bisector of V1 and V2 on the side where V1 x bisector agrees with RefNorm: for a
    // counter-clockwise polygon with V1 to the next vertex and V2 to the previous one, it points
    // into the polygon. Opposite directions give the zero vector.
    static Vec3 MidDir(Vec3 V1, Vec3 V2, Vec3 RefNorm);
};

} // namespace tw

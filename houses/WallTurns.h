#pragma once

// The arithmetic shared by the wall units and the house generator: turns about world up measured
// with the kernel's clockwise angle (radians in [0, 2 pi)) and applied in degrees, and the growing
// of wall accumulators that may be missing or empty.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/mesh/MeshAccumulator.h"

#include <cmath>
#include <optional>

namespace tw::wallturns {

inline constexpr float QuarterTurn = 1.5707964f;
inline constexpr float FullTurn = 6.2831855f;
inline constexpr float AngleTolerance = 1e-4f;

inline float Degrees(float radians) {
    return radians * 180.0f / 3.1415927f;
}

// The turn about up that carries direction from onto direction to.
float TurnBetween(Vec3 from, Vec3 to);

// A sum of turns brought below a full turn; a negative remainder becomes 0.
inline float Wrapped(float angle) {
    if (angle >= FullTurn) {
        angle -= FullTurn;
        if (angle < 0.0f) {
            angle = 0.0f;
        }
    }
    return angle;
}

// p turned about the vertical line through pivot by deg degrees.
Vec3 TurnedAboutUp(Vec3 p, Vec3 pivot, float deg);

inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

inline float UVDistance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// A new accumulator with room for n vertices; an empty one still grows when appended to.
inline V3ertTrisUVComb NewAccumulator(int n) {
    return V3ertTrisUVComb(n < 1 ? 1 : n);
}

// Appends to an accumulator that is made (with room for capacity vertices) when missing.
void AppendTo(std::optional<V3ertTrisUVComb>& into, const M3eshVariblesCls& part, int capacity);
// The same for another accumulator; room for twice its vertices when made.
void AppendTo(std::optional<V3ertTrisUVComb>& into, const V3ertTrisUVComb& part);

// UV units per unit of length, measured on vertices 0 and 1; 1 when they coincide.
float UVDensity(const V3ertTrisUVComb& mesh);

} // namespace tw::wallturns

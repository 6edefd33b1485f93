#pragma once

// The axis-aligned box round a slab mesh's vertices, grown by a margin where points on its faces
// must count as inside. Used by the seam mending of the maze's slabs.

#include "engine/core/Vec3.h"

#include <algorithm>
#include <span>

namespace tw {

struct SlabBox {
    Vec3 lo, hi;

    static SlabBox Round(std::span<const Vec3> points, float grow) {
        SlabBox box{points.empty() ? Vec3{} : points.front(), points.empty() ? Vec3{} : points.front()};
        for (const Vec3 p : points) {
            box.lo = Vec3{std::min(box.lo.x, p.x), std::min(box.lo.y, p.y), std::min(box.lo.z, p.z)};
            box.hi = Vec3{std::max(box.hi.x, p.x), std::max(box.hi.y, p.y), std::max(box.hi.z, p.z)};
        }
        const Vec3 pad{grow, grow, grow};
        return {box.lo - pad, box.hi + pad};
    }
    bool Holds(Vec3 p) const {
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Whether the boxes overlap or lie within a gap of each other.
    bool Meets(const SlabBox& o, float gap = 0.0f) const {
        return lo.x <= o.hi.x + gap && o.lo.x <= hi.x + gap && lo.y <= o.hi.y + gap && o.lo.y <= hi.y + gap &&
               lo.z <= o.hi.z + gap && o.lo.z <= hi.z + gap;
    }
};

} // namespace tw

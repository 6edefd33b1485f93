#pragma once

// Index checks of the geometry library, kept in release builds: an argument too short for what
// an operation reads throws std::out_of_range instead of reading past its end.

#include "engine/core/Vec3.h"

#include <cstddef>
#include <span>
#include <stdexcept>

namespace tw {

inline void RequirePoints(std::span<const Vec3> points, std::size_t needed, const char* what) {
    if (points.size() < needed) {
        throw std::out_of_range(what);
    }
}

} // namespace tw

#pragma once

// The third variant's geometry library, for the CAD-piece tracks and the houses: static operations
// with the angle rule of same direction (a zero vector matches every direction) and on-edge tests
// at 1e-5.

#include "geometry/foundations/maths/GeometryLibrary.h"

namespace tw {

using M3iscFunctions = GeometryLibrary<ThirdVariant>;

} // namespace tw

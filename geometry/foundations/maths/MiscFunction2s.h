#pragma once

// The second variant's geometry library, for the maze game: static operations with the same rules
// as the first variant, so it is the same class.

#include "geometry/foundations/maths/GeometryLibrary.h"

namespace tw {

using MiscFunction2s = GeometryLibrary<SecondVariant>;

} // namespace tw

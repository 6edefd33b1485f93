#pragma once

// The first variant's geometry library, for the ball-course pieces and levels. Each user creates
// its own object (it holds nothing) and keeps it in a field named MF.

#include "geometry/foundations/maths/GeometryLibrary.h"

namespace tw {

using MiscFunctions = GeometryLibrary<FirstVariant>;

} // namespace tw

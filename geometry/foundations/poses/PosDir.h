#pragma once

// A point with a direction: a plane (point and normal of any length), a ray, or a placement.
// Direction is stored exactly as given, not normalised.

#include "engine/core/Vec3.h"

namespace tw {

struct PosDir {
    PosDir() = default;
    PosDir(Vec3 PosVar, Vec3 DirVar) : Position(PosVar), Direction(DirVar) {}

    Vec3 Position;
    Vec3 Direction;
};

using PosDi2r = PosDir;
using P3osDir = PosDir;

} // namespace tw

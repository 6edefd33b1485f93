#pragma once

// The three kernel variants of the face-mesh solids, their outlines, factory, copies, booleans and
// undo history differ only in the types they work on and in the maths library's same-direction
// rule (componentwise in the first and second, within half a degree in the third).
//
//   first variant  (Obj3dCls):  ball-course platforms and walled paths
//   second variant (Obj3dCl2s): the maze game's kernel; no caller
//   third variant  (O3bj3dCls): the CAD and house kernel; no caller

#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/graph/KernelVariants.h"

namespace tw {

struct FaceFirstVariant {
    static constexpr int Index = 1;
    using Math = MiscFunctions;
    using Kernel = KernelVariant1;
};

struct FaceSecondVariant {
    static constexpr int Index = 2;
    using Math = MiscFunction2s;
    using Kernel = KernelVariant2;
};

struct FaceThirdVariant {
    static constexpr int Index = 3;
    using Math = M3iscFunctions;
    using Kernel = KernelVariant3;
};

} // namespace tw

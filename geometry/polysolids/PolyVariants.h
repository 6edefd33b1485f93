#pragma once

// What differs between the three kernel variants of the polygon-face solids, the plane cutter, the
// primitive catalogues and their users, side by side. Everything else is one implementation.
//
//   first variant  (Edge3dO, MEdgeCollInPlane):    ball-course buildings
//   second variant (Edge3d2O, MEdgeCollInPlan2e):  the maze and its stasis-field panels
//   third variant  (E3dge3dO, M3EdgeCollInPlane):  CAD-piece tracks and houses

#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/graph/KernelVariants.h"

namespace tw {

struct PolyFirstVariant {
    static constexpr int Index = 1;
    using Math = MiscFunctions;
    using Kernel = KernelVariant1;
    // The plane cutter: a repeated segment adds a second link, a chord is always added.
    static constexpr bool CutterReusesLinks = false;
    // The plane cutter's inside test counts a point this close to an edge as on it.
    static constexpr double CutterOnEdgeBand = 1e-5;
    // The path-crossing test's point-on-edge tolerance (second and third variants only).
    static constexpr double RayOnEdgeTolerance = 0.001;
    // The prism construction appends its faces (second variant) or replaces the face list.
    static constexpr bool PrismAppendsFaces = false;
};

struct PolySecondVariant {
    static constexpr int Index = 2;
    using Math = MiscFunction2s;
    using Kernel = KernelVariant2;
    static constexpr bool CutterReusesLinks = false;
    static constexpr double CutterOnEdgeBand = 1e-5;
    static constexpr double RayOnEdgeTolerance = 0.001;
    static constexpr bool PrismAppendsFaces = true;
};

struct PolyThirdVariant {
    static constexpr int Index = 3;
    using Math = M3iscFunctions;
    using Kernel = KernelVariant3;
    // Deduplicates links and chords, and uses a tighter on-edge band.
    static constexpr bool CutterReusesLinks = true;
    static constexpr double CutterOnEdgeBand = 1e-7;
    static constexpr double RayOnEdgeTolerance = 1e-5;
    static constexpr bool PrismAppendsFaces = false;
};

// The plane cutter keeps the first variant's rules for directions and on-segment tests in every
// variant (its maths routines behave as MiscFunctions'), even where the third variant's own library
// compares directions by angle.
using CutterMath = MiscFunctions;

} // namespace tw

#pragma once

// What differs between the three kernel variants of the graph and mesh code, side by side.
// Everything else (every other tolerance, order and step) is shared.
//
// The maths library of each variant decides the same-direction test (componentwise in the first and
// second variants, within half a degree in the third) and the on-segment tests it is called with.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

namespace tw {

struct KernelVariant1 {
    static constexpr int Index = 1;
    using Math = MiscFunctions;
    // A node lying on a candidate link, in the companion graph's scans and the crawl's tests.
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2NodeLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant2 {
    static constexpr int Index = 2;
    using Math = MiscFunction2s;
    static constexpr double OnSegmentTolerance = 0.001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV2Nod2eLingForobj3d insertAPointInCOnnectionSystem";
};

struct KernelVariant3 {
    static constexpr int Index = 3;
    using Math = M3iscFunctions;
    static constexpr double OnSegmentTolerance = 0.00001;
    static constexpr const char* NodeMismatchLog =
        "Node number not same @ CollV32NodeLingForobj3d insertAPointInCOnnectionSystem";
};

} // namespace tw

namespace tw {

// The first variant's users call their maths library through an object of their own, the field
// MF; the other variants call static classes. The operations are static in every variant.
template <class V> struct MathsObject {};

template <> struct MathsObject<KernelVariant1> { MiscFunctions MF; };

} // namespace tw

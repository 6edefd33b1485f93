// The geometry library's point-in-solid test on a real polygon-face solid.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/polysolids/PrimitiveSolids.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PolySolidQueries, PointInABlockChoosesTheNearestFace) {
    auto block = PrimitiveSolids<PolySecondVariant>::CreateBlock(1, 1, 1, {0.5f, 0.5f, 0.5f}, 0, 0);
    // The answer is 2 inside and 1 outside; on a face the last argument comes back, as 7 does
    // below.
    EXPECT_EQ(MiscFunction2s::PtIsInsideE3dO({0.5f, 0.5f, 0.5f}, block, 0), 2);
    // Only 0.01 behind the plane z = 1 but 4 beyond the face x = 1: the distance to planes alone
    // would answer inside.
    EXPECT_EQ(MiscFunction2s::PtIsInsideE3dO({5, 0.5f, 0.99f}, block, 0), 1);
    EXPECT_EQ(MiscFunction2s::PtIsInsideE3dO({0.5f, 0.5f, 1}, block, 7), 7);
    EXPECT_EQ(M3iscFunctions::PtIsInsideE3dO({0.9f, 0.5f, 0.5f}, block, 0), 2);
    EXPECT_EQ(M3iscFunctions::PtIsInsideE3dO({1.5f, 1.5f, 0.5f}, block, 0), 1);
}

} // namespace
} // namespace tw

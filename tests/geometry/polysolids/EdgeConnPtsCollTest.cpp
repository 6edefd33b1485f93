/*
 * Checks that a fixed-size list of poses comes back ordered by line number first and then by
 * distance from the start of the line, whatever the order of insertion.
 */
#include "geometry/polysolids/EdgeConnPtsColl.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

PosDirRot At(Vec3 p) {
    PosDirRot pose;
    pose.Position = p;
    pose.Direction = {0, 0, 1};
    pose.Up = {0, 1, 0};
    // Up and the angle are set so that the test can tell which fields the list stores: the angle
    // survives, Up does not.
    pose.RotationAngle = 0.5f;
    return pose;
}

std::vector<float> XsInOrder(EdgeConnPtsColl& list) {
    std::vector<float> xs;
    // Reading moves a pointer held in the list, so it must be reset first. Each step yields a slot
    // index, not the sorted position.
    list.ResetIterationPointer();
    for (std::int64_t i = 0; i < list.NoOfItems; ++i) {
        xs.push_back(list.PDRs[static_cast<std::size_t>(list.GetItemAtPointerThenIncrPointer())].Position.x);
    }
    return xs;
}

TEST(EdgeConnPtsColl, KeepsPointsByLineAndDistanceFromTheLineStart) {
    EdgeConnPtsColl list(100);
    list.RefPts = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    PosDirRot pose = At({23, 0, 0});
    EXPECT_EQ(list.InsertConn(pose, 2, true), 99);
    pose.Position.x = 99; // the list holds a copy
    list.InsertConn(At({3, 0, 0}), 0, false);
    list.InsertConn(At({13, 0, 0}), 1, true);
    list.InsertConn(At({11, 0, 0}), 1, false);
    list.InsertConn(At({13, 0, 0}), 1, false); // same distance: after the first
    EXPECT_EQ(XsInOrder(list), (std::vector<float>{3, 11, 13, 13, 23}));
    const std::int64_t first = list.FirstEntry;
    EXPECT_EQ(list.LinkNos[static_cast<std::size_t>(first)], 0);
    EXPECT_FALSE(list.IsOut[static_cast<std::size_t>(first)]);
    EXPECT_FLOAT_EQ(list.PDRs[static_cast<std::size_t>(first)].RotationAngle, 0.5f);
    EXPECT_FLOAT_EQ(list.PDRs[static_cast<std::size_t>(first)].Up.y, 0.0f);
}

TEST(EdgeConnPtsColl, ALineWithoutReferenceKeepsInsertionOrder) {
    EdgeConnPtsColl list(10);
    list.InsertConn(At({5, 0, 0}), 3, true);
    list.InsertConn(At({1, 0, 0}), 3, false);
    list.InsertConn(At({7, 0, 0}), 1, false);
    EXPECT_EQ(XsInOrder(list), (std::vector<float>{7, 5, 1}));
}

} // namespace
} // namespace tw

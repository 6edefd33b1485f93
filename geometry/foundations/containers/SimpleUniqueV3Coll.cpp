/*
 * Collects points in two ways: one type reuses the id of a stored point within Tolerance, the
 * other appends to a growing array without comparing.
 */
#include "geometry/foundations/containers/SimpleUniqueV3Coll.h"

namespace tw {

SimpleUniqueV3Coll::SimpleUniqueV3Coll(std::int64_t MaxNoOfItems)
    : A3rrayLisst(MaxNoOfItems), V3s(ItemVal.size()) {}

std::int64_t SimpleUniqueV3Coll::AddV3(Vec3 V3) {
    // The first match in dense order wins, not the nearest, and each add scans the whole list.
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const std::int64_t id = ItemVal[k];
        if (Vec3::Distance(V3s[id], V3) < Tolerance) {
            return id;
        }
    }
    return AddV3WithoutCheck(V3);
}

std::int64_t SimpleUniqueV3Coll::AddV3WithoutCheck(Vec3 V3) {
    const std::int64_t id = AddNewItem();
    V3s[id] = V3;
    return id;
}

std::vector<Vec3> SimpleUniqueV3Coll::GetV3s() const {
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(NoOfItems));
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        points.push_back(V3s[ItemVal[k]]);
    }
    return points;
}

// Returns the new count, so the point's index is one less than the result.
std::int64_t V3CollectionSimple::Add(Vec3 V3V) {
    NoOfV3s += 1;
    if (static_cast<std::size_t>(NoOfV3s) > V3s.size()) {
        RedimRetain();
    }
    V3s[NoOfV3s - 1] = V3V;
    return NoOfV3s;
}

void V3CollectionSimple::RedimRetain() {
    // From an empty array the first add makes 1 + 50 = 51 slots; those from NoOfV3s on are spare,
    // so the array's size is not the number of points.
    V3s.resize(static_cast<std::size_t>(NoOfV3s) + 50);
}

} // namespace tw

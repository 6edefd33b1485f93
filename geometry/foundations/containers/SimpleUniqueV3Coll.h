#pragma once

// A set of distinct points: each point gets a pool id, and a new point within Tolerance (1e-5) of
// a held one returns that point's id. Ids index V3s from N - 1 downwards, while GetV3s lists the
// points in the order added. Nothing deletes from it.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"

#include <vector>

namespace tw {

class SimpleUniqueV3Coll : public A3rrayLisst {
public:
    explicit SimpleUniqueV3Coll(std::int64_t MaxNoOfItems);

    // The id of the first held point (in dense order) nearer than Tolerance, else a new id.
    std::int64_t AddV3(Vec3 V3);
    // A new id for V3 without looking for a near point.
    std::int64_t AddV3WithoutCheck(Vec3 V3);
    // The held points in dense order.
    std::vector<Vec3> GetV3s() const;

    // Indexed by id.
    std::vector<Vec3> V3s;
    float Tolerance = 0.00001f;
};

// A growable point array: grows by 50 entries when full.
class V3CollectionSimple {
public:
    V3CollectionSimple() : V3s(10) {}

    // Appends V3V; returns the new count (1 for the first point).
    std::int64_t Add(Vec3 V3V);
    // Replaces V3s by NoOfV3s + 50 entries, keeping the points held.
    void RedimRetain();

    std::int32_t NoOfV3s = 0;
    std::vector<Vec3> V3s;
};

} // namespace tw

#pragma once

// The valued list: an id pool whose live ids each carry one signed 64-bit value, addressed by dense
// position. Values may repeat. Items stand in the order added until the first delete; each delete
// moves the item at the last position into the freed one (the maze generation relies on this).

#include "geometry/foundations/containers/ArrayLisst.h"

namespace tw {

class SimpleArrayLisstWithLongValue : public ArrayLisst {
public:
    explicit SimpleArrayLisstWithLongValue(std::int64_t MaxNoOfItems);

    // Appends an item carrying LongVar; returns its id (also kept in LocVar).
    std::int64_t AddNewItemWithLongValue(std::int64_t LongVar);
    // The value at dense position LongVar (0 to NoOfItems - 1).
    std::int64_t GetValueByOrderedLocation(std::int64_t LongVar) const;
    // Deletes the item at dense position LocVar; the last item moves into that position.
    void DeleteByOrderedLocation(std::int64_t LocVar);
    // Deletes only the item at the highest position carrying LongVar, if any.
    void DeleteItemByLongValue(std::int64_t LongVar);
    // The highest position carrying LongVar, or -1.
    std::int64_t GetOrderedLocationOfLongValue(std::int64_t LongVar) const;

    // Indexed by id.
    std::vector<std::int64_t> LongValues;
    std::int64_t LocVar = -1;
};

using SimpleArrayLiss2tWithLongValue = SimpleArrayLisstWithLongValue;
using S3impleA3rrayLisstWithLongValue = SimpleArrayLisstWithLongValue;

} // namespace tw

/*
 * Stores a value for each id in LongValues and reaches it through the dense list, so callers work
 * with positions while deletes go through the pool. A position is valid only until the next
 * delete, which may move another item into it.
 */
#include "geometry/foundations/containers/SimpleArrayLisstWithLongValue.h"

namespace tw {

SimpleArrayLisstWithLongValue::SimpleArrayLisstWithLongValue(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), LongValues(ItemVal.size(), 0) {}

std::int64_t SimpleArrayLisstWithLongValue::AddNewItemWithLongValue(std::int64_t LongVar) {
    // The pool's own add, not the virtual slot.
    const std::int64_t id = ArrayLisst::AddNewItem();
    LocVar = id;
    LongValues[id] = LongVar;
    return id;
}

std::int64_t SimpleArrayLisstWithLongValue::GetValueByOrderedLocation(std::int64_t LongVar) const {
    CheckPosition(LongVar);
    return LongValues[ItemVal[LongVar]];
}

void SimpleArrayLisstWithLongValue::DeleteByOrderedLocation(std::int64_t LocVar_) {
    // Positions past the end hold stale ids that may be live elsewhere, so an unchecked delete
    // could remove the wrong item.
    CheckPosition(LocVar_);
    ArrayLisst::DeleteItem(ItemVal[LocVar_]);
}

void SimpleArrayLisstWithLongValue::DeleteItemByLongValue(std::int64_t LongVar) {
    const std::int64_t position = GetOrderedLocationOfLongValue(LongVar);
    if (position >= 0) {
        DeleteByOrderedLocation(position);
    }
}

std::int64_t SimpleArrayLisstWithLongValue::GetOrderedLocationOfLongValue(std::int64_t LongVar) const {
    std::int64_t found = -1;
    // Scans to the end so the last match wins: for 7, 9, 7, 4 and value 7 it returns 2, and
    // deleting there leaves 7, 9, 4.
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        if (LongValues[ItemVal[k]] == LongVar) {
            found = k;
        }
    }
    return found;
}

} // namespace tw

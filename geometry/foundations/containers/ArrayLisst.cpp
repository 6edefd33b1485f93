/*
 * Manages ids with a stack of free ids and a dense list of live ones, giving constant-time add and
 * delete. Each id is either live or on the stack, so NoOfItems + NoOfFreeItems equals the capacity
 * and neither array can overrun. ItemNoLoc leads from an id back to its dense position, which lets
 * a delete fill the hole without searching.
 */
#include "geometry/foundations/containers/ArrayLisst.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace tw {

namespace {
// Checked before the cast, since a negative capacity would become a huge unsigned size.
std::size_t CheckedCapacity(std::int64_t capacity) {
    if (capacity < 0 || capacity > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("id pool capacity out of range: " + std::to_string(capacity));
    }
    return static_cast<std::size_t>(capacity);
}
} // namespace

ArrayLisst::ArrayLisst(std::int64_t MaxNoOfItems) {
    Empty(MaxNoOfItems);
}

void ArrayLisst::Empty(std::int64_t MaxNoOfItems) {
    const std::size_t n = CheckedCapacity(MaxNoOfItems);
    // The quick reset needs all four arrays at the requested size; otherwise they are rebuilt
    // below.
    if (MaxNoOfItems == capacity() && IsExisting.size() == n && FreeItemVal.size() == n &&
        ItemNoLoc.size() == n) {
        // The entries changed since the last emptying back to their first values.
        const auto low = static_cast<std::size_t>(FewestFree);
        // In a pool of 5, three adds hand out 4, 3 and 2 and leave FewestFree at 2. Then dense
        // positions 0 to 2 and ids 2 to 4 are reset, and the rest still holds its first values.
        std::fill(ItemVal.begin(), ItemVal.begin() + static_cast<std::ptrdiff_t>(n - low), 0);
        for (std::size_t id = low; id < n; ++id) {
            IsExisting[id] = false;
            FreeItemVal[id] = static_cast<std::int64_t>(id);
            ItemNoLoc[id] = 0;
        }
        NoOfItems = 0;
        NoOfFreeItems = MaxNoOfItems;
        FewestFree = MaxNoOfItems;
        return;
    }
    ItemVal.assign(n, 0);
    IsExisting.assign(n, false);
    FreeItemVal.resize(n);
    for (std::int64_t j = 0; j < MaxNoOfItems; ++j) {
        FreeItemVal[static_cast<std::size_t>(j)] = j;
    }
    ItemNoLoc.assign(n, 0);
    NoOfItems = 0;
    NoOfFreeItems = MaxNoOfItems;
    FewestFree = MaxNoOfItems;
}

void ArrayLisst::CheckId(std::int64_t id) const {
    if (id < 0 || id >= capacity()) {
        throw std::out_of_range("id " + std::to_string(id) + " outside a pool of " +
                                std::to_string(capacity()));
    }
}

void ArrayLisst::CheckPosition(std::int64_t position) const {
    if (position < 0 || position >= NoOfItems) {
        throw std::out_of_range("position " + std::to_string(position) + " outside a list of " +
                                std::to_string(NoOfItems));
    }
}

std::int64_t ArrayLisst::AddNewItem() {
    if (NoOfFreeItems <= 0) {
        throw std::out_of_range("id pool of " + std::to_string(capacity()) + " is full");
    }
    const std::int64_t id = FreeItemVal[static_cast<std::size_t>(NoOfFreeItems - 1)];
    ItemVal[static_cast<std::size_t>(NoOfItems)] = id;
    ItemNoLoc[static_cast<std::size_t>(id)] = NoOfItems;
    NoOfItems += 1;
    IsExisting[static_cast<std::size_t>(id)] = true;
    NoOfFreeItems -= 1;
    FewestFree = std::min(FewestFree, NoOfFreeItems);
    return id;
}

void ArrayLisst::DeleteItem(std::int64_t ItemNo) {
    CheckId(ItemNo);
    const auto d = static_cast<std::size_t>(ItemNo);
    // Without this test a second delete would push the id twice, and two later adds would both
    // receive it.
    if (!IsExisting[d]) {
        return;
    }
    FreeItemVal[static_cast<std::size_t>(NoOfFreeItems)] = ItemNo;
    NoOfFreeItems += 1;
    const std::int64_t p = ItemNoLoc[d];
    // With live ids [3, 2, 1], deleting 3 moves 1 to position 0 and leaves [1, 2]; the next add
    // returns 3. When the deleted id is itself last, these writes change nothing.
    const std::int64_t e = ItemVal[static_cast<std::size_t>(NoOfItems - 1)];
    ItemNoLoc[static_cast<std::size_t>(e)] = p;
    ItemVal[static_cast<std::size_t>(p)] = e;
    IsExisting[d] = false;
    NoOfItems -= 1;
}

} // namespace tw

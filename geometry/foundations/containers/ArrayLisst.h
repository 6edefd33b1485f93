#pragma once

// The id pool on which every id-numbered collection of the kernel stands: it hands out ids from the
// fixed range 0 to N - 1, takes them back, and keeps the live ids in a dense list that users walk
// by position (ItemVal[0 .. NoOfItems - 1]). All storage is allocated by the constructor.
//
// The exact orders are relied on by mazes and triangulations: a fresh pool hands out N - 1 first and
// 0 last, the last id deleted is the first one reused, and a delete moves the id at the last
// position into the hole.

#include <cstdint>
#include <vector>

namespace tw {

class ArrayLisst {
public:
    // A pool of capacity MaxNoOfItems (0 to 2^31 - 1) with every id free.
    explicit ArrayLisst(std::int64_t MaxNoOfItems);
    virtual ~ArrayLisst() = default;
    // Every id free again, at capacity MaxNoOfItems, exactly as a new pool of that capacity; the
    // storage is kept, so a pool emptied over and over allocates nothing, and at an unchanged
    // capacity only the entries changed since the last emptying are written.
    void Empty(std::int64_t MaxNoOfItems);
    ArrayLisst(const ArrayLisst&) = default;
    ArrayLisst& operator=(const ArrayLisst&) = default;

    // Hands out the id on top of the free stack and appends it to the dense list. Throws
    // std::out_of_range, changing nothing, when no id is free.
    virtual std::int64_t AddNewItem();
    // Returns a live id to the pool; a free id is left alone. An id outside 0 to N - 1 throws
    // std::out_of_range before anything changes.
    virtual void DeleteItem(std::int64_t ItemNo);

    // N, fixed at construction.
    std::int64_t capacity() const { return static_cast<std::int64_t>(ItemVal.size()); }
    // Throws std::out_of_range unless 0 <= id < N.
    void CheckId(std::int64_t id) const;
    // Throws std::out_of_range unless 0 <= position < NoOfItems.
    void CheckPosition(std::int64_t position) const;

    // Dense list: positions 0 to NoOfItems - 1 hold the live ids; later entries are stale.
    std::vector<std::int64_t> ItemVal;
    std::int64_t NoOfItems = 0;
    // Indexed by id: true while the id is live.
    std::vector<bool> IsExisting;
    // Free-id stack: positions 0 to NoOfFreeItems - 1, top last.
    std::vector<std::int64_t> FreeItemVal;
    std::int64_t NoOfFreeItems = 0;
    // Indexed by id: the position of a live id in ItemVal.
    std::vector<std::int64_t> ItemNoLoc;
    // The fewest free ids there have been since the pool was made or emptied. Every id handed out
    // since, so every id-indexed entry changed since, is at least this; every dense-list entry
    // changed since lies below capacity() - FewestFree; the free stack changed only at and above it.
    std::int64_t FewestFree = 0;
};

// The variants share this pool unchanged.
using ArrayLiss2t = ArrayLisst;
using A3rrayLisst = ArrayLisst;

} // namespace tw

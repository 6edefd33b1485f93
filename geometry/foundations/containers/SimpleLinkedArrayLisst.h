#pragma once

// The linked list: an id pool whose live ids also stand in a doubly linked chain of their own,
// independent of the dense list, with insertion at the end, before or after a given id, removal
// anywhere and an iteration pointer. The base of the sorted lists and first-in first-out queues.
//
// -1 means no id in Parent, Child, FirstEntry, LastEntry and IterationPointer. A deleted id keeps
// its Parent and Child, so a pointer that stood on it still advances to the id that followed it.

#include "geometry/foundations/containers/ArrayLisst.h"

namespace tw {

class SimpleLinkedArrayLisst : public ArrayLisst {
public:
    explicit SimpleLinkedArrayLisst(std::int64_t MaxNoOfItems);

    // Appends a new id at the end of the chain.
    std::int64_t AddNewItem() override;
    // Removes a live id from the pool and the chain; a free id changes nothing.
    void DeleteItem(std::int64_t LongValVar) override;
    // Deletes the first id of the chain (through the virtual slot); nothing when empty.
    void DeleteFirstItem();
    // A new id linked in just before the live id BeforeThisNumber (also kept in LocVar).
    std::int64_t InsertBefore(std::int64_t BeforeThisNumber);
    // A new id linked in just after the live id AfterThisNumber.
    std::int64_t InsertAfter(std::int64_t AfterThisNumber);
    // The position of ItemNo counted from FirstEntry, or -1.
    std::int64_t GetPositionOfItemInChain(std::int64_t ItemNo) const;

    void ResetIterationPointer() { IterationPointer = FirstEntry; }
    std::int64_t GetItemAtPointer() const { return IterationPointer; }
    // Moves the pointer on; throws std::out_of_range once it has passed the last id.
    void IncrPointer();
    std::int64_t GetItemAtPointerThenIncrPointer();
    std::int64_t GetNextItemFromPointer() { return GetItemAtPointerThenIncrPointer(); }

    // Indexed by id.
    std::vector<std::int64_t> Parent;
    std::vector<std::int64_t> Child;
    std::int64_t FirstEntry = -1;
    std::int64_t LastEntry = -1;
    std::int64_t LocVar = -1;
    std::int64_t IterationPointer = -1;

private:
    // Throws unless id is live.
    void CheckLive(std::int64_t id) const;
};

using SimpleLinkedArrayLiss2t = SimpleLinkedArrayLisst;
using S3impleL3inkedA3rrayLisst = SimpleLinkedArrayLisst;

} // namespace tw

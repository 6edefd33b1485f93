/*
 * Threads the live ids of the pool on a chain through Parent and Child. Each change first goes
 * through the pool's own add or delete, which leaves the links alone, and then repairs the
 * neighbours' links and both ends. The order of the chain is therefore separate from that of the
 * dense list, which a delete reshuffles.
 */
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"

#include <stdexcept>
#include <string>

namespace tw {

SimpleLinkedArrayLisst::SimpleLinkedArrayLisst(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), Parent(ItemVal.size(), 0), Child(ItemVal.size(), 0) {}

void SimpleLinkedArrayLisst::CheckLive(std::int64_t id) const {
    CheckId(id);
    if (!IsExisting[id]) {
        throw std::out_of_range("id " + std::to_string(id) + " is not in the chain");
    }
}

std::int64_t SimpleLinkedArrayLisst::AddNewItem() {
    const std::int64_t id = ArrayLisst::AddNewItem();
    // The pool has already counted the new id, so 1 means the chain was empty.
    if (NoOfItems == 1) {
        FirstEntry = id;
        Parent[id] = -1;
        Child[id] = -1;
    } else {
        Parent[id] = LastEntry;
        Child[id] = -1;
        Child[LastEntry] = id;
    }
    LastEntry = id;
    return id;
}

void SimpleLinkedArrayLisst::DeleteItem(std::int64_t LongValVar) {
    CheckId(LongValVar);
    const std::int64_t d = LongValVar;
    if (!IsExisting[d]) {
        return;
    }
    ArrayLisst::DeleteItem(d);
    // The ends move first, using the deleted id's own links. For a sole entry both links are -1,
    // which leaves both ends at -1.
    if (d == FirstEntry) {
        FirstEntry = Child[d];
    }
    if (d == LastEntry) {
        LastEntry = Parent[d];
    }
    if (Parent[d] >= 0) {
        Child[Parent[d]] = Child[d];
    }
    if (Child[d] >= 0) {
        Parent[Child[d]] = Parent[d];
    }
}

void SimpleLinkedArrayLisst::DeleteFirstItem() {
    if (NoOfItems > 0) {
        DeleteItem(FirstEntry);
    }
}

std::int64_t SimpleLinkedArrayLisst::InsertBefore(std::int64_t BeforeThisNumber) {
    const std::int64_t b = BeforeThisNumber;
    // In an empty chain the given id is ignored. Otherwise it is checked before an id is taken,
    // because a just-freed id would be handed out again and linked to itself.
    if (NoOfItems > 0) {
        CheckLive(b);
    }
    // The overridden AddNewItem would also link the id at the end of the chain.
    const std::int64_t id = ArrayLisst::AddNewItem();
    LocVar = id;
    if (NoOfItems == 1) {
        FirstEntry = LastEntry = id;
        Parent[id] = Child[id] = -1;
        return id;
    }
    // Parent[b] must be read here and for the neighbour before it is overwritten below.
    Parent[id] = Parent[b];
    Child[id] = b;
    if (Parent[b] >= 0) {
        Child[Parent[b]] = id;
    }
    Parent[b] = id;
    if (b == FirstEntry) {
        FirstEntry = id;
    }
    return id;
}

std::int64_t SimpleLinkedArrayLisst::InsertAfter(std::int64_t AfterThisNumber) {
    const std::int64_t a = AfterThisNumber;
    if (NoOfItems > 0) {
        CheckLive(a);
    }
    const std::int64_t id = ArrayLisst::AddNewItem();
    if (NoOfItems == 1) {
        FirstEntry = LastEntry = id;
        Parent[id] = Child[id] = -1;
        return id;
    }
    Parent[id] = a;
    // Child[a] is likewise used before it changes; after the last entry it is -1, so the new id
    // ends the chain.
    Child[id] = Child[a];
    if (Child[a] >= 0) {
        Parent[Child[a]] = id;
    }
    Child[a] = id;
    if (a == LastEntry) {
        LastEntry = id;
    }
    return id;
}

std::int64_t SimpleLinkedArrayLisst::GetPositionOfItemInChain(std::int64_t ItemNo) const {
    std::int64_t current = FirstEntry;
    for (std::int64_t position = 0; position < NoOfItems && current >= 0; ++position) {
        if (current == ItemNo) {
            return position;
        }
        current = Child[current];
    }
    return -1;
}

void SimpleLinkedArrayLisst::IncrPointer() {
    CheckId(IterationPointer);
    IterationPointer = Child[IterationPointer];
}

std::int64_t SimpleLinkedArrayLisst::GetItemAtPointerThenIncrPointer() {
    // Read before advancing, so the last id is still returned. For a chain 3, 2 the calls give 3,
    // then 2, and the third throws.
    const std::int64_t id = IterationPointer;
    IncrPointer();
    return id;
}

} // namespace tw

/*
 * Holds distinct integers in id pools and threads them, in two of the three types, into doubly
 * linked chains. Three index spaces meet here: Alist.ItemVal turns a dense position into a pool
 * id, LongValue turns an id into a value, and LongValueLoc turns a value back into an id. The
 * chain links and the iteration pointer hold values rather than ids, with -1 for no neighbour. A
 * change therefore has to update the pool, both maps and the chain together, which is why the
 * chained set wraps the plain set's add and delete.
 */
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"

#include <stdexcept>
#include <string>

namespace tw {

namespace {
void CheckValueRange(std::int64_t value, std::int64_t capacity) {
    if (value < 0 || value >= capacity) {
        throw std::out_of_range("value " + std::to_string(value) + " outside a set of " +
                                std::to_string(capacity));
    }
}
} // namespace

// The arrays take their size from Alist, which works because Alist is declared before them in the
// class and so is built first.
UniqueLongArrayLisst::UniqueLongArrayLisst(std::int64_t MaxNoOfItems)
    : Alist(MaxNoOfItems), LongValue(Alist.ItemVal.size(), 0),
      LongValueLoc(Alist.ItemVal.size(), NotAMember) {}

void UniqueLongArrayLisst::Empty(std::int64_t MaxNoOfItems) {
    Alist.Empty(MaxNoOfItems);
    LongValue.assign(Alist.ItemVal.size(), 0);
    LongValueLoc.assign(Alist.ItemVal.size(), NotAMember);
    LongVar = -1;
}

void UniqueLongArrayLisst::CheckValue(std::int64_t value) const {
    CheckValueRange(value, capacity());
}

bool UniqueLongArrayLisst::IsMember(std::int64_t value) const {
    if (value < 0 || value >= capacity()) {
        return false;
    }
    const std::int64_t id = LongValueLoc[value];
    // A recorded id counts only while the pool still holds it and it maps back to the same value,
    // so an entry left behind by a deletion made directly on Alist does not pass for a member.
    return id != NotAMember && Alist.IsExisting[id] && LongValue[id] == value;
}

std::int64_t UniqueLongArrayLisst::AddItem(std::int64_t LongValVar) {
    CheckValue(LongValVar);
    if (IsMember(LongValVar)) {
        return LongValueLoc[LongValVar];
    }
    const std::int64_t id = Alist.AddNewItem();
    LongVar = id;
    LongValue[id] = LongValVar;
    LongValueLoc[LongValVar] = id;
    return id;
}

std::int64_t UniqueLongArrayLisst::DeleteItemByVal(std::int64_t LongValVar) {
    CheckValue(LongValVar);
    if (!IsMember(LongValVar)) {
        return 0;
    }
    const std::int64_t id = LongValueLoc[LongValVar];
    Alist.DeleteItem(id);
    // LongValue[id] keeps the old value; clearing the value's own entry is enough to end its
    // membership.
    LongValueLoc[LongValVar] = NotAMember;
    return id;
}

void UniqueLongArrayLisst::DeleteByLoc(std::int64_t LocVar) {
    // The virtual call lets a chained set unlink the member as well.
    DeleteItemByVal(GetItemByLoc(LocVar));
}

std::int64_t UniqueLongArrayLisst::GetItemByLoc(std::int64_t LocVar) const {
    Alist.CheckPosition(LocVar);
    return LongValue[Alist.ItemVal[LocVar]];
}

void UniqueLongArrayLisst::FillThisList() {
    for (std::int64_t v = 0; v < capacity(); ++v) {
        AddItem(v);
    }
}

LinkedUniqueLongArrayLisst::LinkedUniqueLongArrayLisst(std::int64_t MaxNoOfItems)
    : UniqueLongArrayLisst(MaxNoOfItems), Parent(LongValue.size(), 0), Child(LongValue.size(), 0) {}

std::int64_t LinkedUniqueLongArrayLisst::AddItem(std::int64_t LongValVar) {
    CheckValue(LongValVar);
    if (IsMember(LongValVar)) {
        return LongValueLoc[LongValVar];
    }
    const std::int64_t id = UniqueLongArrayLisst::AddItem(LongValVar);
    const std::int64_t v = LongValVar;
    // The base call has already counted v, so a count of 1 means the set was empty. The chain then
    // starts afresh without reading LastEntry. Adding 5 and then 2 gives FirstEntry 5, LastEntry
    // 2, Child[5] = 2 and Parent[2] = 5.
    if (Alist.NoOfItems == 1) {
        FirstEntry = v;
        Parent[v] = -1;
        Child[v] = -1;
    } else {
        Parent[v] = LastEntry;
        Child[v] = -1;
        Child[LastEntry] = v;
    }
    LastEntry = v;
    return id;
}

// Joins the neighbours of v to each other and moves the chain ends off it. The links of v itself
// stay as they were, so an iteration pointer standing on v can still step on. Removing the sole
// member sets both ends to -1.
void LinkedUniqueLongArrayLisst::Unlink(std::int64_t v) {
    if (v == FirstEntry) {
        FirstEntry = Child[v];
    }
    if (v == LastEntry) {
        LastEntry = Parent[v];
    }
    if (Parent[v] >= 0) {
        Child[Parent[v]] = Child[v];
    }
    if (Child[v] >= 0) {
        Parent[Child[v]] = Parent[v];
    }
}

std::int64_t LinkedUniqueLongArrayLisst::DeleteItemByVal(std::int64_t LongValVar) {
    CheckValue(LongValVar);
    // Membership is read first because the base deletion clears it, and unlinking a value that was
    // not in the chain would follow stale links.
    const bool wasMember = IsMember(LongValVar);
    const std::int64_t result = UniqueLongArrayLisst::DeleteItemByVal(LongValVar);
    if (wasMember) {
        Unlink(LongValVar);
    }
    return result;
}

// The chain must already run from large to small. With 9, 5, 2 held, 7 passes 9 and goes in before
// 5, while 1 finds no smaller member and is appended. In a chain 2, 7 built by plain adds,
// inserting 7 again meets 2 first and throws std::invalid_argument.
std::int64_t LinkedUniqueLongArrayLisst::InsertItemByDescendingOrder(std::int64_t LongValueVar) {
    const std::int64_t v = LongValueVar;
    CheckValue(v);
    std::int64_t c = FirstEntry;
    for (std::int64_t step = 0; step < Alist.NoOfItems && c >= 0; ++step) {
        if (c < v) {
            InsertBeforeItemValue(v, c);
            break;
        }
        if (c == v) {
            return LongValueLoc[v];
        }
        c = Child[c];
    }
    // After an insertion in the loop v is a member, so this call just returns its id; otherwise it
    // appends v.
    return AddItem(v);
}

std::int64_t LinkedUniqueLongArrayLisst::InsertBeforeItemValue(std::int64_t LongValueVar,
                                                               std::int64_t BeforeThisLongVal) {
    const std::int64_t v = LongValueVar;
    const std::int64_t b = BeforeThisLongVal;
    CheckValue(v);
    CheckValue(b);
    // Linking a member twice or next to a non-member would break the chain.
    if (IsMember(v) || !IsMember(b)) {
        throw std::invalid_argument("InsertBeforeItemValue needs a new value and a member to precede");
    }
    // The base version is named because this class's own AddItem would also link v at the end of
    // the chain.
    const std::int64_t id = UniqueLongArrayLisst::AddItem(v);
    if (b == FirstEntry) {
        FirstEntry = v;
    }
    // Parent[b] has to be copied before it is overwritten below. LastEntry needs no change, since
    // v always stands before another member.
    Parent[v] = Parent[b];
    Child[v] = b;
    if (Parent[b] != -1) {
        Child[Parent[b]] = v;
    }
    Parent[b] = v;
    return id;
}

void LinkedUniqueLongArrayLisst::MoveNextPointer() {
    CheckValue(PointerForIteration);
    PointerForIteration = Child[PointerForIteration];
}

std::int64_t LinkedUniqueLongArrayLisst::GetLongValueAndMovePointerToNext() {
    // ResetPointer must come first, as the pointer starts at -1. Past the end the move throws, so
    // -1 is not returned as a value.
    const std::int64_t value = PointerForIteration;
    MoveNextPointer();
    return value;
}

LinkedArraylisst::LinkedArraylisst(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), Parent(ItemVal.size(), 0), Child(ItemVal.size(), 0),
      LongValue(ItemVal.size(), 0), LongValueLoc(ItemVal.size(), -1) {}

std::int64_t LinkedArraylisst::AddNewItemLAL(std::int64_t LVal) {
    CheckValueRange(LVal, capacity());
    const std::int64_t held = LongValueLoc[LVal];
    if (held >= 0 && IsExisting[held] && LongValue[held] == LVal) {
        return held;
    }
    const std::int64_t id = AddNewItem();
    LongValue[id] = LVal;
    LongValueLoc[LVal] = id;
    // LastEntry alone tells whether the chain is empty; deleting the last remaining member sets it
    // back to -1.
    if (LastEntry == -1) {
        FirstEntry = LVal;
    } else {
        Child[LastEntry] = LVal;
    }
    Parent[LVal] = LastEntry;
    Child[LVal] = -1;
    LastEntry = LVal;
    return id;
}

void LinkedArraylisst::DeleteItemByVal(std::int64_t LongValVar) {
    const std::int64_t v = LongValVar;
    CheckValueRange(v, capacity());
    const std::int64_t held = LongValueLoc[v];
    if (held < 0 || !IsExisting[held] || LongValue[held] != v) {
        return;
    }
    DeleteItem(held);
    LongValueLoc[v] = -1;
    // The ends move before the neighbours are joined, and both steps read the links of v, which
    // stay unchanged.
    if (v == LastEntry) {
        LastEntry = Parent[v];
    }
    if (v == FirstEntry) {
        FirstEntry = Child[v];
    }
    if (Parent[v] >= 0) {
        Child[Parent[v]] = Child[v];
    }
    if (Child[v] >= 0) {
        Parent[Child[v]] = Parent[v];
    }
}

} // namespace tw

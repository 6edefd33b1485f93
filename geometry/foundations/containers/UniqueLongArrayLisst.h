#pragma once

// A set of small non-negative integers (node, link or mesh numbers of another collection), each
// held at most once and listed by dense position. It holds an id pool: each member occupies one
// pool id, the pool's dense list orders the members, and two arrays map member to id and back.
// Values run from 0 to N - 1 and all N fit; a value outside that range throws std::out_of_range.

#include "geometry/foundations/containers/ArrayLisst.h"

namespace tw {

class UniqueLongArrayLisst {
public:
    // LongValueLoc of a value that is not a member.
    static constexpr std::int64_t NotAMember = -1;

    explicit UniqueLongArrayLisst(std::int64_t MaxNoOfItems);
    virtual ~UniqueLongArrayLisst() = default;
    // No member, at capacity MaxNoOfItems, exactly as a new set of that capacity, keeping the
    // storage. The chained sets below have chains of their own, which this leaves alone.
    void Empty(std::int64_t MaxNoOfItems);
    UniqueLongArrayLisst(const UniqueLongArrayLisst&) = default;
    UniqueLongArrayLisst& operator=(const UniqueLongArrayLisst&) = default;

    // Makes LongValVar a member (listed last) and returns its pool id; a member already held
    // returns its id and changes nothing.
    virtual std::int64_t AddItem(std::int64_t LongValVar);
    // Removes a member (the member listed last moves into its position) and returns the pool id
    // it was held under; returns 0 for a value that is not a member.
    virtual std::int64_t DeleteItemByVal(std::int64_t LongValVar);
    // Removes the member listed at dense position LocVar.
    virtual void DeleteByLoc(std::int64_t LocVar);
    // The member listed at dense position LocVar.
    virtual std::int64_t GetItemByLoc(std::int64_t LocVar) const;
    // Adds 0, 1, ..., N - 1 in that order.
    void FillThisList();

    bool IsMember(std::int64_t value) const;
    std::int64_t capacity() const { return Alist.capacity(); }

    ArrayLisst Alist;
    // Indexed by pool id: the member held under it.
    std::vector<std::int64_t> LongValue;
    // Indexed by value: the pool id of a member, NotAMember otherwise.
    std::vector<std::int64_t> LongValueLoc;
    std::int64_t LongVar = -1;

protected:
    void CheckValue(std::int64_t value) const;
};

// The value-ordered chain: the unique-value set with its members linked, by value, in a doubly
// linked chain. Values inserted through InsertItemByDescendingOrder stand largest first, the
// order in which the face-mesh solids remove faces without moving one still to be removed.
class LinkedUniqueLongArrayLisst : public UniqueLongArrayLisst {
public:
    explicit LinkedUniqueLongArrayLisst(std::int64_t MaxNoOfItems);

    // Adds as the set does and appends the new member at the end of the chain.
    std::int64_t AddItem(std::int64_t LongValVar) override;
    // Deletes as the set does and unlinks the member.
    std::int64_t DeleteItemByVal(std::int64_t LongValVar) override;
    // Inserts before the first smaller member; returns the pool id the value is held under.
    std::int64_t InsertItemByDescendingOrder(std::int64_t LongValueVar);
    // Adds a value that is not yet a member just before the member BeforeThisLongVal.
    std::int64_t InsertBeforeItemValue(std::int64_t LongValueVar, std::int64_t BeforeThisLongVal);

    void ResetPointer() { PointerForIteration = FirstEntry; }
    // Throws std::out_of_range once the pointer has passed the last member.
    void MoveNextPointer();
    std::int64_t GetLongValueAndMovePointerToNext();

    // Indexed by value.
    std::vector<std::int64_t> Parent;
    std::vector<std::int64_t> Child;
    std::int64_t FirstEntry = -1;
    std::int64_t LastEntry = -1;
    std::int64_t PointerForIteration = -1;

private:
    void Unlink(std::int64_t v);
};

// A value chain on a pool: the pool itself, whose ids each hold a distinct value, with the values
// chained in the order added.
class LinkedArraylisst : public ArrayLisst {
public:
    explicit LinkedArraylisst(std::int64_t MaxNoOfItems);

    // Appends LVal to the chain unless it is a member already; returns its pool id.
    std::int64_t AddNewItemLAL(std::int64_t LVal);
    // Removes a member from the pool and the chain; nothing for a value that is not a member.
    void DeleteItemByVal(std::int64_t LongValVar);

    // Indexed by value.
    std::vector<std::int64_t> Parent;
    std::vector<std::int64_t> Child;
    std::int64_t FirstEntry = -1;
    std::int64_t LastEntry = -1;
    // Indexed by pool id.
    std::vector<std::int64_t> LongValue;
    // Indexed by value: the pool id of a member, -1 otherwise.
    std::vector<std::int64_t> LongValueLoc;
};

using UniqueLongArrayLiss2t = UniqueLongArrayLisst;
using U3niqueLongA3rrayLisst = UniqueLongArrayLisst;
using LinkedUniqueLongArrayLiss2t = LinkedUniqueLongArrayLisst;
using L3inkedU3niqueLongA3rrayLisst = LinkedUniqueLongArrayLisst;
using LinkedArrayLiss2t = LinkedArraylisst;
using L3inkedA3rrayLisst = LinkedArraylisst;

} // namespace tw

/*
 * Checks a family of fixed-capacity containers that work on integer ids rather than pointers. The
 * pool hands out ids from the top down and keeps the live ones packed at the front of an array;
 * the linked lists add Parent and Child links over it, with -1 marking either end. Other
 * containers store values, keep them unique, or order them by size or by position along a line.
 * Iteration runs through a stored pointer that must be reset before each walk and that throws once
 * it has passed the end.
 */
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/containers/SimpleArrayLisstWithLongValue.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"
#include "geometry/foundations/containers/SimpleUniqueV3Coll.h"
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"
#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace tw {
namespace {

// Only the first NoOfItems entries of ItemVal are live, so the copy stops there.
std::vector<std::int64_t> Dense(const ArrayLisst& pool) {
    return {pool.ItemVal.begin(), pool.ItemVal.begin() + pool.NoOfItems};
}

std::vector<std::int64_t> Chain(const SimpleLinkedArrayLisst& list) {
    std::vector<std::int64_t> ids;
    // The walk is bounded by the item count rather than by the -1 at the end, so a broken link
    // that forms a loop fails a check instead of hanging the test.
    for (std::int64_t id = list.FirstEntry, k = 0; k < list.NoOfItems; ++k, id = list.Child[id]) {
        ids.push_back(id);
    }
    return ids;
}

// Checks that live and free ids together cover each id exactly once, and that ItemNoLoc is the
// inverse of ItemVal. Deletion relies on that inverse to find the hole it must fill.
void ExpectPoolInvariants(const ArrayLisst& pool) {
    ASSERT_EQ(pool.NoOfItems + pool.NoOfFreeItems, pool.capacity());
    std::vector<int> seen(static_cast<std::size_t>(pool.capacity()), 0);
    for (std::int64_t k = 0; k < pool.NoOfItems; ++k) {
        const std::int64_t id = pool.ItemVal[k];
        EXPECT_TRUE(pool.IsExisting[id]);
        EXPECT_EQ(pool.ItemNoLoc[id], k);
        ++seen[id];
    }
    for (std::int64_t k = 0; k < pool.NoOfFreeItems; ++k) {
        const std::int64_t id = pool.FreeItemVal[k];
        EXPECT_FALSE(pool.IsExisting[id]);
        ++seen[id];
    }
    for (int count : seen) {
        EXPECT_EQ(count, 1);
    }
}

TEST(IdPool, HandsOutDownwardsReusesLastFreedAndFillsHolesFromTheEnd) {
    ArrayLisst pool(4);
    EXPECT_EQ(pool.AddNewItem(), 3);
    EXPECT_EQ(pool.AddNewItem(), 2);
    EXPECT_EQ(pool.AddNewItem(), 1);
    EXPECT_EQ(pool.AddNewItem(), 0);
    // Copied before the failing call, to show that a refused add leaves the live ids as they were.
    const ArrayLisst full = pool;
    EXPECT_THROW(pool.AddNewItem(), std::out_of_range);
    EXPECT_EQ(Dense(pool), Dense(full));
    EXPECT_EQ(pool.NoOfFreeItems, 0);

    pool.DeleteItem(2);
    // The live ids were 3, 2, 1, 0. The last one, 0, moves into the place of 2, so positions are
    // not stable across a delete.
    EXPECT_EQ(Dense(pool), (std::vector<std::int64_t>{3, 0, 1}));
    EXPECT_EQ(pool.ItemNoLoc[0], 1);
    EXPECT_EQ(pool.AddNewItem(), 2);
    EXPECT_EQ(Dense(pool), (std::vector<std::int64_t>{3, 0, 1, 2}));
    pool.DeleteItem(3);
    pool.DeleteItem(1);
    EXPECT_EQ(Dense(pool), (std::vector<std::int64_t>{2, 0}));
    pool.DeleteItem(1); // already free
    EXPECT_EQ(Dense(pool), (std::vector<std::int64_t>{2, 0}));
    // Freed ids come back last in, first out: 3 was freed before 1, so 1 returns first. Deleting 1
    // a second time did not queue it twice.
    EXPECT_EQ(pool.AddNewItem(), 1);
    EXPECT_EQ(pool.AddNewItem(), 3);
    EXPECT_THROW(pool.DeleteItem(-1), std::out_of_range);
    EXPECT_THROW(pool.DeleteItem(4), std::out_of_range);
    ExpectPoolInvariants(pool);

    // A capacity of 0 can be built but never filled; a negative one is refused at construction.
    ArrayLisst empty(0);
    EXPECT_THROW(empty.AddNewItem(), std::out_of_range);
    EXPECT_THROW(ArrayLisst(-1), std::out_of_range);
}

TEST(IdPool, RandomAddsAndDeletesKeepPoolAndChainInvariants) {
    // The fixed seed makes the sequence the same on each run, so a failing step can be repeated.
    std::mt19937 random(7);
    SimpleLinkedArrayLisst list(16);
    for (int step = 0; step < 2000; ++step) {
        if (list.NoOfFreeItems > 0 && (list.NoOfItems == 0 || random() % 3 != 0)) {
            if (list.NoOfItems > 0 && random() % 2 == 0) {
                // The anchor is drawn from the live ids, because a dead one throws while the list
                // holds items.
                list.InsertBefore(list.ItemVal[random() % list.NoOfItems]);
            } else {
                list.AddNewItem();
            }
        } else {
            // Drawn from all 16 ids, so it often hits a free one, which must change nothing.
            list.DeleteItem(static_cast<std::int64_t>(random() % 16));
        }
        ExpectPoolInvariants(list);
        std::vector<std::int64_t> chain = Chain(list);
        std::vector<std::int64_t> dense = Dense(list);
        // An empty list has -1 for both ends, which cannot be used as an index.
        if (!chain.empty()) {
            EXPECT_EQ(chain.back(), list.LastEntry);
            EXPECT_EQ(list.Child[list.LastEntry], -1);
            EXPECT_EQ(list.Parent[list.FirstEntry], -1);
        }
        // The chain follows insertion links and the pool its packing, so they hold the same ids in
        // different orders; sorting compares them as sets.
        std::sort(chain.begin(), chain.end());
        std::sort(dense.begin(), dense.end());
        ASSERT_EQ(chain, dense);
    }
}

TEST(ValuedList, DeletesByPositionAndOnlyTheLastMatchByValue) {
    SimpleArrayLisstWithLongValue list(6);
    for (std::int64_t v : {2, 3, 4, 5, 6, 9}) {
        list.AddNewItemWithLongValue(v);
    }
    // Six adds use ids 5 down to 0: the first position holds id 5, and LocVar holds the latest id,
    // 0.
    EXPECT_EQ(list.ItemVal[0], 5);
    EXPECT_EQ(list.LocVar, 0);
    // Removing position 0 takes out the value 2, and the last value, 9, moves into its place.
    list.DeleteByOrderedLocation(0);
    std::vector<std::int64_t> values;
    for (std::int64_t k = 0; k < list.NoOfItems; ++k) {
        values.push_back(list.GetValueByOrderedLocation(k));
    }
    EXPECT_EQ(values, (std::vector<std::int64_t>{9, 3, 4, 5, 6}));
    EXPECT_THROW(list.GetValueByOrderedLocation(5), std::out_of_range);

    SimpleArrayLisstWithLongValue repeats(4);
    for (std::int64_t v : {7, 8, 7}) {
        repeats.AddNewItemWithLongValue(v);
    }
    // The lookup reports the last match: 7 stands at positions 0 and 2. A missing value gives -1,
    // and deleting one does nothing.
    EXPECT_EQ(repeats.GetOrderedLocationOfLongValue(7), 2);
    repeats.DeleteItemByLongValue(7);
    ASSERT_EQ(repeats.NoOfItems, 2);
    EXPECT_EQ(repeats.GetValueByOrderedLocation(0), 7);
    EXPECT_EQ(repeats.GetValueByOrderedLocation(1), 8);
    repeats.DeleteItemByLongValue(42);
    EXPECT_EQ(repeats.NoOfItems, 2);
    EXPECT_EQ(repeats.GetOrderedLocationOfLongValue(42), -1);
}

TEST(LinkedList, InsertsDeletesAndIterates) {
    SimpleLinkedArrayLisst list(5);
    EXPECT_EQ(list.FirstEntry, -1);
    list.DeleteFirstItem();
    EXPECT_EQ(list.AddNewItem(), 4);
    EXPECT_EQ(list.AddNewItem(), 3);
    EXPECT_EQ(list.AddNewItem(), 2);
    EXPECT_EQ(list.InsertBefore(3), 1);
    EXPECT_EQ(list.LocVar, 1);
    EXPECT_EQ(Chain(list), (std::vector<std::int64_t>{4, 1, 3, 2}));
    // Inserting before the head must also move FirstEntry, or the new item could not be reached.
    EXPECT_EQ(list.InsertBefore(4), 0);
    EXPECT_EQ(list.FirstEntry, 0);
    list.DeleteItem(4);
    EXPECT_EQ(Chain(list), (std::vector<std::int64_t>{0, 1, 3, 2}));
    // A deleted id keeps its links.
    EXPECT_EQ(list.Parent[4], 0);
    EXPECT_EQ(list.Child[4], 1);
    list.DeleteFirstItem();
    EXPECT_EQ(Chain(list), (std::vector<std::int64_t>{1, 3, 2}));
    EXPECT_EQ(list.GetPositionOfItemInChain(2), 2);
    EXPECT_EQ(list.GetPositionOfItemInChain(4), -1);
    // Id 4 was deleted above, so it cannot serve as an anchor although its old links are still
    // there.
    EXPECT_THROW(list.InsertBefore(4), std::out_of_range);
    EXPECT_THROW(list.InsertBefore(-1), std::out_of_range);

    list.ResetIterationPointer();
    std::vector<std::int64_t> walked;
    for (std::int64_t k = 0; k < list.NoOfItems; ++k) {
        walked.push_back(list.GetItemAtPointerThenIncrPointer());
    }
    EXPECT_EQ(walked, Chain(list));
    EXPECT_EQ(list.GetItemAtPointer(), -1);
    // Stepping past the end throws and leaves the pointer at -1, so the failed call does not
    // disturb the state.
    EXPECT_THROW(list.GetNextItemFromPointer(), std::out_of_range);
    EXPECT_EQ(list.GetItemAtPointer(), -1);

    const std::int64_t last = list.InsertAfter(list.LastEntry);
    EXPECT_EQ(list.LastEntry, last);
    // Chain returns a copy of the ids, so deleting from the list does not upset the loop.
    for (std::int64_t id : Chain(list)) {
        list.DeleteItem(id);
    }
    EXPECT_EQ(list.FirstEntry, -1);
    EXPECT_EQ(list.LastEntry, -1);
    // On an empty list the anchor is not checked: id 3 is dead here, yet the insert succeeds and
    // the new item becomes both ends.
    const std::int64_t only = list.InsertBefore(3);
    EXPECT_EQ(list.FirstEntry, only);
    EXPECT_EQ(list.LastEntry, only);
}

TEST(UniqueSet, HoldsAllValuesIncludingTheOneUnderIdZero) {
    UniqueLongArrayLisst set(4);
    EXPECT_EQ(set.AddItem(2), 3);
    EXPECT_EQ(set.AddItem(0), 2);
    // A value already present gives back its existing id, and the count stays at 2.
    EXPECT_EQ(set.AddItem(2), 3);
    EXPECT_EQ(set.Alist.NoOfItems, 2);
    EXPECT_EQ(set.GetItemByLoc(1), 0);
    EXPECT_EQ(set.DeleteItemByVal(2), 3);
    EXPECT_EQ(set.GetItemByLoc(0), 0);
    // Deleting an absent value returns 0, which is also a valid id, so the result alone does not
    // tell whether anything was removed.
    EXPECT_EQ(set.DeleteItemByVal(3), 0);
    // Values double as indexes, so only 0 up to capacity - 1 are accepted.
    EXPECT_THROW(set.AddItem(4), std::out_of_range);
    EXPECT_THROW(set.AddItem(-1), std::out_of_range);

    UniqueLongArrayLisst filled(4);
    filled.FillThisList();
    for (std::int64_t v = 0; v < 4; ++v) {
        EXPECT_EQ(filled.GetItemByLoc(v), v);
        EXPECT_TRUE(filled.IsMember(v));
    }
    // Filling gives value 0 the id 3 and value 3 the id 0. Id 0 must count as present, or this add
    // would store 3 a second time.
    EXPECT_EQ(filled.AddItem(3), 0);
    EXPECT_EQ(filled.Alist.NoOfItems, 4);
    for (std::int64_t v = 0; v < 4; ++v) {
        filled.DeleteItemByVal(v);
        EXPECT_FALSE(filled.IsMember(v));
    }
    EXPECT_EQ(filled.Alist.NoOfItems, 0);

    UniqueLongArrayLisst byPosition(4);
    byPosition.AddItem(1);
    byPosition.AddItem(3);
    byPosition.DeleteByLoc(0);
    EXPECT_FALSE(byPosition.IsMember(1));
    EXPECT_TRUE(byPosition.IsMember(3));
}

TEST(ValueOrderedChain, WalksLargestFirstWhileTheSetListsInsertionOrder) {
    LinkedUniqueLongArrayLisst chain(10);
    std::int64_t firstSeven = -1;
    for (std::int64_t v : {3, 7, 5, 7, 9, 1}) {
        const std::int64_t id = chain.InsertItemByDescendingOrder(v);
        if (v == 7) {
            if (firstSeven < 0) {
                firstSeven = id;
            }
            // The second 7 must return the id of the first rather than make a new entry.
            EXPECT_EQ(id, firstSeven);
        }
    }
    auto walk = [&] {
        std::vector<std::int64_t> values;
        chain.ResetPointer();
        for (std::int64_t k = 0; k < chain.Alist.NoOfItems; ++k) {
            values.push_back(chain.GetLongValueAndMovePointerToNext());
        }
        EXPECT_EQ(chain.PointerForIteration, -1);
        return values;
    };
    EXPECT_EQ(walk(), (std::vector<std::int64_t>{9, 7, 5, 3, 1}));
    std::vector<std::int64_t> listed;
    for (std::int64_t k = 0; k < chain.Alist.NoOfItems; ++k) {
        listed.push_back(chain.GetItemByLoc(k));
    }
    // The packed list keeps the order of insertion, with the repeated 7 left out; only the links
    // are sorted by size.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{3, 7, 5, 9, 1}));
    // The walk above left the pointer at -1, so there is nothing to move on from.
    EXPECT_THROW(chain.MoveNextPointer(), std::out_of_range);
    chain.DeleteItemByVal(9);
    // FirstEntry, LastEntry and the links hold values here, not pool ids, which is why 0 is a real
    // entry and only -1 means none.
    EXPECT_EQ(chain.FirstEntry, 7);
    chain.InsertItemByDescendingOrder(0);
    EXPECT_EQ(walk(), (std::vector<std::int64_t>{7, 5, 3, 1, 0}));
    EXPECT_EQ(chain.LastEntry, 0);

    LinkedArraylisst onPool(6);
    onPool.AddNewItemLAL(5);
    onPool.AddNewItemLAL(0);
    EXPECT_EQ(onPool.Child[5], 0);
    onPool.DeleteItemByVal(5);
    EXPECT_EQ(onPool.FirstEntry, 0);
    EXPECT_EQ(onPool.LastEntry, 0);
    EXPECT_EQ(onPool.Parent[0], -1);
}

TEST(PointList, KeepsPointsSortedAlongTheLineOnBothSidesOfTheStart) {
    Vect3LinkedArrLiss2t list(50, {0, 0, 0}, {10, 0, 0}, true);
    EXPECT_EQ(list.InsertAV3({5, 0, 0}), 49);
    EXPECT_EQ(list.InsertAV3({2, 0, 0}), 48);
    EXPECT_EQ(list.InsertAV3({8, 0, 0}), 47);
    // A point within 0.01 of a stored one returns that point's id and leaves its coordinates
    // unchanged.
    EXPECT_EQ(list.InsertAV3({2.005f, 0, 0}), 48);
    EXPECT_EQ(list.GetV3InArr(), (std::vector<Vec3>{{2, 0, 0}, {5, 0, 0}, {8, 0, 0}}));
    list.ResetIterationPointer();
    EXPECT_EQ(list.GetV3AtPointerAndIcr(), (Vec3{2, 0, 0}));
    EXPECT_EQ(list.GetV3AtPointerAndIcr(), (Vec3{5, 0, 0}));
    EXPECT_EQ(list.GetV3AtPointerAndIcr(), (Vec3{8, 0, 0}));
    EXPECT_THROW(list.GetV3AtPointer(), std::out_of_range);

    // With false as the last argument the list starts out holding both ends of the line; with true
    // it starts empty.
    Vect3LinkedArrLisst ends(50, {0, 0, 0}, {10, 0, 0}, false);
    ends.InsertAV3({5, 0, 0});
    EXPECT_EQ(ends.GetV3InArr(), (std::vector<Vec3>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}));
    const std::int64_t atStart = ends.FirstEntry;
    EXPECT_EQ(ends.InsertAV3({0.009f, 0, 0}), atStart);
    EXPECT_NE(ends.InsertAV3({0.01f, 0, 0}), atStart);

    // Crossings behind the start in any order come back sorted.
    const std::vector<float> xs = {3, -4, 1, -1, 6, -2.5f, 0.5f};
    // next_permutation reaches all 5040 orders only when it starts from the sorted one. The values
    // lie at least 0.5 apart, so none merge.
    std::vector<float> order = xs;
    std::sort(order.begin(), order.end());
    do {
        Vect3LinkedArrLisst around(50, {0, 0, 0}, {1, 0, 0}, true);
        for (float x : order) {
            around.InsertAV3({x, 0, 0});
        }
        std::vector<float> sorted = xs;
        std::sort(sorted.begin(), sorted.end());
        std::vector<float> got;
        for (Vec3 p : around.GetV3InArr()) {
            got.push_back(p.x);
        }
        ASSERT_EQ(got, sorted);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(DistinctPoints, MergesWithinTolerance) {
    SimpleUniqueV3Coll set(10);
    const std::int64_t a = set.AddV3({1, 1, 1});
    EXPECT_EQ(a, 9);
    EXPECT_EQ(set.AddV3({1, 1, 1}), a);
    EXPECT_EQ(set.AddV3({1.000005f, 1, 1}), a);
    // The merge distance lies between 0.000005 and 0.00002: the smaller offset above returned the
    // old id, this one takes a new one.
    EXPECT_EQ(set.AddV3({1.00002f, 1, 1}), 8);
    // Skips the search and stores a duplicate, which is why three points are listed below.
    EXPECT_EQ(set.AddV3WithoutCheck({1, 1, 1}), 7);
    EXPECT_EQ(set.GetV3s().size(), 3u);

    V3CollectionSimple grow;
    for (int k = 1; k <= 11; ++k) {
        // Add returns the number of points so far, counted from 1, so the point lies at index k -
        // 1.
        EXPECT_EQ(grow.Add({static_cast<float>(k), 0, 0}), k);
    }
    // The vector's size is its storage with spare room, not the number of points. The tenth point
    // must keep its value as the storage grows.
    EXPECT_EQ(grow.V3s.size(), 61u);
    EXPECT_EQ(grow.V3s[9].x, 10.0f);
}

} // namespace
} // namespace tw

/*
 * Keeps the undo chain in O3dList and the solids in O3ds under the same entry ids, with
 * CurrentMain marking the step on show. Steps before CurrentMain can be undone and those after it
 * redone, so moving along Parent or Child and switching scene objects is all that undo and redo
 * do. The constructor adds the base entry first, and the other methods rely on it staying at the
 * head of the chain.
 */
#include "geometry/facesolids/UndoHistory.h"

namespace tw {

template <class V>
UndoHistory<V>::UndoHistory(std::int64_t NoOfItemsVar)
    : O3ds(static_cast<std::size_t>(NoOfItemsVar)), O3dList(NoOfItemsVar) {
    FirstItemInO3dList = AddO3dInLink(nullptr);
}

template <class V> typename UndoHistory<V>::Solid* UndoHistory<V>::SolidOf(std::int64_t entry) const {
    return entry < 0 ? nullptr : O3ds.at(static_cast<std::size_t>(entry)).get();
}

// Makes room, then appends. One id is kept free: with capacity 10 the chain grows to 9 entries,
// the base and 8 steps, and the next step first drops the oldest, going to 8 and back to 9. If
// steps were undone, unlinking them frees ids, so the oldest step is kept.
template <class V> std::int64_t UndoHistory<V>::AddO3dInLink(std::shared_ptr<Solid> O3dV) {
    const bool oneFreeLeft = O3dList.NoOfItems + 1 == O3dList.capacity();
    if (oneFreeLeft && CurrentMain == O3dList.LastEntry) {
        // Full: the oldest step goes, the base entry stays.
        const std::int64_t oldest =
            FirstItemInO3dList >= 0 ? O3dList.Child[static_cast<std::size_t>(FirstItemInO3dList)] : -1;
        if (oldest >= 0) {
            DeleteO3dByItemNo(oldest);
        }
    } else {
        // The undone steps stay hidden in the scene; they are only unlinked.
        for (std::int64_t entry = O3dList.LastEntry; entry != -1 && entry != CurrentMain;) {
            // Walks back from the newest entry to the current one, which becomes LastEntry, so the
            // new step is linked directly after it.
            const std::int64_t previous = O3dList.Parent[static_cast<std::size_t>(entry)];
            O3dList.DeleteItem(entry);
            entry = previous;
        }
    }
    const std::int64_t id = O3dList.AddNewItem();
    O3ds[static_cast<std::size_t>(id)] = std::move(O3dV);
    CurrentMain = id;
    return id;
}

template <class V> void UndoHistory<V>::DeleteO3dByItemNo(std::int64_t ItemNoV) {
    // The base entry has no solid, so the scene part is skipped for it here and in the two methods
    // below.
    if (Solid* solid = SolidOf(ItemNoV)) {
        solid->TurnOffAllMEsh();
    }
    // The current entry may not stay on a freed id.
    if (CurrentMain == ItemNoV) {
        CurrentMain = O3dList.Parent[static_cast<std::size_t>(ItemNoV)];
    }
    O3dList.DeleteItem(ItemNoV);
}

template <class V> void UndoHistory<V>::InactivateO3dByItemNo(std::int64_t ItemNoV) {
    if (Solid* solid = SolidOf(ItemNoV)) {
        solid->InactivateAllMesh();
    }
}

template <class V> void UndoHistory<V>::ActivateO3dByItemNo(std::int64_t ItemNoV) {
    if (Solid* solid = SolidOf(ItemNoV)) {
        solid->ActivateAllMesh();
    }
}

template <class V> void UndoHistory<V>::UndoFunction() {
    const std::int64_t previous =
        CurrentMain < 0 ? -1 : O3dList.Parent[static_cast<std::size_t>(CurrentMain)];
    // The base entry has no parent, so undo stops there. Undoing the first step hides its solid
    // and shows nothing.
    if (previous == -1) {
        return;
    }
    InactivateO3dByItemNo(CurrentMain);
    CurrentMain = previous;
    ActivateO3dByItemNo(CurrentMain);
}

template <class V> void UndoHistory<V>::RedoFunction() {
    const std::int64_t next = CurrentMain < 0 ? -1 : O3dList.Child[static_cast<std::size_t>(CurrentMain)];
    if (next == -1) {
        return;
    }
    InactivateO3dByItemNo(CurrentMain);
    CurrentMain = next;
    ActivateO3dByItemNo(CurrentMain);
}

template <class V> void UndoHistory<V>::Reset() {
    const std::int64_t count = O3dList.NoOfItems;
    // Starts at the newest entry rather than the current one, so undone steps that are still
    // linked are destroyed too.
    std::int64_t entry = O3dList.LastEntry;
    for (std::int64_t k = 0; k < count && entry != -1 && entry != FirstItemInO3dList; ++k) {
        const std::int64_t previous = O3dList.Parent[static_cast<std::size_t>(entry)];
        DeleteO3dByItemNo(entry);
        entry = previous;
    }
    CurrentMain = FirstItemInO3dList;
}

template class UndoHistory<FaceFirstVariant>;
template class UndoHistory<FaceSecondVariant>;
template class UndoHistory<FaceThirdVariant>;

} // namespace tw

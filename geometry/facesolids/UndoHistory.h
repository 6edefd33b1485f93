#pragma once

// An undo and redo history of face-mesh solids: a chain of entries, oldest first, from a base
// entry without a solid (the state before the first step); one entry is current. Undoing or
// redoing hides the current solid's per-face scene objects and shows the neighbour's; a new step
// after some undos discards the steps that could have been redone. The solids are shared with the
// caller; the history only switches and destroys their scene objects. Fixed capacity: a full
// history drops its oldest step and keeps the base entry.

#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

template <class V> class UndoHistory {
public:
    using Solid = FaceMeshSolid<V>;

    explicit UndoHistory(std::int64_t NoOfItemsVar);

    // Appends a step after dropping the redo branch; it becomes current. Returns its entry id.
    std::int64_t AddO3dInLink(std::shared_ptr<Solid> O3dV);
    // Destroys the entry's scene objects and unlinks it; a current entry hands over to the
    // previous one.
    void DeleteO3dByItemNo(std::int64_t ItemNoV);
    void InactivateO3dByItemNo(std::int64_t ItemNoV);
    void ActivateO3dByItemNo(std::int64_t ItemNoV);
    void UndoFunction();
    void RedoFunction();
    // Drops every step back to the base entry, destroying their scene objects newest first.
    void Reset();

    // Indexed by entry id; the base entry holds none.
    std::vector<std::shared_ptr<Solid>> O3ds;
    SimpleLinkedArrayLisst O3dList;
    ClassForDestroyMonoB DestroyObj;
    std::int64_t CurrentMain = -1;
    std::int64_t FirstItemInO3dList = -1;

private:
    Solid* SolidOf(std::int64_t entry) const;
};

using CollectionObj3dForUndo = UndoHistory<FaceFirstVariant>;
using CollectionObj3dForUnd2o = UndoHistory<FaceSecondVariant>;
using C3ollectionObj3dForUndo = UndoHistory<FaceThirdVariant>;

} // namespace tw

/*
 * Splits a rectangle at random into a tree of smaller ones and then hands out the undivided ones
 * one by one. CreateASubdividedRec builds the tree in a fixed pool of records linked by number.
 * InitIter must follow it, since it sizes the iteration state from the tree's depth, and
 * GetTheNextRNoIter is then called until it returns -2.
 */
#include "houses/PaneSubdivision.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <cmath>
#include <cstddef>

namespace tw {

namespace {
constexpr std::size_t InitialChildSlots = 5;
} // namespace

// Unused slots hold 0, which looks like a record number, so NoOfChild and not the size of Children
// tells how many entries count.
W3allCreator::RectCls::RectCls(std::int64_t ParentV) : Parent(ParentV), Children(InitialChildSlots, 0) {}

void W3allCreator::RectCls::AddAChild(std::int64_t ChildNoV) {
    Children.at(static_cast<std::size_t>(NoOfChild)) = ChildNoV;
    ++NoOfChild;
    // One slot always stays free.
    if (static_cast<std::size_t>(NoOfChild) == Children.size()) {
        Children.resize(Children.size() * 2, 0);
    }
}

W3allCreator::RectColl::RectColl(std::int64_t MaxNoOfItems, float MinSubdLenV)
    : A3rrayLisst(MaxNoOfItems), Rects(static_cast<std::size_t>(MaxNoOfItems)), MinSubdLen(MinSubdLenV) {}

std::int64_t W3allCreator::RectColl::AddItem4RC(float XXV, float YYV, Vec2 InsPt, std::int64_t ParentV) {
    const std::int64_t id = AddNewItem();
    RectCls rect(ParentV);
    rect.XX = XXV;
    rect.YY = YYV;
    rect.Pos = InsPt;
    RectAt(id) = rect;
    if (ParentV != -1) {
        RectAt(ParentV).AddAChild(id);
    }
    return id;
}

bool W3allCreator::RectColl::SubDivideARect(std::int64_t RNo) {
    Random& random = World::Current().random();
    const bool acrossWidth = random.Range(0, 2) == 1;
    const RectCls rect = Rect(RNo);
    const float L = acrossWidth ? rect.XX : rect.YY;
    // A side no longer than MinSubdLen gives a ceiling of 1 and so no split, which helps end the
    // recursion. With side 3 and minimum 1 the draw reaches up to 3 pieces.
    const int n = random.Range(1, static_cast<int>(std::ceil(L / MinSubdLen)) + 1);
    // Either all n pieces fit in the pool or none is made, so a rectangle is never partly covered
    // by children.
    if (n < 2 || n > NoOfFreeItems) {
        return false;
    }
    const float piece = L / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float along = piece * static_cast<float>(i);
        if (acrossWidth) {
            AddItem4RC(piece, rect.YY, {rect.Pos.x + along, rect.Pos.y}, RNo);
        } else {
            AddItem4RC(rect.XX, piece, {rect.Pos.x, rect.Pos.y + along}, RNo);
        }
    }
    return true;
}

void W3allCreator::RectColl::CreateASubdividedRec(float XXV, float YYV) {
    const std::int64_t root = AddItem4RC(XXV, YYV, {0.0f, 0.0f}, -1);
    MainParent = root;
    MaxChildLevel = 0;
    SubdLoop(root, 0);
}

void W3allCreator::RectColl::SubdLoop(std::int64_t RNoV, int ChildLevelOfParent, Vec2 /*InsPt*/) {
    SubDivideARect(RNoV);
    // This also counts the level below a leaf, so an undivided root gives 1 and the iterator has
    // at least one index slot.
    if (ChildLevelOfParent + 1 > MaxChildLevel) {
        MaxChildLevel = ChildLevelOfParent + 1;
    }
    const int children = Rect(RNoV).NoOfChild;
    for (int i = 0; i < children; ++i) {
        SubdLoop(Rect(RNoV).Children[static_cast<std::size_t>(i)], ChildLevelOfParent + 1);
    }
}

void W3allCreator::RectColl::InitIter() {
    LatestIterChLev.assign(static_cast<std::size_t>(MaxChildLevel), 0);
    EndOfListReached = false;
}

std::int64_t W3allCreator::RectColl::GetTheNextRNoIter() {
    if (EndOfListReached) {
        return -2;
    }
    std::int64_t r = MainParent;
    // Follows the stored child index at each level down to a leaf. With a root of children A and
    // B, where A has children C and D, successive calls return C, D, B and then -2.
    for (int d = 0; d < MaxChildLevel && Rect(r).NoOfChild > 0; ++d) {
        const int index = LatestIterChLev.at(static_cast<std::size_t>(d));
        if (index >= Rect(r).NoOfChild) {
            EndOfListReached = true;
            return -2;
        }
        r = Rect(r).Children[static_cast<std::size_t>(index)];
    }
    std::int64_t toAdvance = -1;
    const int level = FindLevelToIncLoop(0, MainParent, toAdvance);
    if (level == -1) {
        EndOfListReached = true;
        return r;
    }
    LatestIterChLev.at(static_cast<std::size_t>(level)) += 1;
    // Deeper indexes restart at 0 so that the next branch begins with its first child.
    for (std::size_t d = static_cast<std::size_t>(level) + 1; d < LatestIterChLev.size(); ++d) {
        LatestIterChLev[d] = 0;
    }
    return r;
}

// Finds the deepest level on the current path that still has a next sibling, or -1 when the
// current leaf is the last one.
int W3allCreator::RectColl::FindLevelToIncLoop(int LevelV, std::int64_t ThisLevelRno,
                                               std::int64_t& RNoToInc) {
    const RectCls& rect = Rect(ThisLevelRno);
    if (rect.NoOfChild == 0) {
        return -1;
    }
    const int index = LatestIterChLev.at(static_cast<std::size_t>(LevelV));
    const int deeper =
        FindLevelToIncLoop(LevelV + 1, rect.Children.at(static_cast<std::size_t>(index)), RNoToInc);
    if (deeper != -1) {
        return deeper;
    }
    if (index + 1 < rect.NoOfChild) {
        RNoToInc = ThisLevelRno;
        return LevelV;
    }
    return -1;
}

} // namespace tw

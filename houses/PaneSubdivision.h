#pragma once

// The random subdivision of a window into panes: each rectangle is cut at most once, into equal
// side-by-side or stacked strips, and the cuts recurse depth first; a leaf iterator hands the
// uncut rectangles out once each in creation order. Sizes in the window's own x-y plane (world
// units). The cuts draw from the engine's shared random generator, so panes differ per run.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "houses/WallCreator.h"

#include <cstdint>
#include <vector>

namespace tw {

class W3allCreator::RectCls {
public:
    explicit RectCls(std::int64_t ParentV = -1);

    void AddAChild(std::int64_t ChildNoV);

    float XX = 0.0f;
    float YY = 0.0f;
    // Lower-left corner.
    Vec2 Pos;
    std::int64_t Parent = -1;
    // Ids of the rectangles cut from this one; the slots double whenever the count reaches them.
    std::vector<std::int64_t> Children;
    int NoOfChild = 0;
};

class W3allCreator::RectColl : public A3rrayLisst {
public:
    RectColl(std::int64_t MaxNoOfItems, float MinSubdLenV);

    std::int64_t AddItem4RC(float XXV, float YYV, Vec2 InsPt, std::int64_t ParentV);
    // One random cut; true when children were made. A cut that would overflow the pool is refused
    // and leaves the rectangle whole.
    bool SubDivideARect(std::int64_t RNo);
    void CreateASubdividedRec(float XXV, float YYV);
    void SubdLoop(std::int64_t RNoV, int ChildLevelOfParent, Vec2 InsPt = {});
    void InitIter();
    // The next leaf id, or -2 when all have been handed out.
    std::int64_t GetTheNextRNoIter();
    int FindLevelToIncLoop(int LevelV, std::int64_t ThisLevelRno, std::int64_t& RNoToInc);

    const RectCls& Rect(std::int64_t id) const { return Rects.at(static_cast<std::size_t>(id)); }

    std::vector<RectCls> Rects;
    float MinSubdLen = 0.0f;
    std::int64_t MainParent = -1;
    int MaxChildLevel = 0;
    Vec3 IterLatestInsPt;
    std::vector<int> LatestIterChLev;
    bool EndOfListReached = false;

private:
    RectCls& RectAt(std::int64_t id) { return Rects.at(static_cast<std::size_t>(id)); }
};

} // namespace tw

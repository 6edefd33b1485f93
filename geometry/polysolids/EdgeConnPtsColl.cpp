/*
 * Keeps roof connection points sorted by walking the linked order from the first entry and
 * inserting ahead of the first one that must follow. The base list hands out ids and holds the
 * order, while the pose, line and exit arrays are filled at the same id.
 */
#include "geometry/polysolids/EdgeConnPtsColl.h"

namespace tw {

EdgeConnPtsColl::EdgeConnPtsColl(std::int64_t MaxNoOfItems)
    : SimpleLinkedArrayLisst(MaxNoOfItems), PDRs(static_cast<std::size_t>(MaxNoOfItems)),
      LinkNos(static_cast<std::size_t>(MaxNoOfItems), 0),
      IsOut(static_cast<std::size_t>(MaxNoOfItems), false) {}

std::int64_t EdgeConnPtsColl::InsertConn(const PosDirRot& PDRV, int LineNo, bool IsOutV) {
    // Without a reference point for its line a point goes last on that line.
    const bool hasReference = LineNo >= 0 && static_cast<std::size_t>(LineNo) < RefPts.size();
    const Vec3 reference = hasReference ? RefPts[static_cast<std::size_t>(LineNo)] : Vec3();
    std::int64_t before = -1;
    std::int64_t X = FirstEntry;
    for (std::int64_t visited = 0; visited < NoOfItems && X != -1; ++visited) {
        const auto slot = static_cast<std::size_t>(X);
        const bool laterLine = LinkNos[slot] > LineNo;
        // The comparison is strict, so equal distances keep insertion order. With points held at
        // distances 2 and 5, a new one at 3 stops at the 5 and goes before it.
        const bool nearerOnLine =
            hasReference && LinkNos[slot] == LineNo &&
            Vec3::Distance(PDRV.Position, reference) < Vec3::Distance(PDRs[slot].Position, reference);
        if (laterLine || nearerOnLine) {
            before = X;
            break;
        }
        X = Child[slot];
    }
    const std::int64_t id = before != -1 ? InsertBefore(before) : AddNewItem();
    const auto slot = static_cast<std::size_t>(id);
    PDRs[slot] = PosDirRot();
    PDRs[slot].Position = PDRV.Position;
    PDRs[slot].Direction = PDRV.Direction;
    PDRs[slot].RotationAngle = PDRV.RotationAngle;
    LinkNos[slot] = LineNo;
    IsOut[slot] = IsOutV;
    return id;
}

} // namespace tw

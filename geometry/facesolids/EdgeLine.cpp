/*
 * Keeps the points of an edge sorted by distance from MSPt by relinking SubPtsArrangement, while
 * each point stays in its slot of SubPts.
 */
#include "geometry/facesolids/EdgeLine.h"

namespace tw {

void EdgeLineForO3d::Reset() {
    SubPts.assign(static_cast<std::size_t>(Capacity), Vec3());
    SubPtsArrangement = SimpleLinkedArrayLisst(Capacity);
}

std::int64_t EdgeLineForO3d::InsertPoint(Vec3 PtV) {
    const float d = Vec3::Distance(MSPt, PtV);
    std::int64_t before = -1;
    for (std::int64_t entry = SubPtsArrangement.FirstEntry; entry != -1;
         entry = SubPtsArrangement.Child[static_cast<std::size_t>(entry)]) {
        // Strictly farther, so a point at an equal distance goes after those already there; if
        // none is farther, it is appended.
        if (Vec3::Distance(MSPt, SubPts[static_cast<std::size_t>(entry)]) > d) {
            before = entry;
            break;
        }
    }
    const std::int64_t id =
        before == -1 ? SubPtsArrangement.AddNewItem() : SubPtsArrangement.InsertBefore(before);
    SubPts[static_cast<std::size_t>(id)] = PtV;
    return id;
}

} // namespace tw

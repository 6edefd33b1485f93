/*
 * Keeps points sorted along a line by walking the inherited chain and comparing signed projections
 * on Dir. Ids from the base list index V3Arr, so a point stays in its slot while the chain alone
 * carries the order. Insertion and reading at the pointer share one iteration pointer, so an
 * insertion disturbs a read in progress.
 */
#include "geometry/foundations/containers/Vect3LinkedArrLisst.h"

namespace tw {

Vect3LinkedArrLisst::Vect3LinkedArrLisst(std::int64_t MaxNoOfItems, Vec3 SPtVar, Vec3 EPtVar,
                                         bool DontInsertPoints)
    : SimpleLinkedArrayLisst(MaxNoOfItems), V3Arr(ItemVal.size()), SPt(SPtVar), EPt(EPtVar),
      Dir(EPtVar - SPtVar) {
    if (!DontInsertPoints) {
        // SPt enters the empty list directly; an EPt closer than 0.01 to it merges, leaving one
        // point.
        InsertAV3(SPt);
        InsertAV3(EPt);
    }
}

float Vect3LinkedArrLisst::Along(Vec3 offsetFromStart) const {
    return Vec3::Dot(offsetFromStart, Dir) / Vec3::Magnitude(Dir);
}

std::int64_t Vect3LinkedArrLisst::InsertAV3(Vec3 V3Var) {
    if (NoOfItems == 0) {
        const std::int64_t id = AddNewItem();
        V3Arr[id] = V3Var;
        return id;
    }
    DirVar1 = V3Var - SPt;
    ResetIterationPointer();
    for (std::int64_t step = 0; step < NoOfItems; ++step) {
        const std::int64_t q = GetItemAtPointer();
        if (q == -1) {
            break;
        }
        // Merging is tested before order, so 3.995 joins a point held at 4 instead of going in
        // before it.
        if (Vec3::Distance(V3Var, V3Arr[q]) < MergeDistance) {
            return q;
        }
        DirVar2 = V3Arr[q] - SPt;
        // Both sides signed: a held point behind SPt counts as behind, not by its distance. With
        // SPt = EPt both are not-a-number and the test never holds.
        if (Along(DirVar1) < Along(DirVar2)) {
            break;
        }
        IncrPointer();
    }
    // On a line from 0 to 10, inserting 4 stops at 10 and goes in before it; inserting 12 runs off
    // the end, reads -1 here and is appended.
    const std::int64_t at = GetItemAtPointer();
    const std::int64_t id = at >= 0 ? InsertBefore(at) : AddNewItem();
    V3Arr[id] = V3Var;
    return id;
}

Vec3 Vect3LinkedArrLisst::GetV3AtPointer() const {
    CheckId(IterationPointer);
    return V3Arr[IterationPointer];
}

std::vector<Vec3> Vect3LinkedArrLisst::GetV3InArr() const {
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(NoOfItems));
    // Following Child from FirstEntry leaves the iteration pointer alone.
    std::int64_t id = FirstEntry;
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        points.push_back(V3Arr[id]);
        id = Child[id];
    }
    return points;
}

Vec3 Vect3LinkedArrLiss2t::GetV3AtPointerAndIcr() {
    const Vec3 point = GetV3AtPointer();
    IncrPointer();
    return point;
}

} // namespace tw

#pragma once

// Points along a line from SPt to EPt, kept in order along the line, a new point merging into a
// held one closer than 0.01. The edge-polygon routines insert every crossing of an edge with a
// plane and read the crossings back in order as stretches along the cut line.
//
// Points are ordered by their signed projection on EPt - SPt, so crossings on either side of SPt
// come back sorted. When SPt equals EPt no projection exists and unmerged points are appended.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"

#include <vector>

namespace tw {

class Vect3LinkedArrLisst : public SimpleLinkedArrayLisst {
public:
    // Closer than this, a new point merges into a held one.
    static constexpr float MergeDistance = 0.01f;

    // Unless DontInsertPoints, SPtVar and then EPtVar are inserted at once.
    Vect3LinkedArrLisst(std::int64_t MaxNoOfItems, Vec3 SPtVar, Vec3 EPtVar, bool DontInsertPoints);

    // Inserts V3Var in order, or finds the held point it merges with; returns the id it is held
    // under. The iteration pointer stays where the walk left it.
    std::int64_t InsertAV3(Vec3 V3Var);
    // The point at the iteration pointer; throws std::out_of_range past the last point.
    Vec3 GetV3AtPointer() const;
    // The points in chain order.
    std::vector<Vec3> GetV3InArr() const;

    // Indexed by id.
    std::vector<Vec3> V3Arr;
    Vec3 SPt;
    Vec3 EPt;
    Vec3 Dir;
    Vec3 DirVar1;
    Vec3 DirVar2;

private:
    // The signed distance from SPt along Dir of a point's projection.
    float Along(Vec3 offsetFromStart) const;
};

// The second and third variants also step the pointer while reading.
class Vect3LinkedArrLiss2t : public Vect3LinkedArrLisst {
public:
    using Vect3LinkedArrLisst::Vect3LinkedArrLisst;
    // The point at the pointer; the pointer then moves to the next point.
    Vec3 GetV3AtPointerAndIcr();
};

using V3ect3LinkedArrLisst = Vect3LinkedArrLiss2t;

} // namespace tw

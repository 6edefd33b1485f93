#pragma once

// A fan: the points linked to one centre, chained in the order of their angle about a normal,
// turned from a forward point (angle 0) as FindAngleCW measures it. A fan holds at most 20 points,
// the forward and back points included; equal angles keep their order of arrival.

#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

template <class Library> class BasicAngleFan {
public:
    static constexpr int Capacity = 20;

    BasicAngleFan() : PtNoList(Capacity) {}

    // Stores the centre, points and normal, and adds the forward point (angle 0) and the back
    // point. Meant for a new fan.
    void SetBasePoints(Vec3 CenterPt, Vec3 BackPt, Vec3 ForwardPt, Vec3 NormalV);
    // Adds a point after every point of smaller or equal angle; returns its point number.
    std::int64_t AddPt(Vec3 PtV);
    // The first gap of more than half a turn between neighbours in chain order: CPt, then the
    // points on either side of the gap; an empty array when there is none. A gap that wraps past
    // the forward point counts too.
    std::vector<Vec3> FindReflexAng() const;

    Vec3 CPt;
    std::array<Vec3, Capacity> OPts{};
    std::array<float, Capacity> AngleFromBase{};
    Vec3 FV3;
    Vec3 BV3;
    std::int64_t PtNoV = 0;
    float AngV = 0.0f;
    Vec3 NormV;
    std::int64_t IterationNoV = 0;
    SimpleLinkedArrayLiss2t PtNoList;

private:
    float AngleOf(Vec3 p) const;
    void Store(std::int64_t number, Vec3 p, float angle);
};

using NLinkArrByAngleForEdge = BasicAngleFan<MiscFunction2s>;
using N3LinkArrByAngleForEdge = BasicAngleFan<M3iscFunctions>;

} // namespace tw

#include "geometry/graph/DontCrossLines.h"

#include <cmath>

namespace tw {

template <class V>
ConstraintSegments<V>::ConstraintSegments(std::int64_t MaxNoOfItemsVar)
    : ArrayLisst(MaxNoOfItemsVar), DCLs(static_cast<std::size_t>(MaxNoOfItemsVar)) {}

template <class V> std::int64_t ConstraintSegments<V>::InsertALine(Vec3 P1, Vec3 P2) {
    const std::int64_t id = AddNewItem();
    DCLs.at(static_cast<std::size_t>(id)) = DontCrossLinesCls{P1, P2};
    return id;
}

template <class V>
bool ConstraintSegments<V>::LineCanCross(Vec3 P1, Vec3 P2, bool /*PassThruParallelLines*/) const {
    Crossings.clear();
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const std::int64_t id = ItemVal[static_cast<std::size_t>(k)];
        const DontCrossLinesCls& segment = DCLs[static_cast<std::size_t>(id)];
        Vec3 meeting;
        if (!SegmentsCross<V>(P1, P2, segment.SPt, segment.EPt, meeting)) {
            continue;
        }
        if (static_cast<double>(Vec3::Distance(meeting, P1)) > 0.001 &&
            static_cast<double>(Vec3::Distance(meeting, P2)) > 0.001) {
            Crossings.push_back({id, meeting});
            return false;
        }
    }
    return true;
}

template <class V> Vec3 ConstraintSegments<V>::ReferenceNormal() const {
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const DontCrossLinesCls& first = DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(k)])];
        const std::int64_t nextPosition = k + 1 < NoOfItems ? k + 1 : 0;
        const DontCrossLinesCls& second =
            DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(nextPosition)])];
        if (V::Math::IsParallel3d(first.SPt, first.EPt, second.SPt, second.EPt)) {
            continue;
        }
        return V::Math::GetNormal(Vec3::Zero(), first.EPt - first.SPt, second.EPt - second.SPt);
    }
    return Vec3::Zero();
}

template <class V> bool ConstraintSegments<V>::PtIsInsideThisDCL(Vec3 P1) const {
    const auto segmentAt = [this](std::int64_t k) -> const DontCrossLinesCls& {
        return DCLs[static_cast<std::size_t>(ItemVal[static_cast<std::size_t>(k)])];
    };
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const DontCrossLinesCls& segment = segmentAt(k);
        const Vec3 closest = V::Math::ClosestPointAlongLine(P1, segment.SPt, segment.EPt);
        if (Vec3::Distance(P1, closest) < 1e-5f) {
            return true;
        }
    }
    const auto scaleUp = [](Vec3 v) {
        for (int i = 0; i < 10 && Vec3::Magnitude(v) < 1e-4f; ++i) {
            v = v * 10.0f;
        }
        return v;
    };
    const Vec3 reference = scaleUp(ReferenceNormal());
    double sum = 0.0;
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const DontCrossLinesCls& segment = segmentAt(k);
        const float seen = V::Math::FindAngle(P1, segment.SPt, segment.EPt, 1e-4f);
        const Vec3 normal = scaleUp(V::Math::GetNormal(P1, segment.SPt, segment.EPt));
        if (V::Math::VectSameDir(reference, normal, 0.001)) {
            sum += seen;
        } else {
            sum -= seen;
        }
    }
    const float magnitude = static_cast<float>(std::fabs(sum));
    if (magnitude < 0.03f) {
        return false;
    }
    const float turns = magnitude / 6.2831855f;
    const float whole = std::round(turns);
    // A sum that rounds to zero turns winds round nothing: inside needs at least one whole turn.
    return std::fabs(turns - whole) < 0.01f && whole >= 1.0f;
}

template class ConstraintSegments<KernelVariant1>;
template class ConstraintSegments<KernelVariant2>;
template class ConstraintSegments<KernelVariant3>;

} // namespace tw

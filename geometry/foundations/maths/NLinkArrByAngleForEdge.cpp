/*
 * Keeps points sorted by angle around a centre through a linked list, so they are never moved in
 * the arrays: the number the list hands out is the index of a point in OPts and AngleFromBase.
 * SetBasePoints must run first, because AngleOf measures from the forward point it stores.
 * FindReflexAng then walks the chain and compares neighbouring angles.
 */
#include "geometry/foundations/maths/NLinkArrByAngleForEdge.h"

namespace tw {

namespace {
constexpr float HalfTurn = 3.1415927f;
constexpr float FullTurn = 6.2831855f;
} // namespace

template <class Library> float BasicAngleFan<Library>::AngleOf(Vec3 p) const {
    return static_cast<float>(Library::FindAngleCW(CPt, FV3, p, NormV, 1e-4f));
}

template <class Library> void BasicAngleFan<Library>::Store(std::int64_t number, Vec3 p, float angle) {
    OPts[static_cast<std::size_t>(number)] = p;
    AngleFromBase[static_cast<std::size_t>(number)] = angle;
}

template <class Library>
void BasicAngleFan<Library>::SetBasePoints(Vec3 CenterPt, Vec3 BackPt, Vec3 ForwardPt, Vec3 NormalV) {
    CPt = CenterPt;
    FV3 = ForwardPt;
    BV3 = BackPt;
    NormV = NormalV;
    PtNoV = PtNoList.AddNewItem();
    Store(PtNoV, ForwardPt, 0.0f);
    PtNoV = PtNoList.AddNewItem();
    // Appended without a search, which keeps the order only while the forward point is the sole
    // entry.
    Store(PtNoV, BackPt, AngleOf(BackPt));
}

template <class Library> std::int64_t BasicAngleFan<Library>::AddPt(Vec3 PtV) {
    const float angle = AngleOf(PtV);
    PtNoList.ResetIterationPointer();
    for (std::int64_t k = 0; k < PtNoList.NoOfItems; ++k) {
        const std::int64_t number = PtNoList.GetItemAtPointerThenIncrPointer();
        IterationNoV = number;
        // With angles 0, 1 and 2 stored, a new 1 is put before the 2, behind the earlier 1.
        if (AngleFromBase[static_cast<std::size_t>(number)] > angle) {
            const std::int64_t added = PtNoList.InsertBefore(number);
            Store(added, PtV, angle);
            return added;
        }
    }
    const std::int64_t added = PtNoList.AddNewItem();
    Store(added, PtV, angle);
    return added;
}

template <class Library> std::vector<Vec3> BasicAngleFan<Library>::FindReflexAng() const {
    const std::int64_t n = PtNoList.NoOfItems;
    std::int64_t number = PtNoList.FirstEntry;
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t next = k + 1 < n ? PtNoList.Child[number] : PtNoList.FirstEntry;
        const float earlier = AngleFromBase[static_cast<std::size_t>(number)];
        float later = AngleFromBase[static_cast<std::size_t>(next)];
        if (k + 1 == n) {
            // The last gap runs on to the first point, a full turn later: angles 0, 1 and 2 leave
            // 6.28 - 2 = 4.28, more than half a turn.
            later += FullTurn;
        }
        if (later - earlier > HalfTurn) {
            return {CPt, OPts[static_cast<std::size_t>(number)], OPts[static_cast<std::size_t>(next)]};
        }
        number = PtNoList.Child[number];
    }
    return {};
}

template class BasicAngleFan<MiscFunction2s>;
template class BasicAngleFan<M3iscFunctions>;

} // namespace tw

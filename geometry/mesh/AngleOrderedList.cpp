/*
 * Holds angles in a doubly linked list laid over fixed arrays and picks a candidate for its first
 * wide gap. Items take storage slots in order of arrival, while Parent and Child carry the
 * ascending order, with -1 at either end. InsertItem finds the place and the two splice methods
 * relink the neighbours. HasConvex takes the gap from this list but scans the candidates of the
 * other by storage position.
 */
#include "geometry/mesh/AngleOrderedList.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {
// The float value of pi widened to double, slightly above pi itself, so a gap of 3.14159265 does
// not count as half a turn.
constexpr double kPi = 3.1415927410125732;
}

PtAngClassForCrMPlV2Coll::PtAngClassForCrMPlV2Coll(std::int64_t MaxNoOfItems)
    : PtAngs(static_cast<std::size_t>(MaxNoOfItems)), Parent(static_cast<std::size_t>(MaxNoOfItems), -1),
      Child(static_cast<std::size_t>(MaxNoOfItems), -1) {}

std::size_t PtAngClassForCrMPlV2Coll::Index(std::int64_t at) {
    if (at < 0) {
        throw std::out_of_range("PtAngClassForCrMPlV2Coll: negative position");
    }
    return static_cast<std::size_t>(at);
}

void PtAngClassForCrMPlV2Coll::InsertItem(std::int64_t PtNo, double Ang) {
    if (static_cast<std::size_t>(NoOfItems) >= PtAngs.size()) {
        throw std::out_of_range("PtAngClassForCrMPlV2Coll: the list is full");
    }
    const std::int64_t item = NoOfItems;
    PtAngs[Index(item)] = {PtNo, Ang};
    NoOfItems += 1;
    if (FirstItem == -1) {
        FirstItem = item;
        LastItem = item;
        return;
    }
    BoolV = false;
    LongV = FirstItem;
    for (std::int32_t steps = 0; LongV != -1 && steps < NoOfItems; ++steps) {
        // The strict comparison places an equal angle after those already there: 2.0 added to 1.0,
        // 2.0, 3.0 goes in before 3.0.
        if (PtAngs[Index(LongV)].Ang > Ang) {
            InsertBeforeThisItem(LongV, item);
            BoolV = true;
            break;
        }
        LongV = Child[Index(LongV)];
    }
    if (!BoolV) {
        InsertAfterThisItem(LastItem, item);
    }
}

void PtAngClassForCrMPlV2Coll::InsertBeforeThisItem(std::int64_t ItemNo, std::int64_t InsertedNo) {
    // Read before the links change, since the old neighbour is lost once Parent is overwritten.
    const std::int64_t before = Parent[Index(ItemNo)];
    Parent[Index(InsertedNo)] = before;
    Child[Index(InsertedNo)] = ItemNo;
    Parent[Index(ItemNo)] = InsertedNo;
    if (before == -1) {
        FirstItem = InsertedNo;
    } else {
        Child[Index(before)] = InsertedNo;
    }
}

void PtAngClassForCrMPlV2Coll::InsertAfterThisItem(std::int64_t ItemNo, std::int64_t InsertedNo) {
    const std::int64_t after = Child[Index(ItemNo)];
    Child[Index(InsertedNo)] = after;
    Parent[Index(InsertedNo)] = ItemNo;
    Child[Index(ItemNo)] = InsertedNo;
    if (after == -1) {
        LastItem = InsertedNo;
    } else {
        Parent[Index(after)] = InsertedNo;
    }
}

bool PtAngClassForCrMPlV2Coll::FirstGap(double& from, double& to) const {
    // Only linked neighbours are compared, not the span from the last angle round to the first, so
    // fewer than two items give no gap.
    for (std::int64_t a = FirstItem; a != -1 && Child[Index(a)] != -1; a = Child[Index(a)]) {
        const std::int64_t d = Child[Index(a)];
        if (PtAngs[Index(d)].Ang - PtAngs[Index(a)].Ang >= kPi) {
            from = PtAngs[Index(a)].Ang;
            to = PtAngs[Index(d)].Ang;
            return true;
        }
    }
    return false;
}

bool PtAngClassForCrMPlV2Coll::HasConvex(const PtAngClassForCrMPlV2Coll& EligiblePts,
                                         std::int64_t& EligiblePtNo) const {
    EligiblePtNo = -1;
    double from = 0.0;
    double to = 0.0;
    if (!FirstGap(from, to)) {
        return false;
    }
    double best = 1e16;
    for (std::int32_t k = 0; k < EligiblePts.NoOfItems; ++k) {
        const double ang = EligiblePts.PtAngs[Index(k)].Ang;
        // This is half the gap plus the distance from its middle, so the smallest wins. For a gap
        // from 0 to 4, angle 1 scores 3 and angle 2.5 scores 2.5. A tie keeps the earlier stored
        // candidate.
        const double offMiddle = std::max(ang - from, to - ang);
        if (offMiddle < best) {
            best = offMiddle;
            EligiblePtNo = k;
        }
    }
    // True reports the gap alone: with no candidates stored, EligiblePtNo is still -1.
    return true;
}

} // namespace tw

#pragma once

// An ordered angle list of the polygon mesher: items of a vertex number and an angle (radians),
// stored in insertion order and never removed, linked in ascending angle order (equal angles keep
// their insertion order). A reflex corner keeps the angles of its split directions in one and its
// candidates in another; HasConvex finds the first gap of half a turn or more and the candidate
// nearest its middle. Storing more items than the capacity throws.

#include <cstdint>
#include <vector>

namespace tw {

struct PtAngClassForCrMPlV2 {
    std::int64_t PtNo = -1;
    double Ang = 0.0;
};

class PtAngClassForCrMPlV2Coll {
public:
    std::vector<PtAngClassForCrMPlV2> PtAngs;
    std::int32_t NoOfItems = 0;
    std::vector<std::int64_t> Parent;
    std::vector<std::int64_t> Child;
    std::int64_t FirstItem = -1;
    std::int64_t LastItem = -1;
    std::int64_t LongV = -1;
    bool BoolV = false;

    explicit PtAngClassForCrMPlV2Coll(std::int64_t MaxNoOfItems);

    void InsertItem(std::int64_t PtNo, double Ang);
    void InsertBeforeThisItem(std::int64_t ItemNo, std::int64_t InsertedNo);
    void InsertAfterThisItem(std::int64_t ItemNo, std::int64_t InsertedNo);
    // The first gap of at least pi in ascending order: the candidate of EligiblePts (storage
    // position in EligiblePtNo) nearest its middle; false with -1 when there is no such gap.
    bool HasConvex(const PtAngClassForCrMPlV2Coll& EligiblePts, std::int64_t& EligiblePtNo) const;
    // The angles bounding that gap, when there is one.
    bool FirstGap(double& from, double& to) const;
    std::int64_t PtNoValue(std::int64_t ArrayLoc) const { return PtAngs.at(Index(ArrayLoc)).PtNo; }
    double AngleByLoc(std::int64_t ArrayLoc) const { return PtAngs.at(Index(ArrayLoc)).Ang; }

private:
    static std::size_t Index(std::int64_t at);
};

} // namespace tw

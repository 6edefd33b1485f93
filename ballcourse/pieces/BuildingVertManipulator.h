#pragma once

// Assembles the footprint of one long building from a row of two to four parts laid one after
// another from an entry pose (the parts of building type 108: a first part, middle parts and a
// last part with two exit variants), and builds it as a plain roof block with BuildingCreator.
// The block belongs to the scene; the manipulator keeps only the last part's exit pose. Lengths
// are world units; the outline tables are in each part's own frame.

#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

// One part of the building.
struct BuildingVertData {
    // [0]: the near-side points (its start and end along x); [1]: the far-side points, from the
    // end back towards the start. Not created for a last part of an unknown exit variant.
    std::optional<std::array<std::vector<Vec3>, 2>> V3s;
    std::array<PosDirRotRef, 1> InPDR;  // a zero pose at the part's origin
    std::array<PosDirRotRef, 1> OutPDR; // the last part's exit pose (Position only), else none
    std::int32_t ExitType = 0;          // not set
    Vec3 RefPtForNextBldg;              // offset to the next part's origin: V3s[0][1]
};

class BuildingVertManipulator {
public:
    // Exit types of NoOfVertsMainBldg: the first part, a middle part, the last part's variants.
    static constexpr std::int32_t FirstPart = -2;
    static constexpr std::int32_t MiddlePart = -1;
    // The building types among which two (109 and 110) make a short building.
    static constexpr std::array<std::int32_t, 6> Types{106, 107, 108, 109, 110, 111};

    BuildingVertManipulator();

    // Chooses the parts, assembles the footprint, places it at the entry pose (InType 0 shifted
    // first, 1 turned onto the heading's left, any other value onto the heading) and builds the
    // block. FirstBuildingType has no effect.
    void ABuildingWasChosenTobeCreatedNext(std::int32_t FirstBuildingType, const PosDirRot& InPDR,
                                           std::int32_t InType);
    // The near- and far-side point counts of a part of that exit type; BldgType has no effect.
    std::array<std::int32_t, 2> NoOfVertsMainBldg(std::int32_t BldgType, std::int32_t ExitType) const;
    // Part ObsNoInHere of the building being made (NoOfObsInHere parts).
    BuildingVertData MainBuilding108V3(std::int32_t ObsNoInHere, std::int32_t ExitType) const;
    // Does nothing.
    void SetMainBuilding() {}

    // The steps of ABuildingWasChosenTobeCreatedNext.
    // Draws the number of parts (2, 3 or 4) into NoOfObsInHere, and the exit variant.
    void ChooseParts();
    // The parts' outlines joined into one clockwise footprint in the first part's frame; sets
    // OutPDR.
    std::vector<Vec3> AssembleFootprint();
    // Moves and turns the footprint onto the entry pose.
    void PlaceFootprint(std::vector<Vec3>& footprint, const PosDirRot& InPDR, std::int32_t InType) const;
    // The roof block over the footprint, 8.5 above the entry and reaching down to it.
    void BuildBlock(std::vector<Vec3>& footprint, const PosDirRot& InPDR) const;

    std::array<std::int32_t, 6> BuildingTypes{};
    std::int32_t NoOfObsInHere = 0;
    std::int32_t MainExitType = 0;
    std::array<PosDirRotRef, 1> OutPDR;

private:
    // Forward to the geometry library's namesakes.
    float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) const;
    Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) const;
    bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) const;
    double FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance) const;
    bool IsEq(float V1, float V2, float tolerance) const;
    Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg) const;

    MiscFunctions MF;
};

} // namespace tw

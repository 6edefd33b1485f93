/*
 * Makes a roof block with a randomly chosen number of parts and places it at an entry pose. The
 * parts are strung along x in a local frame, and their near and far sides are joined into one
 * closed clockwise outline. That outline is shifted, turned to the entry heading and moved to the
 * entry position, then handed to a BuildingCreator. The steps share NoOfObsInHere and
 * MainExitType, so ChooseParts has to run before AssembleFootprint.
 */
#include "ballcourse/pieces/BuildingVertManipulator.h"

#include "ballcourse/pieces/BuildingCreator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
// Parts of these types make a building of two parts, or three at the second draw.
bool Short(std::int32_t type) {
    return type == 109 || type == 110;
}

// Outlines as (x, z) in the part's own frame.
using Outline = std::vector<Vec3>;
Outline XZ(std::initializer_list<std::array<float, 2>> points) {
    Outline outline;
    for (const auto& p : points) {
        outline.push_back({p[0], 0.0f, p[1]});
    }
    return outline;
}

// Brings the point (-0.14, -0.7), on the left side of the first part, to the origin, so that the
// entry pose ends up on that side.
constexpr Vec3 InTypeZeroShift{0.14f, 0.0f, 0.7f};
constexpr float RoofRise = 8.5f;
constexpr float LowerPlaneDrop = 10.0f;
// Radians; serves both as the tolerance of the angle search and as the smallest turn worth
// applying.
constexpr float AngleTolerance = 1e-4f;

} // namespace

BuildingVertManipulator::BuildingVertManipulator() : BuildingTypes(Types) {}

// Near and far vertex counts of one part. They must match the outlines in MainBuilding108V3,
// because AssembleFootprint sizes the whole footprint from them before it fills it.
std::array<std::int32_t, 2> BuildingVertManipulator::NoOfVertsMainBldg(std::int32_t /*BldgType*/,
                                                                       std::int32_t ExitType) const {
    switch (ExitType) {
    case FirstPart:
        return {2, 5};
    case 1:
        return {2, 6};
    case MiddlePart:
    case 0:
        return {2, 4};
    default:
        return {0, 0};
    }
}

BuildingVertData BuildingVertManipulator::MainBuilding108V3(std::int32_t ObsNoInHere,
                                                            std::int32_t ExitType) const {
    BuildingVertData data;
    data.InPDR[0] = MakePosDirRot();
    const Outline middleFar =
        XZ({{1.429f, -1.25f}, {1.02f, -1.6591f}, {0.6445f, -1.8055f}, {0.2691f, -1.6591f}});
    if (ObsNoInHere == 0) {
        data.V3s = {{XZ({{-0.14f, 0.0f}, {1.429f, 0.0f}}), XZ({{1.429f, -1.25f},
                                                               {1.02f, -1.6591f},
                                                               {0.6445f, -1.8055f},
                                                               {0.2691f, -1.6591f},
                                                               {-0.14f, -1.25f}})}};
    } else if (ObsNoInHere == NoOfObsInHere - 1) {
        data.OutPDR[0] = MakePosDirRot();
        if (ExitType == 0) {
            data.V3s = {{XZ({{0.04f, -0.04f}, {1.679f, 0.0f}}),
                         XZ({{1.679f, -1.0f}, {1.02f, -1.6591f}, {0.6445f, -1.8055f}, {0.2691f, -1.6591f}})}};
            data.OutPDR[0]->Position = {1.679f, 0.0f, -0.8342f};
        } else if (ExitType == 1) {
            data.V3s = {{XZ({{0.04f, -0.04f}, {1.679f, 0.0f}}), XZ({{1.679f, -1.8055f},
                                                                    {1.379f, -1.8055f},
                                                                    {1.379f, -1.3f},
                                                                    {1.02f, -1.6591f},
                                                                    {0.6445f, -1.8055f},
                                                                    {0.2691f, -1.6591f}})}};
            data.OutPDR[0]->Position = {1.529f, 0.0f, -1.8055f};
        }
    } else {
        data.V3s = {{XZ({{0.04f, -0.04f}, {1.429f, 0.0f}}), middleFar}};
    }
    if (data.V3s) {
        // The next part starts where this near side ends, for example 1.429 further along x after
        // the first part.
        data.RefPtForNextBldg = (*data.V3s)[0][1];
    }
    return data;
}

// The drawn types decide only how many parts there are; AssembleFootprint gives each part the 108
// shape. The second draw happens only if the first type is not short, so the number of random
// values used varies.
void BuildingVertManipulator::ChooseParts() {
    Random& random = World::Current().random();
    NoOfObsInHere = -1;
    const int first = random.Range(0, 6);
    if (Short(BuildingTypes[static_cast<std::size_t>(first)])) {
        NoOfObsInHere = 2;
    } else {
        const int second = random.Range(0, 6);
        NoOfObsInHere = Short(BuildingTypes[static_cast<std::size_t>(second)]) ? 3 : 4;
    }
    MainExitType = random.Range(0, 2);
}

std::vector<Vec3> BuildingVertManipulator::AssembleFootprint() {
    const auto exitTypeOf = [&](std::int32_t part) {
        return part == 0 ? FirstPart : part == NoOfObsInHere - 1 ? MainExitType : MiddlePart;
    };
    std::size_t size = 0;
    for (std::int32_t part = 0; part < NoOfObsInHere; ++part) {
        const auto counts = NoOfVertsMainBldg(108, exitTypeOf(part));
        size += static_cast<std::size_t>(counts[0] + counts[1]);
    }
    std::vector<Vec3> footprint(size);
    // Near sides fill the vector from the front and far sides from the back, so a later part's far
    // side comes before an earlier one's. Two parts with exit type 0 need 7 + 6 = 13 vertices:
    // near sides at 0 to 1 and 2 to 3, far sides at 8 to 12 and 4 to 7. If the counts and outlines
    // disagree, at() can throw.
    std::size_t front = 0;
    std::size_t back = size;
    Vec3 origin;
    for (std::int32_t part = 0; part < NoOfObsInHere; ++part) {
        const BuildingVertData data = MainBuilding108V3(part, MainExitType);
        if (data.V3s) {
            const auto& [nearSide, farSide] = *data.V3s;
            for (const Vec3& p : nearSide) {
                footprint.at(front++) = p + origin;
            }
            back -= farSide.size();
            for (std::size_t k = 0; k < farSide.size(); ++k) {
                footprint.at(back + k) = farSide[k] + origin;
            }
        }
        origin = origin + data.RefPtForNextBldg;
        if (part == NoOfObsInHere - 1) {
            // The exit pose stays in the last part's own frame.
            OutPDR = {data.OutPDR[0]};
        }
    }
    return footprint;
}

// The order counts: shift first, then turn about the origin, then move. Turning after the move
// would swing the building away from the entry position.
void BuildingVertManipulator::PlaceFootprint(std::vector<Vec3>& footprint, const PosDirRot& InPDR,
                                             std::int32_t InType) const {
    if (InType == 0) {
        for (Vec3& p : footprint) {
            p = p + InTypeZeroShift;
        }
    }
    float a =
        static_cast<float>(FindAngleCW(Vec3(), {1.0f, 0.0f, 0.0f}, InPDR.Direction, Up, AngleTolerance));
    // This entry type is a quarter turn from type 0, so an angle of Pi / 2 needs no turning at
    // all.
    if (InType == 1) {
        a -= Pi / 2.0f;
    }
    // Takes the shorter way round: 3 Pi / 2 becomes -Pi / 2.
    if (a > Pi) {
        a -= 2.0f * Pi;
    }
    if (std::fabs(a) > AngleTolerance) {
        for (Vec3& p : footprint) {
            p = RotateV3AroundPointV3(p, Vec3(), Up, a * 180.0f / Pi);
        }
    }
    for (Vec3& p : footprint) {
        p = p + InPDR.Position;
    }
}

void BuildingVertManipulator::BuildBlock(std::vector<Vec3>& footprint, const PosDirRot& InPDR) const {
    auto roof = MakePosDirRot();
    roof->Position = InPDR.Position + Vec3(0.0f, RoofRise, 0.0f);
    roof->Direction = {0.0f, 0.0f, 1.0f};
    const PosDir lower(InPDR.Position - Vec3(0.0f, LowerPlaneDrop, 0.0f), {0.0f, 0.0f, 1.0f});
    // The creator may go out of scope after Define, since the scene owns the objects. It points at
    // `footprint` until then.
    BuildingCreator block;
    // Slope 0 makes the roof level. As a roof block with its own lower plane and no middle pose,
    // it makes no use of the middle slope, bottom level, floor and window thicknesses or the wall
    // flag. Style 3 names no roof material, so the slab gets the floor material.
    block.PreDefine(footprint, roof, 0.0f, nullptr, 0.2f, -7.0f, 0.2f, 0.4f, BuildingDesign::RoofBlock, 3,
                    lower, true, false);
    block.Define();
}

void BuildingVertManipulator::ABuildingWasChosenTobeCreatedNext(std::int32_t /*FirstBuildingType*/,
                                                                const PosDirRot& InPDR, std::int32_t InType) {
    ChooseParts();
    std::vector<Vec3> footprint = AssembleFootprint();
    PlaceFootprint(footprint, InPDR, InType);
    BuildBlock(footprint, InPDR);
}

float BuildingVertManipulator::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) const {
    return MF.FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

Vec3 BuildingVertManipulator::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) const {
    return MF.GetNormal(PtO, Pt1, Pt2);
}

bool BuildingVertManipulator::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) const {
    return MF.VectSameDir(V1, V2, Tolerance);
}

double BuildingVertManipulator::FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal,
                                            float Tolerance) const {
    return MF.FindAngleCW(PtOrigin, Pt1, Pt2, RefNormal, Tolerance);
}

bool BuildingVertManipulator::IsEq(float V1, float V2, float tolerance) const {
    return MF.IsEq(V1, V2, tolerance);
}

// Takes degrees, whereas PlaceFootprint treats the result of FindAngleCW as radians and converts
// it before calling this.
Vec3 BuildingVertManipulator::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                                    float RotationInDeg) const {
    return MF.RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}

} // namespace tw

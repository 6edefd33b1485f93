#pragma once

// The level data of the track shared by the fifth and sixth ball-course scenes: the 22 buildings
// (footprint in plan, roof pose, slope and style), the roof connection points and the roof fixtures.
// Plan points are (x, z) in world units; heights are world units; slopes are rises per unit of
// horizontal run. LevelCreatorScrForScene5 and LevelCreatorScrForScene6 read these tables.

#include "engine/core/Vec3.h"

#include <array>
#include <cstdint>
#include <span>

namespace tw::Scene56 {

inline constexpr std::int32_t BuildingCount = 22;

struct PlanPoint {
    float x = 0.0f;
    float z = 0.0f;
};

struct BuildingRow {
    std::span<const PlanPoint> Footprint; // clockwise seen from above
    Vec3 RoofAt;                          // the roof pose's position; its y is the roof height h
    Vec3 RoofFall;                        // horizontal direction in which the roof falls
    float TopSlope = 0.0f;
    std::int32_t DesignTypeV = 7;
    std::int32_t MaterialStyle = 1;
    bool Ground = false; // a solid block down to the ground plane
    bool WithRoofWalls = true;
    float BottomLevel = -7.0f;
};

// The roof directions of the table: -x, +x and +z as the level writes them.
inline constexpr Vec3 MinusX{-1.0f, 0.0f, 1.2246064e-16f};
inline constexpr Vec3 PlusX{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 PlusZ{2.8327492e-16f, 0.0f, 1.0f};
inline constexpr float GroundHeight = -7.0f;

const std::array<BuildingRow, BuildingCount>& Buildings();

// Connection points in plan (y = 0).
inline constexpr Vec3 Bldg0In{52.523506f, 0.0f, 31.789875f};
inline constexpr Vec3 Bldg0Out{54.364353f, 0.0f, 29.320229f};
inline constexpr Vec3 Bldg14OutUnused{60.23517f, 0.0f, 32.415253f};
inline constexpr Vec3 Bldg14Out{60.844913f, 0.0f, 34.52006f};
inline constexpr Vec3 Bldg20In{59.76846f, 0.0f, 31.815472f};
inline constexpr Vec3 Bldg12In{55.420006f, 0.0f, 33.404255f};
inline constexpr Vec3 Bldg17In{55.40669f, 0.0f, 31.805471f};
inline constexpr Vec3 Bldg17Out{56.359245f, 0.0f, 30.496954f};
inline constexpr Vec3 Bldg14In{60.09517f, 0.0f, 30.31008f};

// Pipes and the walled track.
inline constexpr float Pipe16TurningRadius = 0.6f;
inline constexpr float Pipe10TurningRadius = 0.03f;
inline constexpr float Pipe8TurningRadius = 0.03f;
inline constexpr float Track21Allowance = 0.03f;
// The stationary bumper that ends chain A.
inline constexpr float ChainAAngFromUpCWInDeg = -10.0f;
inline constexpr const char* CatcherMaterial = "Blue";

// Roof fixtures, in the order they are made.
struct FlapperRow {
    std::int32_t Building = 0;
    Vec3 SPt;
    Vec3 EPt;
    float MotS = 0.0f;
    float LowerRLimit = 0.0f; // degrees
    float UpperRLimit = 0.0f;
};
struct BumperRow {
    std::int32_t Building = 0;
    Vec3 SPt;
    Vec3 EPt;
    float Length = 0.0f;
    float Width = 0.0f;
};

// Made at c = 289.
inline constexpr std::array<FlapperRow, 5> FirstFlappers{{
    {4, {53.098804f, 0.0f, 32.445335f}, {53.098804f, 0.0f, 33.445335f}, -2000.0f, -20.0f, 20.0f},
    {4, {53.098804f, 0.0f, 33.014336f}, {53.098804f, 0.0f, 32.014336f}, 2000.0f, -20.0f, 20.0f},
    {12, {57.728687f, 0.0f, 32.907352f}, {58.07071f, 0.0f, 31.967659f}, -2000.0f, 0.0f, 30.0f},
    {12, {56.352436f, 0.0f, 32.29482f}, {57.030106f, 0.0f, 33.030186f}, 2000.0f, -30.0f, 0.0f},
    {12, {55.82971f, 0.0f, 32.20426f}, {54.82971f, 0.0f, 32.20426f}, -2000.0f, -45.0f, 45.0f},
}};
// Made at c = 299: one flapper, then the four roof bumpers.
inline constexpr FlapperRow LastFlapper{
    14, {60.3274f, 0.0f, 32.31799f}, {60.3274f, 0.0f, 31.31799f}, -2000.0f, -45.0f, 45.0f};
inline constexpr std::array<BumperRow, 4> RoofBumpers{{
    {2, {53.125484f, 0.0f, 31.909874f}, {53.125484f, 0.0f, 32.909874f}, 0.4f, 0.5f},
    {10, {57.54569f, 0.0f, 34.080303f}, {57.54569f, 0.0f, 35.080303f}, 0.4f, 0.2f},
    {19, {56.12917f, 0.0f, 31.305471f}, {56.12917f, 0.0f, 32.305473f}, 0.78f, 0.2f},
    {21, {58.28917f, 0.0f, 31.305471f}, {58.28917f, 0.0f, 32.305473f}, 0.78f, 0.2f},
}};

} // namespace tw::Scene56

#pragma once

// The physics layers of the ball course. Which pairs meet is the physics engine's fixed matrix.

namespace tw::BallCourseLayers {

inline constexpr int Ball = 8;
// Solid contacts kill the ball; triggers on this layer (force fields, detectors) do not.
inline constexpr int Deadly = 9;
inline constexpr int TrapDoors = 10;
inline constexpr int BoxStoppers = 11;
inline constexpr int MovingWalls = 12;
inline constexpr int WallStoppers = 13;
inline constexpr int CheckPoints = 15;

} // namespace tw::BallCourseLayers

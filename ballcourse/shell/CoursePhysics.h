#pragma once

// The ball course's physics values, frozen: every level, piece and test of the ball course reads
// them from here, since every gap and jump of the tracks was laid out against them. Lengths are
// world units, masses the engine's units (a kick of 2000 lasting one step of 0.003 s lifts this
// ball by 0.46), spins radians per second, times seconds.

namespace tw {

class SceneObject;

namespace CoursePhysics {

// The ball: it fits tracks 0.15 wide and boxes 0.12 inside.
inline constexpr float BallRadius = 0.05f;
inline constexpr float BallMass = 2.0f;
// Applied every step; holds a rolling ball near 0.6 units/s on ordinary floors.
inline constexpr float BallSpinLimit = 12.0f;
inline constexpr float BallDrag = 0.0f;
inline constexpr float BallAngularDrag = 0.05f;
inline constexpr float Gravity = 9.81f;
// The course's clock: a physics step of 0.003 s of game time, game time at 0.75 of real time.
inline constexpr float Step = 0.003f;
inline constexpr float TimeScale = 0.75f;

} // namespace CoursePhysics

// Gives an object the ball's collider and body with the values above: sphere collider, mass,
// drag, spin limit and continuous collision detection. The caller sets layer and position.
void AddCourseBallPhysics(SceneObject& ball);

} // namespace tw

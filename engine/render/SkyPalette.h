#pragma once

// The colours of the sky and of its light: one palette for every scene, so that materials made for
// it look the same everywhere.

#include "engine/core/Color.h"
#include "engine/render/Gl.h"

#include <algorithm>

namespace tw::SkyPalette {

inline constexpr Color Zenith = Color::Hex(0x4f9fe3);
inline constexpr Color Horizon = Color::Hex(0xd5ebf6);
inline constexpr Color Ground = Color::Hex(0x9cc088);
// Soft light from the sky above and bounced from the ground below.
inline constexpr Color SkyLight = Color::Hex(0xb4cde6);
inline constexpr Color GroundLight = Color::Hex(0x9a8f80);

// The haze's distances, for a program that starts with shaders::HazeVertexHead: where it hides
// half of what it may, and the far clip distance, where it hides everything.
inline void SetHaze(gl::Program& program, float halfDistance, float farDistance) {
    glUniform1f(program["uHazeHalfDistance"], std::max(halfDistance, 1e-3f));
    glUniform1f(program["uFarDistance"], std::max(farDistance, 1e-3f));
}

// The gradient's colours, for a program that starts with shaders::SkyFragmentHead.
inline void SetGradient(gl::Program& program) {
    gl::SetColor3(program["uSkyZenith"], Zenith);
    gl::SetColor3(program["uSkyHorizon"], Horizon);
    gl::SetColor3(program["uSkyGround"], Ground);
}

} // namespace tw::SkyPalette

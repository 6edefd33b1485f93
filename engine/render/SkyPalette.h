#pragma once

// The colours of the sky and of its light: one palette for every scene, so that materials made for
// it look the same everywhere.

#include "engine/core/Color.h"

namespace tw::SkyPalette {

inline constexpr Color Zenith = Color::Hex(0x4f9fe3);
inline constexpr Color Horizon = Color::Hex(0xd5ebf6);
inline constexpr Color Ground = Color::Hex(0xc9dcc0);
// Soft light from the sky above and bounced from the ground below.
inline constexpr Color SkyLight = Color::Hex(0xb4cde6);
inline constexpr Color GroundLight = Color::Hex(0x9a8f80);

} // namespace tw::SkyPalette

#pragma once

// The textures of the materials, drawn by code. Every picture tiles seamlessly, and its corner pixel
// (what a mesh without texture coordinates shows) carries the picture's main colour. Colours are
// the picture's own; a material's colour multiplies them.

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>

namespace tw::textures {

// Wood planks with grain, `planks` boards across the picture.
std::shared_ptr<Texture> Wood(Color light, Color dark, int planks);
// Concrete: fine speckle over soft blotches.
std::shared_ptr<Texture> Concrete(Color base, float roughness);
// Bricks in running bond, `rows` courses per picture, with light mortar.
std::shared_ptr<Texture> Brick(Color brick, Color mortar, int rows);
// Square tiles with grout, `tiles` per side; neighbouring tiles vary a little.
std::shared_ptr<Texture> Tile(Color a, Color b, Color grout, int tiles, bool checker);
// Window glass: panes (mostly clear, with a sheen) in a frame of `frame` colour, `across` panes wide.
std::shared_ptr<Texture> WindowGlass(Color glass, Color frame, int across, int up);
// A metal grille: crossing bars with dark openings.
std::shared_ptr<Texture> Grille(Color bars, Color holes, int openings);
// Round studs on a flat ground (rubber floors).
std::shared_ptr<Texture> Dots(Color ground, Color dot, int across);
// Patchwork of tiles in several colours.
std::shared_ptr<Texture> Patchwork(std::array<Color, 4> colours, int tiles);
// A flat colour with soft blotches and no lines or speckle, for surfaces whose texture coordinates
// run at very different scales (one picture per unit on some, per twenty units on others).
std::shared_ptr<Texture> Wash(Color base, float amount);
// A sand or earth grain.
std::shared_ptr<Texture> Grain(Color base, float amount);
// A 4 by 4 colour atlas: cell (column, row) is colours[row * 4 + column], row 0 at the bottom, so
// the UV point (0.1 + 0.25 * column, 0.1 + 0.25 * row) picks it (0.1, 0.4, 0.6 and 0.9 all land
// inside cells).
std::shared_ptr<Texture> Atlas(const std::array<Color, 16>& colours);
// A ball's skin: two colours in eight segments, so that its spin shows.
std::shared_ptr<Texture> BallSkin(Color a, Color b);
// Warning stripes for deadly things.
std::shared_ptr<Texture> Hazard(Color a, Color b);

} // namespace tw::textures

#pragma once

// Every material of the game, registered with the resources by path. The game makes them all when
// it starts (MakeMaterials), before its first scene, so that no frame of a scene's build waits for a
// texture to be drawn; one that was not made yet is made the first time its path loads.
//
// Besides the paths the pieces load ("Materials/Beige", "Materials/Wood1", the buildings' sets, ...),
// scenes use these: "Materials/Ball"; "Materials/ColourAtlas" (the atlas of the CAD-piece tracks);
// "Materials/TemplateAtlas" (the same for their templates, the flip platform's cell in the accent);
// "Materials/Maze/Atlas" (the maze's columns and walls); "Materials/Maze/Level1" to "Level10" (slab
// colours by height); "Materials/Maze/Platform", "Overpass", "Ghost", "EyeWhite", "EnemyEye",
// "Enemy1" to "Enemy4", "Transparent", "Stasis1", "Stasis2", "Gem"; and "MatForShader" (lines).
//
// One palette: cream, sky-blue and mint surfaces; everything the press moves wears one orange
// accent; deadly things are red with dark warning stripes.

#include <string>
#include <vector>

namespace tw {

class Resources;
class World;

void RegisterMaterials(Resources& resources);

// Makes every registered material and its texture now (a few tens of milliseconds in all).
void MakeMaterials(Resources& resources);

// The paths RegisterMaterials registers, in a fixed order.
const std::vector<std::string>& MaterialPaths();

// The colours of the palette that other content shares (interface, effects).
namespace palette {
inline constexpr unsigned Accent = 0xff8a1f;
inline constexpr unsigned Danger = 0xe0323a;
inline constexpr unsigned Cream = 0xf0e2c4;
inline constexpr unsigned Sky = 0x7ec3f0;
inline constexpr unsigned Mint = 0xc8ebd2;
inline constexpr unsigned Ink = 0x2a2a33;
} // namespace palette

// A development scene for judging the look: every material on a row of simple shapes, with a
// camera and the sun. Builds into the current world.
void BuildMaterialShowcase(World& world);

} // namespace tw

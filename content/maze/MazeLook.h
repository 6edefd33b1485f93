#pragma once

// The maze scene's own materials, where the shared library's plain ones do not fit the meshes:
// the enemies' bodies, whose faces carry UV (0, 0) on their border strips and (0.5, 0.5) inside, and
// the ghost's eyes, whose texture coordinates reach (1, 1) at the pupil. Made by code, one
// material per call; the scene holds them.

#include "engine/core/Color.h"

#include <memory>

namespace tw {

class Material;

// Enemy k (0 to 3): its body colour with a dark outline on every face.
std::shared_ptr<Material> MakeEnemyMaterial(int k);
// The ghost's eye: white with a dark pupil and a glint, clamped so the pupil sits at (1, 1).
std::shared_ptr<Material> MakeGhostEyeMaterial();

} // namespace tw

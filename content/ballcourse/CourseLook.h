#pragma once

// The look of the ball-course shell's own objects: the ball, checkpoint rings, the finish gate,
// explosion puffs and finish confetti. Primitive meshes and the shell's materials are made once and
// shared; materials of the game's library load by path.

#include "engine/core/Mesh.h"
#include "engine/core/Primitives.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

#include <memory>

namespace tw {

// Sizes of the markers, in world units.
inline constexpr float CheckPointSize = 0.15f;
inline constexpr float FinishWidth = 0.3f;
inline constexpr float FinishHeight = 0.3f;

std::shared_ptr<Mesh> Primitive(PrimitiveType type);
// Gives the object a mesh and a renderer with the material.
void Show(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

std::shared_ptr<Material> BallLook(SceneObject& in);
std::shared_ptr<Material> DangerLook(SceneObject& in);
std::shared_ptr<Material> SmokeLook();
std::shared_ptr<Material> CheckPointLook();
std::shared_ptr<Material> ConfettiLook(int index);

// Two posts and a chequered banner over a finish trigger, in the trigger's own frame (x across
// the track, y up from its centre).
void BuildFinishGate(SceneObject& finish);

} // namespace tw

#pragma once

// The physical objects that many ball-course pieces share: the bumper pad that kicks the ball (a
// visible one, and an invisible one with a separate visible pad), a fixed slab of the pad's size,
// and the open-topped box of a box jump. Each is made at the local origin and returned; the calling
// piece moves, turns, parents and later removes it. Lengths are world units.
//
// Bumper physics materials load from "Materials/" + name; a name without a resource ("-") leaves
// the collider's default.

#include "engine/core/SceneObject.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

// The bumper physics-material name that stands for none.
inline constexpr std::string_view NoBumperPhysicsMaterial = "-";

class ProjectSpecificFunctions {
public:
    // "BumperGO": the visible pad x in [-L/2, L/2], y in [-0.04, 0], z in [-W/2, W/2], with a
    // BumperScr and its kick trigger (L, 0.05, W) centred at (0, 0.01, 0). Local +y kicks.
    Ref<SceneObject> CreateBumper(float LengthV, float WidthV, const std::string& BumperPhysicsMat);
    // As CreateBumper but invisible; ForAnimation receives the visible pad
    // "BumperGOForAnimation", unparented, whose BumperAnimation the bumper's BumperScr drives.
    Ref<SceneObject> CreateBumperVersion2(float LengthV, float WidthV, Ref<SceneObject>& ForAnimation,
                                          const std::string& BumperPhysicsMat);
    // "BumperNonMovableVollider": an invisible solid slab of the pad's size, 0.05 deep, giving the
    // ball a fixed surface where a pad stands.
    Ref<SceneObject> BumperNonMovableVolliderAt000(float LengthV, float WidthV);
    // A box open at the top: up to four walls (those whose SidesOpen entry is false) standing from
    // y = -0.08 to Height around x in [-L/2, L/2], z in [-W/2, W/2], and a floor 0.02 thick at
    // y in [-0.08, -0.06], all children of a new root. The long walls 0 (+z) and 2 (-z) are mitred;
    // the end walls 1 (-x) and 3 (+x) meet them mitred, or as plain W-wide panels with Flat1and3.
    Ref<SceneObject> CrGOBoxForJump(float Length, float Width, float Height,
                                    const std::array<bool, 4>& SidesOpen, float Thickness, bool Flat1and3);

    MeshCreationScripts MCS;

private:
    Mesh PadMesh(float LengthV, float WidthV, float Depth);
    void AddKickTrigger(SceneObject& bumper, float LengthV, float WidthV,
                        const std::string& BumperPhysicsMat);
};

// The invisible force field of the pipes and side bumpers: a trigger cylinder on layer 9 along a
// segment, whose ForceFieldScr pushes a body inside it along the segment.
class ForceFieldCreator {
public:
    // A cylinder 0.1 across from SPt to EPt; SpeedV and MaxVelV go to the field's behaviour.
    Ref<SceneObject> FFCylindricalGo(Vec3 SPt, Vec3 EPt, float SpeedV, float MaxVelV);
};

} // namespace tw

#pragma once

// A pinball-style flipper on the track: a flat paddle 0.1 thick turning on a hinge about the
// track's normal, driven by a motor against one of its two angle limits; while the player presses,
// its FlapperScr reverses the motor and the paddle swings to the other limit. Each flipper is built
// once and lives as long as the scene.

#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/HingeJoint.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <string>

namespace tw {

class Flapper {
public:
    // The paddle in its own frame: its plan in the x-z plane, a tapered capsule from an arc just
    // under 0.03 about the hinge at the origin to an arc of 0.02 about the tip centre (0.1995, 0, 0),
    // thickness along +y from 0 to 0.1.
    static Mesh PaddleMesh();

    // PDRV: the hinge point, the hinge axis (usually up) and, in RotationAngle, the paddle's rest
    // heading in radians; null builds at the origin with the axis along +x. MatStr is a full
    // material path. MotS (degrees per second) picks by its sign the limit the paddle rests on;
    // the limits are hinge angles in degrees from the placed rest heading.
    Ref<SceneObject> CrFlapperGO(const PosDirRotRef& PDRV, const std::string& MatStr, float MotF, float MotS,
                                 float LowerRLimit, float UpperRLimit);

    // On an unrotated object: a turn about world up by the pose's roll, then the turn from world up
    // onto its Direction, then the move to its Position.
    void MoveTiltRotBasedOnAcad(SceneObject& GO, const PosDirRot& PDR) const;
    // The geometry library's placement by a pose with roll.
    void MoveTiltRot(SceneObject& GO, const PosDirRot& PDR) const;

    // The hinge of the last flipper built.
    Ref<HingeJoint> HJ;

private:
    MiscFunctions MF;
};

} // namespace tw

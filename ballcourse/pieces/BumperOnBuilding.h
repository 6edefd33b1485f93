#pragma once

// A complete controllable bumper placed on a pose, for building roofs and CAD slabs: an invisible
// kicking bumper with its visible pad as a child, turned so that it kicks along the pose's
// Direction and rolled by its RotationAngle. The bumper stays in the scene for its life.

#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/shell/BumperScr.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"

namespace tw {

class BumperOnBuilding {
public:
    // ForceValue scales the kick (callers pass 2000). LockRotation has no effect.
    void Define(const PosDirRot& PDR, float Length, float Width, float ForceValue, bool LockRotation,
                bool ActivateOnRelease);

    Ref<SceneObject> BumperGO;
    Ref<BumperScr> BScr;
    Ref<SceneObject> BumperForAnimation;
    ProjectSpecificFunctions PSF;
    MiscFunctions MF;
};

} // namespace tw

#pragma once

// Where the player's ghost is, for the maze's follow camera: one record per process with static
// fields only, filled by the scene controller once the ghost is built and read by the camera every
// physics step. Weak handles: empty once the ghost's scene has gone.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "maze/play/CharacterMainMovement.h"

namespace tw {

struct MainBallLo2c {
    // Nothing in the maze game sets or reads it.
    static inline Vec3 Loc;
    // The ghost's skirt object, which stands at the ghost's position.
    static inline Ref<SceneObject> MainBallGO;
    // The ghost's movement, whose MovementV3 (unit, zero at rest) the camera looks along.
    static inline Ref<CharacterMainMovement> CMovementRef;
};

} // namespace tw

#pragma once

// Where the ball is, for whoever follows it: one record per process, written by the ball's
// position tracker every physics step and kept across scenes (the last position written stays).
// Read by the follow camera and by the endless obstacle chain.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

namespace tw {

struct MainBallLoc {
    // The ball's world position as of the last physics step.
    static inline Vec3 Loc;
    // The ball (a weak handle: empty once the ball's scene has gone).
    static inline Ref<SceneObject> MainBallGO;
};

} // namespace tw

#pragma once

// What the ball needs of an explosion effect that grows to a size it is given and then fades
// by itself (the maze game's effect is one). When the ball's explosion object carries one, the
// ball uses it in place of its own particle explosion.

#include "engine/core/Vec3.h"

namespace tw {

class ScalableExplosion {
public:
    virtual ~ScalableExplosion() = default;
    // The size at which the effect stops growing and starts to shrink.
    virtual void SetMaxScale(float maxScale) = 0;
    // Starts the effect at the point (InitScale is the effect's own business).
    virtual void Activate(Vec3 PtVar, float InitScale) = 0;
};

} // namespace tw

#pragma once

// A trigger zone along the track that, when the ball enters it, gives the follow camera a new
// world offset; the offset stays until the next zone.

#include "ballcourse/shell/TargetAndMoveRoutine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace tw {

class CameraOffsetAdder final : public ComponentOf<CameraOffsetAdder> {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<TargetAndMoveRoutine> TaMR; // found on first use, through the ball
    Vec3 PosOffset;                 // set by the scene
};

} // namespace tw

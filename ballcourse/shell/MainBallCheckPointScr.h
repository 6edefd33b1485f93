#pragma once

// The ball's last checkpoint and its teleports. Any checkpoint trigger (layer 15) that the ball
// enters becomes the last, also one behind it. The teleports move the ball without touching its
// velocity.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <memory>

namespace tw {

struct OPHOutVariableStorageCls; // a track unit's special properties

class MainBallCheckPointScr final : public ComponentOf<MainBallCheckPointScr> {
public:
    // How far above its checkpoint the ball is put back.
    static constexpr Vec3 PutBackHeight{0.0f, 0.3f, 0.0f};

    void OnTriggerEnter(Collider& other) override;

    // Ball position = the last checkpoint's + PutBackHeight (nothing without a checkpoint).
    void TeleportToLastCheckPoint();
    // Ball position = V3V.
    void TeleportToThisPoint(Vec3 V3V);

    Ref<SceneObject> LastCheckPoint;
    std::int64_t LastOPHGameLevel = 0;              // not used
    std::shared_ptr<OPHOutVariableStorageCls> OOVS; // not used
};

} // namespace tw

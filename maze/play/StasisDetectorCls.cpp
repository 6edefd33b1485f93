#include "maze/play/StasisDetectorCls.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace tw {

void StasisDetectorCls::OnTriggerEnter(Collider& other) {
    // Only enemy detectors should meet the field, but any other collider that reaches it (a
    // layer set up by mistake, a new kind of object) has no knock-out to call and is ignored.
    for (const auto& component : other.object().components()) {
        if (auto* enemy = dynamic_cast<EnemyKnockOut*>(component.get());
            enemy != nullptr && !component->destroyPending()) {
            enemy->InitiateDED();
            return;
        }
    }
}

} // namespace tw

/*
 * Sizes the gem list to the same count as the id pool and leaves its references empty until
 * Initialize fills them with clones.
 */
#include "maze/play/GemColl.h"

#include "engine/render/MeshRenderer.h"

namespace tw {

GemColl::GemColl(std::int64_t MaxNoOfitems)
    : ArrayLiss2t(MaxNoOfitems), GemGOs(static_cast<std::size_t>(MaxNoOfitems)) {}

void GemColl::Initialize() {
    for (Ref<SceneObject>& gem : GemGOs) {
        gem = Mn.Inst(*GemPF, Vec3::Zero());
        if (auto renderer = gem->GetComponent<MeshRenderer>()) {
            renderer->SetEnabled(false);
        }
    }
}

} // namespace tw

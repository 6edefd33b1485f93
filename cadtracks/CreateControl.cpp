#include "cadtracks/CreateControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace tw {

void CreateControl::Start() {
    object().world().time().timeScale = 0.0f;
    CurrChildActive = -1;
    SceneObject& self = object();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        self.GetChild(i).SetActive(false);
    }
    ActivateNextChild();
}

void CreateControl::ActivateNextChild() {
    SceneObject& self = object();
    const auto childCount = static_cast<std::int32_t>(self.childCount());
    // Child 0, the template builder, is never retired: the section builders look it up among the
    // active components and clone its templates.
    if (CurrChildActive > 0 && CurrChildActive < childCount) {
        self.GetChild(static_cast<std::size_t>(CurrChildActive)).SetActive(false);
    }
    ++CurrChildActive;
    if (CurrChildActive < childCount) {
        self.GetChild(static_cast<std::size_t>(CurrChildActive)).SetActive(true);
        return;
    }
    Time& time = self.world().time();
    time.timeScale = ReleasedTimeScale;
    time.fixedDeltaTime = ReleasedPhysicsStep;
    if (LoadingText) {
        LoadingText->object().SetActive(false);
    }
    SceneObject::Destroy(objectRef());
}

} // namespace tw

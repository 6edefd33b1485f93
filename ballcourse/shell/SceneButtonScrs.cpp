/*
 * Has the world load the scene held in NextScene.
 */
#include "ballcourse/shell/SceneButtonScrs.h"

#include "engine/core/World.h"

namespace tw {

void LoadSceneScrForButton::ChangScene() {
    object().world().LoadScene(NextScene);
}

} // namespace tw

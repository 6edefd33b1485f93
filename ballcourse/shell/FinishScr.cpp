/*
 * Records the level as finished in the settings, then tells the scene controller. GWGO must be set
 * before Start, which finds the controller on it.
 */
#include "ballcourse/shell/FinishScr.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace tw {

void FinishScr::Start() {
    GW = GWGO->GetComponent<GameWorldScr>();
}

void FinishScr::OnTriggerEnter(Collider& other) {
    if (other.object().layer() != BallCourseLayers::Ball) {
        return;
    }
    object().world().settings().SetInt(LevelName, 1);
    GW->LevelFInish();
}

} // namespace tw

/*
 * Keeps three things in step: the count, the icons and the stored value. Icons 0 to Lives - 1 are
 * the active ones, so LifeGO[Lives] is the next to show.
 */
#include "ballcourse/shell/LivesControllerCls.h"

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tw {

LivesControllerCls::LivesControllerCls(const SceneObject& LifePF, Canvas& CanvRef, GameWorldScr& GWScrV)
    : GWScr(&GWScrV) {
    for (int i = 0; i < IconCount; ++i) {
        Ref<SceneObject> icon = SceneObject::Instantiate(LifePF);
        icon->SetParent(&CanvRef.object(), true);
        icon->SetLocalScale(Vec3::One());
        icon->SetLocalRotation(Quat::Identity());
        if (auto rect = icon->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({20.0f + 20.0f * static_cast<float>(i), -20.0f});
        }
        icon->SetActive(false);
        LifeGO[static_cast<std::size_t>(i)] = icon;
    }
    DEDTime = GWScr->object().world().time().time;
}

void LivesControllerCls::AddLife() {
    if (Lives >= MaxLives) {
        return;
    }
    // Indexed before the increment here and after the decrement in RemoveLife, so both touch the
    // same icon: going from 3 to 4 lives shows icon 3, going back hides icon 3.
    if (auto& icon = LifeGO[static_cast<std::size_t>(Lives)]) {
        icon->SetActive(true);
    }
    ++Lives;
    StoreLives();
}

void LivesControllerCls::RemoveLife() {
    if (GWScr->GameState == GameWorldScr::Finished) {
        return;
    }
    // Losing the last life leaves the run going at 0; it is the next loss that ends it.
    if (Lives == 0) {
        DEDTime = GWScr->object().world().time().time;
        GWScr->GameState = GameWorldScr::OutOfLives;
    }
    if (Lives > 0) {
        --Lives;
        if (auto& icon = LifeGO[static_cast<std::size_t>(Lives)]) {
            icon->SetActive(false);
        }
        StoreLives();
    }
}

void LivesControllerCls::StoreLives() {
    GWScr->object().world().settings().SetInt(CreditsKey, Lives);
}

} // namespace tw

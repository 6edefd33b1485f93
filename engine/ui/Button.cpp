/*
 * Turns touches into clicks: Update finds the button's rectangle, claims one touch that begins
 * inside it and follows that touch by its id until it ends, is cancelled or disappears. The
 * listeners run last, once the press state is cleared, because they may destroy the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace tw {

void Button::Click() {
    // A listener may load a scene or destroy this button: call copies.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) {
        if (fn) {
            fn();
        }
    }
}

// Forgets a held touch, so that its end cannot click the button if it is enabled again meanwhile.
void Button::OnDisable() {
    pressed_ = false;
    finger_ = -1;
}

void Button::Update() {
    PlacedElement place;
    if (!interactable_ || !PlaceElement(object(), place)) {
        pressed_ = false;
        finger_ = -1;
        return;
    }
    const Input& input = object().world().input();
    bool clicked = false;
    bool fingerSeen = false;
    for (const Touch& touch : input.touches()) {
        const bool inside = place.rect.Contains(touch.position);
        if (finger_ < 0 && touch.phase == TouchPhase::Began && inside) {
            finger_ = touch.fingerId;
        }
        if (touch.fingerId != finger_) {
            continue;
        }
        fingerSeen = true;
        if (touch.phase == TouchPhase::Ended) {
            // Sliding off before letting go cancels the click; sliding back in first restores it.
            clicked = inside;
            finger_ = -1;
            pressed_ = false;
        } else if (touch.phase == TouchPhase::Canceled) {
            finger_ = -1;
            pressed_ = false;
        } else {
            pressed_ = inside;
        }
    }
    if (!fingerSeen) {
        finger_ = -1;
        pressed_ = false;
    }
    if (clicked) {
        Click();
    }
}

} // namespace tw

#pragma once

// A pressable element: a touch (or the mouse, touch 0) that starts inside the element's rectangle
// and ends inside it calls every on-click listener, in the order added. While the touch is held
// inside, the button looks pressed: its Image is darker and a little smaller. The rectangle comes
// from the object's RectTransform under a Canvas; an inactive or non-interactable button ignores
// touches.

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace tw {

class Button final : public ComponentOf<Button> {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls the listeners as a completed press does.
    void Click();

    bool interactable() const { return interactable_; }
    void SetInteractable(bool i) { interactable_ = i; }
    bool pressed() const { return pressed_; }

    // How much a pressed face darkens and shrinks.
    static constexpr float PressedShade = 0.78f;
    static constexpr float PressedScale = 0.94f;

    void Update() override;
    void OnDisable() override;

private:
    std::vector<Listener> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
    int finger_ = -1; // the touch that started on this button, or -1
};

} // namespace tw

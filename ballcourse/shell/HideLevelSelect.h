#pragma once

// The level-select panel: at start it shows the level buttons up to the highest level finished
// (the settings keys "L1", "L2", "L3", "Scene5Finished", "L4", "L5") and marks that one with the
// yellow look; it hides the panel 1 s of game time after the first press. With no level finished
// it hides the panel at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tw {

class HideLevelSelect final : public ComponentOf<HideLevelSelect> {
public:
    static constexpr float HideDelaySeconds = 1.0f;

    void Start() override;
    void Update() override;
    // Hides the panel.
    void GoHide();

    Ref<SceneObject> Objhide; // the panel to hide
    float HideTime = 0.0f;    // game time of the press that starts the hiding
    bool HideB = false;       // hiding has started
    bool ControlIsPressed = false;
    // The level buttons in ascending order.
    Ref<SceneObject> B2;
    Ref<SceneObject> B3;
    Ref<SceneObject> Scene5Button;
    Ref<SceneObject> B4;
    Ref<SceneObject> B5;
    Ref<SceneObject> Scene6Button;
    // The look that marks the highest level reached; given to that button's image.
    Ref<Image> YellowButtonImg;
    // The last button whose image was changed.
    Ref<Button> button;

private:
    void UnlockPass();
    void MarkYellow(const Ref<SceneObject>& levelButton);
};

} // namespace tw

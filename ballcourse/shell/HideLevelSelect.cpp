#include "ballcourse/shell/HideLevelSelect.h"

#include "ballcourse/shell/GameWorldScr.h"
#include "ballcourse/shell/Press.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <array>

namespace tw {

void HideLevelSelect::Start() {
    HideB = false;
    if (!object().world().settings().HasKey("L1")) {
        // No level finished yet: there is nothing to choose. The panel goes at once rather than
        // when the clock passes the delay, since the clock stands still while the track is built
        // and every button would be on offer meanwhile.
        HideB = true;
        GoHide();
        return;
    }
    UnlockPass();
}

void HideLevelSelect::UnlockPass() {
    struct Rule {
        const char* key;
        Ref<SceneObject>* hidden;
        Ref<SceneObject>* marked;
    };
    // From the top, each key tested on its own: a missing key hides its own button only.
    const std::array<Rule, 5> rules{{
        {"L5", &Scene6Button, &B5},
        {"L4", &B5, &B4},
        {"Scene5Finished", &B4, &Scene5Button},
        {"L3", &Scene5Button, &B3},
        {"L2", &B3, &B2},
    }};
    const SettingsStore& settings = object().world().settings();
    for (const Rule& rule : rules) {
        if (!settings.HasKey(rule.key)) {
            SetActiveIfSet(*rule.hidden, false);
            MarkYellow(*rule.marked);
        }
    }
}

void HideLevelSelect::MarkYellow(const Ref<SceneObject>& levelButton) {
    if (!levelButton || !YellowButtonImg) {
        return;
    }
    if (auto image = levelButton->GetComponent<Image>()) {
        image->SetColor(YellowButtonImg->color());
        image->SetShape(YellowButtonImg->shape());
        image->SetCornerRadius(YellowButtonImg->cornerRadius());
        image->SetIcon(YellowButtonImg->icon());
        image->SetTexture(YellowButtonImg->texture());
    }
    button = levelButton->GetComponent<Button>();
}

void HideLevelSelect::Update() {
    World& world = object().world();
    const float now = world.time().time;
    if (HideB) {
        if (now > HideTime + HideDelaySeconds) {
            GoHide();
        }
    } else if (PressIsDown(world.input())) {
        ControlIsPressed = true;
        HideTime = now;
        HideB = true;
    } else {
        ControlIsPressed = false;
    }
}

void HideLevelSelect::GoHide() {
    SetActiveIfSet(Objhide, false);
}

} // namespace tw

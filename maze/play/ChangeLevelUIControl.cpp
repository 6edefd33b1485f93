/*
 * Keeps three digit wheels and one level number in step. A button press changes a wheel's digit,
 * and the wheel then calls NumberWasUpdated on the controller, which rebuilds the number and shows
 * or hides the change button and warning. Setting values from the controller runs the other way
 * and does not trigger that check.
 */
#include "maze/play/ChangeLevelUIControl.h"

#include "engine/core/World.h"
#include "maze/play/GameWorld.h"
#include "maze/play/MazeSettings.h"

#include <string>

namespace tw {

void NumberControllerCls::Start() {
    FindParts();
}

void NumberControllerCls::FindParts() {
    if (!TextGO) {
        TextGO = object().GetComponent<Text>();
    }
    // Climbs from the parent upwards and stops at the nearest controller; once CLUI is set, the
    // walk is skipped.
    for (SceneObject* up = object().parent(); !CLUI && up != nullptr; up = up->parent()) {
        CLUI = up->GetComponent<ChangeLevelUIControl>();
    }
}

void NumberControllerCls::Show() {
    FindParts();
    if (TextGO) {
        TextGO->SetText(std::to_string(Val));
    }
}

void NumberControllerCls::SetValue(int VV) {
    Val = VV;
    Show();
}

void NumberControllerCls::Increment() {
    Val = Val + 1 == 10 ? 0 : Val + 1;
    Show();
    if (CLUI) {
        CLUI->NumberWasUpdated();
    }
}

void NumberControllerCls::Decrement() {
    Val = Val - 1 == -1 ? 9 : Val - 1;
    Show();
    if (CLUI) {
        CLUI->NumberWasUpdated();
    }
}

void ChangeLevelUIControl::Start() {
    FindParts();
}

void ChangeLevelUIControl::FindParts() {
    if (!GW && GWGO) {
        GW = GWGO->GetComponent<GameWorld>();
    }
    if (!O && Ones) {
        O = Ones->GetComponent<NumberControllerCls>();
    }
    if (!T && Tens) {
        T = Tens->GetComponent<NumberControllerCls>();
    }
    if (!H && Hund) {
        H = Hund->GetComponent<NumberControllerCls>();
    }
    if (!WarningText && WarningTextGO) {
        WarningText = WarningTextGO->GetComponent<Text>();
    }
}

void ChangeLevelUIControl::SetValues(int SetToThisVal) {
    FindParts();
    TotalVal = SetToThisVal;
    // For 347 the wheels get 7, then 34 % 10 = 4, then 3.
    IV = SetToThisVal % 10;
    O->SetValue(IV);
    IV = (SetToThisVal / 10) % 10;
    T->SetValue(IV);
    IV = (SetToThisVal / 100) % 10;
    H->SetValue(IV);
}

void ChangeLevelUIControl::NumberWasUpdated() {
    FindParts();
    TotalVal = 100 * H->Val + 10 * T->Val + O->Val;
    // With TopLevel 12, 13 is accepted, while 14 hides the button and warns with 13.
    if (TotalVal > GW->TopLevel + 1) {
        ChangeButton->SetActive(false);
        WarningTextGO->SetActive(true);
        IV = GW->TopLevel + 1;
        WarningText->SetText("Highest Level: " + std::to_string(IV));
    } else {
        ChangeButton->SetActive(true);
        WarningTextGO->SetActive(false);
    }
    // Runs last because 0 passes the test above, which has just shown the button; here both button
    // and warning end up hidden.
    if (TotalVal < 1) {
        ChangeButton->SetActive(false);
        WarningTextGO->SetActive(false);
    }
}

void ChangeLevelUIControl::ForceCHangeLevel() {
    World& world = object().world();
    // The choice is written when the key already exists; the scene reloads either way.
    if (world.settings().HasKey(mazekeys::ForceChangeLevel)) {
        world.settings().SetInt(mazekeys::ForceChangeLevel, TotalVal);
    }
    world.LoadScene(MazeSceneIndex);
}

} // namespace tw

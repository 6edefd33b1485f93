#pragma once

// The level choice of the maze's pause menu: three digit wheels (hundreds, tens, ones), each a
// text with an up and a down button. The chosen number may be at most one above the highest level
// completed; a higher one hides the change button and shows a warning. The change button stores
// the choice under "ForceChangeLevel" and reloads the maze scene, which then plays it.
//
// The menu is hidden when play starts, so the wheels' own start has not run when the controller
// first sets them: both classes find their parts on first use as well as at start. All references
// are handles into the scene; nothing is owned.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace tw {

class GameWorld;
class ChangeLevelUIControl;

// One wheel: a digit 0-9 shown on the text element of its own object.
class NumberControllerCls final : public ComponentOf<NumberControllerCls> {
public:
    void Start() override;

    void SetValue(int VV);
    // The up and down buttons: 9 wraps to 0 and 0 to 9, with no carry into the next wheel.
    void Increment();
    void Decrement();

    int Val = 0;
    Ref<Text> TextGO;
    Ref<ChangeLevelUIControl> CLUI;

private:
    void FindParts();
    void Show();
};

class ChangeLevelUIControl final : public ComponentOf<ChangeLevelUIControl> {
public:
    void Start() override;

    // Shows v on the wheels (its last three digits); checks nothing.
    void SetValues(int SetToThisVal);
    // Re-reads the wheels after a step and checks the number against the top level.
    void NumberWasUpdated();
    // The change button: stores the choice and reloads the maze scene.
    void ForceCHangeLevel();

    // The build index of the maze scene.
    static constexpr int MazeSceneIndex = 6;

    Ref<SceneObject> GWGO;
    Ref<GameWorld> GW;
    Ref<SceneObject> Ones;
    Ref<SceneObject> Tens;
    Ref<SceneObject> Hund;
    Ref<NumberControllerCls> O;
    Ref<NumberControllerCls> H;
    Ref<NumberControllerCls> T;
    Ref<SceneObject> ChangeButton;
    Ref<SceneObject> WarningTextGO;
    Ref<Text> WarningText;
    int TotalVal = 0;
    int IV = 0;

private:
    void FindParts();
};

} // namespace tw

/*
 * Adjusts the course's panels and listener frame by frame from the input, the window's shape, the
 * controller's state and the ball's position. Work that depends on what other components did in
 * the frame sits in LateUpdate, which runs after the Updates. ControlHint and GivesWayToPanels
 * deactivate their own object, and nothing here switches it on again.
 */
#include "content/ballcourse/ShellBehaviours.h"

#include "ballcourse/shell/MainBallLoc.h"
#include "ballcourse/shell/Press.h"
#include "content/ballcourse/CourseInterface.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace tw {

// The first press is latched, so later ones do not restart the clock: a press at 2.0 hides the
// hint in the first update after 5.0.
void ControlHint::Update() {
    World& world = object().world();
    if (!pressed_ && PressIsDown(world.input())) {
        pressed_ = true;
        pressTime_ = world.time().time;
    }
    if (pressed_ && world.time().time > pressTime_ + ShowSeconds) {
        object().SetActive(false);
    }
}

void PlaceByScreenShape::Update() {
    auto rect = object().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const bool landscape = Screen::width() > Screen::height();
    const Place& place = landscape ? Landscape : Portrait;
    rect->SetAnchors(place.anchor);
    Vec2 position = place.position;
    float scale = 1.0f;
    if (landscape && LandscapeClearOfMiddle > 0.0f) {
        // The canvas holds CourseCanvasShortSide reference pixels up the window's height.
        const float halfWidth = 0.5f * CourseCanvasShortSide * static_cast<float>(Screen::width()) /
                                static_cast<float>(Screen::height());
        const float width = rect->sizeDelta().x;
        const float inset = place.position.x - 0.5f * width;
        // With a half width of 200, 60 kept clear and a 160 wide element at x 100, the inset is
        // 20, the scale (200 - 60 - 20) / 160 = 0.75 and the new x 80. Shrinking stops at 0.6,
        // even if the element then passes the line.
        scale = std::clamp((halfWidth - LandscapeClearOfMiddle - inset) / width, SmallestScale, 1.0f);
        position.x = inset + 0.5f * width * scale;
    } else if (!landscape && PortraitClearBelow.fraction > 0.0f) {
        // In portrait the canvas holds CourseCanvasShortSide reference pixels across the window.
        const float height = CourseCanvasShortSide * static_cast<float>(Screen::height()) /
                             static_cast<float>(Screen::width());
        const float tall = rect->sizeDelta().y;
        const float bottom = place.position.y - 0.5f * tall;
        const float top = PortraitClearBelow.fraction * height - PortraitClearBelow.margin;
        scale = std::clamp((top - bottom) / tall, SmallestScale, 1.0f);
        position.y = bottom + 0.5f * tall * scale;
    }
    // Written even when the scale is 1, so turning the window restores the full size.
    if (LandscapeClearOfMiddle > 0.0f || PortraitClearBelow.fraction > 0.0f) {
        object().SetLocalScale({scale, scale, 1.0f});
    }
    rect->SetAnchoredPosition(position);
}

void LoadingNotice::Update() {
    if (Controller && Controller->GoCHangeScene && !Controller->IsLastLevel &&
        PressIsDown(object().world().input())) {
        Show();
    }
}

void LoadingNotice::Show() {
    SetActiveIfSet(Notice, true);
}

void LevelButtonRows::LateUpdate() {
    if (placed_) {
        return;
    }
    placed_ = true;
    std::vector<RectTransform*> shown;
    for (const Ref<SceneObject>& button : Buttons) {
        if (button && button->activeSelf()) {
            if (auto rect = button->GetComponent<RectTransform>()) {
                shown.push_back(rect.get());
            }
        }
    }
    const int count = static_cast<int>(shown.size());
    // Rounds up: five buttons give (5 + 2) / 3 = 2 rows, at x -66, 0, 66 and then -33, 33. A
    // single row sits at y -4.
    const int rows = (count + PerRow - 1) / PerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / PerRow;
        const int inRow = std::min(PerRow, count - row * PerRow);
        const float x = Pitch * (static_cast<float>(i % PerRow) - 0.5f * static_cast<float>(inRow - 1));
        const float y = rows == 1 ? 0.5f * (TopRowY + BottomRowY) : (row == 0 ? TopRowY : BottomRowY);
        shown[static_cast<std::size_t>(i)]->SetAnchoredPosition({x, y});
    }
}

void GivesWayToPanels::LateUpdate() {
    if (Controller && (Controller->GameState == GameWorldScr::Countdown ||
                       Controller->GameState == GameWorldScr::Finished)) {
        object().SetActive(false);
    }
}

// Without a ball the listener stays where it was put, and without a camera it keeps its rotation.
void ListenerFollow::LateUpdate() {
    if (!MainBallLoc::MainBallGO) {
        return;
    }
    object().SetPosition(MainBallLoc::Loc);
    if (Camera) {
        object().SetRotation(Camera->rotation());
    }
}

} // namespace tw

#pragma once

// Small behaviours of the ball-course scene shell that the game's own components leave to the
// scene: the control hint for a first-time player, the placing of panels by the window's shape,
// the loading notice shown in the frame a press starts the next scene, the rows of the level
// buttons on show, the panels that give way to the continue and finish panels, and the listener
// that keeps the ears near the ball.

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"

#include <array>

namespace tw {

// On the hint panel: it stays up until `ShowSeconds` of game time after the first press.
class ControlHint final : public ComponentOf<ControlHint> {
public:
    static constexpr float ShowSeconds = 3.0f;
    void Update() override;

private:
    bool pressed_ = false;
    float pressTime_ = 0.0f;
};

// On an interface element: each frame it stands where the window's shape leaves room for it, by
// its anchor point and its position from it in reference pixels.
class PlaceByScreenShape final : public ComponentOf<PlaceByScreenShape> {
public:
    struct Place {
        Vec2 anchor;
        Vec2 position;
    };
    void Update() override;

    Place Portrait;
    Place Landscape;
    // For an element anchored on the left edge: in landscape it shrinks about its middle, keeping
    // its inset, as far as its right edge needs to stay this many reference pixels left of the
    // window's middle, where the ball waits (a narrow landscape window such as 4:3 has little room
    // there). At 0 the element keeps its size.
    float LandscapeClearOfMiddle = 0.0f;
    // For an element anchored on the bottom edge: in portrait it shrinks about its bottom edge as
    // far as its top needs to stay `margin` reference pixels below `fraction` of the window's
    // height, where a course's first view may hold the ball (a short portrait window such as 3:4
    // has little room there). At fraction 0 the element keeps its size.
    struct ClearBelow {
        float fraction = 0.0f;
        float margin = 0.0f;
    };
    ClearBelow PortraitClearBelow;
    static constexpr float SmallestScale = 0.6f;
};

// Shows `Notice` in the frame that loads another scene, so that the player sees the loading text
// while the next course is built: after the finish when a press comes, or when a level button is
// chosen (Show).
class LoadingNotice final : public ComponentOf<LoadingNotice> {
public:
    // After the scene controller, which starts the load in its own frame.
    int ExecutionOrder() const override { return -90; }
    void Update() override;
    void Show();

    Ref<GameWorldScr> Controller;
    Ref<SceneObject> Notice;
};

// On the level-select panel: once the level select has hidden the buttons of levels not reached,
// the buttons on show are laid out in centred rows of three (one row sits in the middle), so that
// a new player's few buttons do not stand in a corner of an empty grid. Positions are the panel's
// reference pixels.
class LevelButtonRows final : public ComponentOf<LevelButtonRows> {
public:
    static constexpr int PerRow = 3;
    static constexpr float Pitch = 66.0f;       // from one button's centre to the next
    static constexpr float TopRowY = 20.0f;     // with two rows
    static constexpr float BottomRowY = -28.0f; // with two rows
    // In the first frame's LateUpdate: the level select hides buttons in its Start.
    void LateUpdate() override;

    std::array<Ref<SceneObject>, 6> Buttons; // in level order

private:
    bool placed_ = false;
};

// On the level select and the control hint: when the continue is on offer or the level is
// finished, the panel gives way to those panels and the finish's buttons (it would have gone after
// the first press, but a short run can end first).
class GivesWayToPanels final : public ComponentOf<GivesWayToPanels> {
public:
    // After the scene controller has changed its state in this frame.
    void LateUpdate() override;

    Ref<GameWorldScr> Controller;
};

// On the listener's object: every frame it stands at the ball's last known position, turned like
// the camera, so that sounds pan as they are seen and the bumpers' short range reaches the ears.
class ListenerFollow final : public ComponentOf<ListenerFollow> {
public:
    void LateUpdate() override;

    Ref<SceneObject> Camera;
};

} // namespace tw

#pragma once

#include "engine/core/Vec2.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; the mouse is finger 0. Positions are pixels with y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A raw event from the platform (or from a recording), applied at the start of a frame.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
    Kind kind = Kind::KeyDown;
    std::string key; // key name, e.g. "space", "left", "a"
    int fingerId = 0;
    Vec2 position;
};

// One view of the keys and touches: what is held, and the edges (pressed, released, touch
// phases) since the view last advanced. A press and release that arrive together, or a tap that
// begins and ends at once, are split over two advances, so neither edge is lost.
class InputState {
public:
    // Ages the last edges, then applies the events.
    void Advance(const std::vector<InputEvent>& events);
    void Clear();

    bool GetKey(std::string_view key) const { return held_.contains(std::string(key)); }
    bool GetKeyDown(std::string_view key) const { return down_.contains(std::string(key)); }
    bool GetKeyUp(std::string_view key) const { return up_.contains(std::string(key)); }
    const std::vector<Touch>& touches() const { return touches_; }

private:
    std::unordered_set<std::string> held_;
    std::unordered_set<std::string> down_;
    std::unordered_set<std::string> up_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> deferred_; // edges that wait for the next advance
};

// The input state that game code reads. Keys are named as the game names them ("space", "up",
// "down", "left", "right", "escape", letters and digits).
//
// There are two views of one event stream. Frame callbacks see the edges of this frame. Physics
// steps see the edges that arrived since the last frame that ran a step: they hold for all steps of
// a frame and are kept for the next step when a frame runs none, so a press during a frame without
// steps still reaches the physics. The world switches views around each step.
class Input {
public:
    bool GetKey(std::string_view key) const { return view().GetKey(key); }
    bool GetKeyDown(std::string_view key) const { return view().GetKeyDown(key); }
    bool GetKeyUp(std::string_view key) const { return view().GetKeyUp(key); }
    int touchCount() const { return static_cast<int>(view().touches().size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return view().touches(); }

    // Queues an event for the next frame.
    void Queue(InputEvent event) { pending_.push_back(std::move(event)); }
    // Called by the world at the start of a frame: the frame view takes the queued events.
    void BeginFrame();
    // Called by the world around each physics step: the step view takes the events that arrived
    // since the last frame with a step (once per frame) and answers until EndStep.
    void BeginStep();
    void EndStep() { stepView_ = false; }
    // Forgets every key and touch.
    void Reset();

private:
    const InputState& view() const { return stepView_ ? step_ : frame_; }

    InputState frame_;
    InputState step_;
    std::vector<InputEvent> pending_;     // not yet seen by the frame view
    std::vector<InputEvent> stepPending_; // not yet seen by the step view
    bool stepAdvancedThisFrame_ = false;
    bool stepView_ = false;
};

} // namespace tw

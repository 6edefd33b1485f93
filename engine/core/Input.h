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

// The input state that game code reads. Keys are named as the game names them ("space", "up",
// "down", "left", "right", "escape", letters and digits).
//
// "Began", "ended" and "released in this frame" hold for all physics steps of the frame, and are
// kept for the next step when a frame runs none. A tap shorter than a frame is not lost: a touch
// that begins and ends between two frames shows as Began in one frame and Ended in the next.
class Input {
public:
    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Queues an event for the next frame.
    void Queue(InputEvent event) { pending_.push_back(std::move(event)); }
    // Called by the world at the start of a frame: applies the queued events.
    void BeginFrame();
    // Called by the world after a physics step, and after a frame's callbacks.
    void ConsumeStepEdges();
    void EndFrame(bool frameHadSteps);
    // Forgets every key and touch (a scene change keeps nothing held).
    void Reset();

private:
    std::unordered_set<std::string> held_;
    std::unordered_set<std::string> down_;
    std::unordered_set<std::string> up_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> deferred_; // events that must wait a frame (a tap within one frame)
    bool edgesConsumed_ = false;
};

} // namespace tw

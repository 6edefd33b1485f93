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
// Physics steps and frame callbacks each see every edge once. For steps, "began", "ended" and
// "released in this frame" hold for all physics steps of the frame, and are kept for the next step
// when a frame runs none (time scale 0). Frame callbacks see an edge in the frame of its event
// only, so a paused game does not see one press in every frame. A tap shorter than a frame is not
// lost: a touch that begins and ends between two frames shows as Began in one frame and Ended in
// the next.
class Input {
public:
    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    int touchCount() const { return static_cast<int>(view().touches.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return view().touches; }

    // Queues an event for the next frame.
    void Queue(InputEvent event) { pending_.push_back(std::move(event)); }
    // Called by the world at the start of a frame: applies the queued events.
    void BeginFrame();
    // Called by the world around each physics step: readers then see the steps' view.
    void SetInStep(bool inStep) { inStep_ = inStep; }
    void ConsumeStepEdges();
    void EndFrame(bool frameHadSteps);
    // Forgets every key, touch and edge (a scene change keeps nothing held); events queued for
    // the next frame stay.
    void Reset();

private:
    // Keys, touches and their edges as one kind of reader sees them.
    struct View {
        std::unordered_set<std::string> held;
        std::unordered_set<std::string> down;
        std::unordered_set<std::string> up;
        std::vector<Touch> touches;
        std::vector<InputEvent> deferred; // events that must wait a frame (a tap within one frame)

        // Ends the edges that have been seen: presses and releases, ended touches, touch motion.
        void Age();
        void Apply(const std::vector<InputEvent>& events);
    };
    const View& view() const { return inStep_ ? step_ : frame_; }

    View frame_;
    View step_;
    std::vector<InputEvent> pending_;
    bool inStep_ = false;
    bool edgesConsumed_ = false;
};

} // namespace tw

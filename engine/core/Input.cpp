#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

bool Input::GetKey(std::string_view key) const {
    return view().held.contains(std::string(key));
}
bool Input::GetKeyDown(std::string_view key) const {
    return view().down.contains(std::string(key));
}
bool Input::GetKeyUp(std::string_view key) const {
    return view().up.contains(std::string(key));
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Input::GetTouch: no touch with that index");
    }
    return view().touches[static_cast<std::size_t>(index)];
}

void Input::BeginFrame() {
    if (edgesConsumed_) {
        // The last frame's edges have been seen by a physics step: age them.
        step_.Age();
        edgesConsumed_ = false;
    }
    frame_.Age();
    std::vector<InputEvent> events;
    events.swap(pending_);
    step_.Apply(events);
    frame_.Apply(events);
}

void Input::View::Age() {
    down.clear();
    up.clear();
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::View::Apply(const std::vector<InputEvent>& queued) {
    std::vector<InputEvent> events;
    events.swap(deferred);
    events.insert(events.end(), queued.begin(), queued.end());

    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            if (held.insert(e.key).second) {
                down.insert(e.key);
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (down.contains(e.key)) {
                // Pressed and released within one frame: the release waits, so the press is seen.
                deferred.push_back(e);
            } else if (held.erase(e.key) > 0) {
                up.insert(e.key);
            }
            break;
        case InputEvent::Kind::TouchDown: {
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it != touches.end()) {
                // The finger's previous touch is still ending: start the new one next frame.
                deferred.push_back(e);
                break;
            }
            touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            break;
        }
        case InputEvent::Kind::TouchMove: {
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it == touches.end() || it->phase == TouchPhase::Ended) {
                break;
            }
            it->deltaPosition = it->deltaPosition + (e.position - it->position);
            it->position = e.position;
            if (it->phase != TouchPhase::Began) {
                it->phase = TouchPhase::Moved;
            }
            break;
        }
        case InputEvent::Kind::TouchUp: {
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it == touches.end()) {
                break;
            }
            if (it->phase == TouchPhase::Began) {
                // A tap shorter than a frame: Began now, Ended in the next frame.
                deferred.push_back(e);
                break;
            }
            it->position = e.position;
            it->phase = TouchPhase::Ended;
            break;
        }
        }
    }
}

void Input::ConsumeStepEdges() {
    edgesConsumed_ = true;
}

void Input::EndFrame(bool frameHadSteps) {
    // A frame without physics steps keeps the steps' edges for the next step; with steps, the
    // edges were seen and age at the next frame's start.
    if (frameHadSteps) {
        edgesConsumed_ = true;
    }
}

void Input::Reset() {
    frame_ = {};
    step_ = {};
    inStep_ = false;
    edgesConsumed_ = false;
}

} // namespace tw

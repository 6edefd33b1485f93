#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

bool Input::GetKey(std::string_view key) const {
    return held_.contains(std::string(key));
}
bool Input::GetKeyDown(std::string_view key) const {
    return down_.contains(std::string(key));
}
bool Input::GetKeyUp(std::string_view key) const {
    return up_.contains(std::string(key));
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Input::GetTouch: no touch with that index");
    }
    return touches_[static_cast<std::size_t>(index)];
}

void Input::BeginFrame() {
    if (edgesConsumed_) {
        // The last frame's edges have been seen by a physics step: age them.
        down_.clear();
        up_.clear();
        std::erase_if(touches_, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (Touch& t : touches_) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
        edgesConsumed_ = false;
    }

    std::vector<InputEvent> events;
    events.swap(deferred_);
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();

    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            if (held_.insert(e.key).second) {
                down_.insert(e.key);
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (down_.contains(e.key)) {
                // Pressed and released within one frame: the release waits, so the press is seen.
                deferred_.push_back(e);
            } else if (held_.erase(e.key) > 0) {
                up_.insert(e.key);
            }
            break;
        case InputEvent::Kind::TouchDown: {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it != touches_.end()) {
                // The finger's previous touch is still ending: start the new one next frame.
                deferred_.push_back(e);
                break;
            }
            touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            break;
        }
        case InputEvent::Kind::TouchMove: {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it == touches_.end() || it->phase == TouchPhase::Ended) {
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
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            if (it == touches_.end()) {
                break;
            }
            if (it->phase == TouchPhase::Began) {
                // A tap shorter than a frame: Began now, Ended in the next frame.
                deferred_.push_back(e);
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
    // A frame without physics steps keeps its edges for the next step; with steps, the edges were
    // seen and age at the next frame's start. Frame callbacks see them in either case.
    if (frameHadSteps) {
        edgesConsumed_ = true;
    }
}

void Input::Reset() {
    held_.clear();
    down_.clear();
    up_.clear();
    touches_.clear();
    pending_.clear();
    deferred_.clear();
    edgesConsumed_ = false;
}

} // namespace tw

/*
 * Turns queued key and touch events into state with press, release and touch-phase edges. Input
 * keeps two such states: BeginFrame feeds new events to the frame view and also banks them for the
 * step view, which drains the bank at the first BeginStep of a frame. An event that would hide an
 * edge just made is put back and replayed at the following advance.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {

// touches_ holds at most one entry per finger, because a TouchDown is deferred while one exists.
std::vector<Touch>::iterator FindFinger(std::vector<Touch>& touches, int fingerId) {
    return std::find_if(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == fingerId; });
}

} // namespace

void InputState::Advance(const std::vector<InputEvent>& events) {
    down_.clear();
    up_.clear();
    // A touch stays listed as Ended until the next advance, so readers get to see it.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    std::vector<InputEvent> queue;
    // Taking the deferred events out first lets the loop defer again without changing what it
    // walks, and keeps them ahead of newer events.
    queue.swap(deferred_);
    queue.insert(queue.end(), events.begin(), events.end());
    for (const InputEvent& e : queue) {
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            if (held_.insert(e.key).second) {
                down_.insert(e.key);
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (down_.contains(e.key)) {
                // Pressed and released at once: the release waits, so the press is seen.
                deferred_.push_back(e);
            } else if (held_.erase(e.key) > 0) {
                up_.insert(e.key);
            }
            break;
        case InputEvent::Kind::TouchDown:
            if (FindFinger(touches_, e.fingerId) != touches_.end()) {
                // The finger's previous touch is still ending: start the new one next time.
                deferred_.push_back(e);
            } else {
                touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            }
            break;
        case InputEvent::Kind::TouchMove: {
            auto it = FindFinger(touches_, e.fingerId);
            if (it == touches_.end() || it->phase == TouchPhase::Ended) {
                break;
            }
            // Several moves in one advance add up: from x 10 to 13 and then 18, the delta is 8. A
            // touch that began in this advance stays Began but still collects the delta.
            it->deltaPosition = it->deltaPosition + (e.position - it->position);
            it->position = e.position;
            if (it->phase != TouchPhase::Began) {
                it->phase = TouchPhase::Moved;
            }
            break;
        }
        case InputEvent::Kind::TouchUp: {
            auto it = FindFinger(touches_, e.fingerId);
            if (it == touches_.end()) {
                break;
            }
            if (it->phase == TouchPhase::Began) {
                // A tap shorter than an advance: Began now, Ended next time.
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

void InputState::Clear() {
    *this = {};
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Input::GetTouch: no touch with that index");
    }
    return view().touches()[static_cast<std::size_t>(index)];
}

void Input::BeginFrame() {
    frame_.Advance(pending_);
    // Must come before the clear. Frames without a step keep appending here, so their edges reach
    // the next step.
    stepPending_.insert(stepPending_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    stepAdvancedThisFrame_ = false;
}

void Input::BeginStep() {
    // Only the first step of a frame advances; a second one sees the same edges again instead of
    // ageing them.
    if (!stepAdvancedThisFrame_) {
        step_.Advance(stepPending_);
        stepPending_.clear();
        stepAdvancedThisFrame_ = true;
    }
    stepView_ = true;
}

void Input::Reset() {
    frame_.Clear();
    step_.Clear();
    pending_.clear();
    stepPending_.clear();
    stepAdvancedThisFrame_ = false;
    stepView_ = false;
}

} // namespace tw

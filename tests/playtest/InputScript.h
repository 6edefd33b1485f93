#pragma once

// Recorded input for the test driver: key and touch events by frame, one JSON object a line:
//   {"frame": 12, "kind": "KeyDown", "key": "space"}
//   {"frame": 40, "kind": "TouchDown", "finger": 0, "x": 640, "y": 360}

#include "engine/core/Input.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tw::playtest {

struct ScriptedEvent {
    std::int64_t frame = 0;
    InputEvent event;
};

class InputScript {
public:
    // Reads a script; throws std::runtime_error naming the line on a malformed one.
    static InputScript Read(std::istream& in);
    void Write(std::ostream& out) const;

    void Add(std::int64_t frame, InputEvent event) { events_.push_back({frame, std::move(event)}); }
    // The events of one frame, in recorded order.
    std::vector<InputEvent> EventsAt(std::int64_t frame) const;
    const std::vector<ScriptedEvent>& events() const { return events_; }

private:
    std::vector<ScriptedEvent> events_;
};

} // namespace tw::playtest

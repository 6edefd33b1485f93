/*
 * Converts input events to lines of JSON and back. Read parses a stream into one list in file
 * order, Write emits that list, and EventsAt picks out a single frame's events. Both directions
 * share one name table, and the event's kind decides whether a key or a finger and position go
 * with it.
 */
#include "tests/playtest/InputScript.h"

#include <nlohmann/json.hpp>

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace tw::playtest {

namespace {

// A new kind needs a row here: without one, KindName writes it as KeyDown and KindFromName throws
// on its name.
constexpr std::array<std::pair<InputEvent::Kind, const char*>, 5> KindNames{{
    {InputEvent::Kind::KeyDown, "KeyDown"},
    {InputEvent::Kind::KeyUp, "KeyUp"},
    {InputEvent::Kind::TouchDown, "TouchDown"},
    {InputEvent::Kind::TouchMove, "TouchMove"},
    {InputEvent::Kind::TouchUp, "TouchUp"},
}};

const char* KindName(InputEvent::Kind kind) {
    for (const auto& [k, name] : KindNames) {
        if (k == kind) {
            return name;
        }
    }
    return "KeyDown";
}

InputEvent::Kind KindFromName(const std::string& name) {
    for (const auto& [k, n] : KindNames) {
        if (name == n) {
            return k;
        }
    }
    throw std::runtime_error("unknown event kind \"" + name + "\"");
}

bool IsKeyEvent(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::KeyDown || kind == InputEvent::Kind::KeyUp;
}

} // namespace

InputScript InputScript::Read(std::istream& in) {
    InputScript script;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Counting \r as blank also skips the empty lines of a file with CRLF endings; skipped
        // lines still count in lineNumber.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            const nlohmann::json j = nlohmann::json::parse(line);
            ScriptedEvent e;
            e.frame = j.at("frame").get<std::int64_t>();
            if (e.frame < 0) {
                throw std::runtime_error("negative frame");
            }
            e.event.kind = KindFromName(j.at("kind").get<std::string>());
            if (IsKeyEvent(e.event.kind)) {
                e.event.key = j.at("key").get<std::string>();
            } else {
                // Only the finger may be left out; at() throws on any other missing field.
                e.event.fingerId = j.value("finger", 0);
                e.event.position = {j.at("x").get<float>(), j.at("y").get<float>()};
            }
            script.events_.push_back(std::move(e));
        } catch (const std::exception& error) {
            throw std::runtime_error("input line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return script;
}

void InputScript::Write(std::ostream& out) const {
    for (const ScriptedEvent& e : events_) {
        nlohmann::json j;
        j["frame"] = e.frame;
        j["kind"] = KindName(e.event.kind);
        if (IsKeyEvent(e.event.kind)) {
            j["key"] = e.event.key;
        } else {
            j["finger"] = e.event.fingerId;
            j["x"] = e.event.position.x;
            j["y"] = e.event.position.y;
        }
        // dump() without an indent keeps each object on one line, as Read needs.
        out << j.dump() << '\n';
    }
}

std::vector<InputEvent> InputScript::EventsAt(std::int64_t frame) const {
    std::vector<InputEvent> events;
    // The whole list is scanned because events may be added out of frame order.
    for (const ScriptedEvent& e : events_) {
        if (e.frame == frame) {
            events.push_back(e.event);
        }
    }
    return events;
}

} // namespace tw::playtest

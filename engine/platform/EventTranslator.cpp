/*
 * Each SDL event passes through Translate, which drops SDL's duplicates, converts positions and
 * hands presses, moves and releases to Begin, Move and End, or keys to TranslateKey. Two lists
 * carry state from one event to the next: the touches now down, with their ids, and the names of
 * the keys now held. A release is reported only if its press is on record, so presses and releases
 * stay paired even after ReleaseAll empties both. SetViewport has to run before the first pointer
 * event, since the conversions use the sizes it stores.
 */
#include "engine/platform/EventTranslator.h"

#include <algorithm>

namespace tw {

std::optional<std::string> KeyName(SDL_Keycode key) {
    // SDL's codes for letters and digits are their ASCII values and so run without gaps: SDLK_c is
    // 2 past SDLK_a and gives "c".
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    }
    switch (key) {
    case SDLK_SPACE:
        return "space";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "down";
    case SDLK_LEFT:
        return "left";
    case SDLK_RIGHT:
        return "right";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back button
        return "escape";
    default:
        return std::nullopt;
    }
}

bool EventTranslator::IsScreenDevice(SDL_TouchID device) {
    // A device SDL does not know (yet) counts as the screen: touch screens are the common case.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

void EventTranslator::SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    drawableWidth_ = static_cast<float>(drawableWidth);
    drawableHeight_ = static_cast<float>(drawableHeight);
    // A window without width or height keeps a factor of 1 instead of dividing by zero.
    pointsToPixelsX_ = windowWidth > 0 ? drawableWidth_ / static_cast<float>(windowWidth) : 1.0f;
    pointsToPixelsY_ = windowHeight > 0 ? drawableHeight_ / static_cast<float>(windowHeight) : 1.0f;
}

Vec2 EventTranslator::FromPoints(float x, float y) const {
    // In a 400 by 300 window drawn at 800 by 600 both factors are 2, so the mouse at (100, 50)
    // becomes (200, 600 - 100) = (200, 500).
    return {x * pointsToPixelsX_, drawableHeight_ - y * pointsToPixelsY_};
}

Vec2 EventTranslator::FromFraction(float x, float y) const {
    return {x * drawableWidth_, (1.0f - y) * drawableHeight_};
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, out);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        // SDL also reports a finger as a mouse; letting that copy through would make a second
        // touch of the same press.
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
            break;
        }
        const Vec2 at = FromPoints(static_cast<float>(b.x), static_cast<float>(b.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Begin({.mouse = true}, at, out);
        } else {
            End({.mouse = true}, at, out);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Move({.mouse = true},
                 FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), out);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID || !isScreen_(f.touchId)) {
            break;
        }
        const Source source{.mouse = false, .device = f.touchId, .finger = f.fingerId};
        const Vec2 at = FromFraction(f.x, f.y);
        if (event.type == SDL_FINGERDOWN) {
            Begin(source, at, out);
        } else if (event.type == SDL_FINGERMOTION) {
            Move(source, at, out);
        } else {
            End(source, at, out);
        }
        break;
    }
    default:
        break;
    }
}

void EventTranslator::TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
    // Skipping repeats also keeps a key that ReleaseAll let go from coming back while it is still
    // physically down.
    if (key.repeat != 0) {
        return;
    }
    std::optional<std::string> name = KeyName(key.keysym.sym);
    if (!name) {
        return;
    }
    if (key.type == SDL_KEYDOWN) {
        // The set takes a copy of the name, so moving the string into the event afterwards leaves
        // the held entry intact.
        if (heldKeys_.insert(*name).second) {
            out.push_back({.kind = InputEvent::Kind::KeyDown, .key = std::move(*name)});
        }
    } else if (heldKeys_.erase(*name) > 0) {
        out.push_back({.kind = InputEvent::Kind::KeyUp, .key = std::move(*name)});
    }
}

void EventTranslator::ReleaseAll(std::vector<InputEvent>& out) {
    // Ids are reused, so list order can differ from id order: if 0 ends while 1 is down, the next
    // touch is 0 but stands behind 1.
    std::sort(touches_.begin(), touches_.end(),
              [](const ActiveTouch& a, const ActiveTouch& b) { return a.id < b.id; });
    for (const ActiveTouch& t : touches_) {
        out.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = t.id, .position = t.position});
    }
    touches_.clear();
    for (const std::string& key : heldKeys_) {
        out.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
    }
    heldKeys_.clear();
}

// The pointer refers into touches_ and holds only until an entry is added or removed.
EventTranslator::ActiveTouch* EventTranslator::FindTouch(const Source& source) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const ActiveTouch& t) { return t.source == source; });
    return it == touches_.end() ? nullptr : &*it;
}

int EventTranslator::LowestFreeId() const {
    int id = 0;
    // With ids 0 and 2 in use this stops at 1; it ends after at most as many steps as there are
    // touches.
    while (std::any_of(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == id; })) {
        ++id;
    }
    return id;
}

void EventTranslator::Begin(Source source, Vec2 position, std::vector<InputEvent>& out) {
    // The earlier touch keeps its id and position, and later moves and the release from this
    // source act on it.
    if (FindTouch(source) != nullptr) {
        return; // a second press of a touch that never ended: SDL lost its release
    }
    const int id = LowestFreeId();
    touches_.push_back({.source = source, .id = id, .position = position});
    out.push_back({.kind = InputEvent::Kind::TouchDown, .fingerId = id, .position = position});
}

void EventTranslator::Move(Source source, Vec2 position, std::vector<InputEvent>& out) {
    ActiveTouch* touch = FindTouch(source);
    if (touch == nullptr) {
        return; // the mouse moving with no button held is no touch
    }
    touch->position = position;
    out.push_back({.kind = InputEvent::Kind::TouchMove, .fingerId = touch->id, .position = position});
}

void EventTranslator::End(Source source, Vec2 position, std::vector<InputEvent>& out) {
    ActiveTouch* touch = FindTouch(source);
    if (touch == nullptr) {
        return;
    }
    // The id is read before the erase, which invalidates touch. Remaining touches keep their ids,
    // so a finger's id is stable while it is down.
    out.push_back({.kind = InputEvent::Kind::TouchUp, .fingerId = touch->id, .position = position});
    touches_.erase(touches_.begin() + (touch - touches_.data()));
}

} // namespace tw

#pragma once

// Turns SDL's keyboard, mouse and finger events into the game's InputEvents. Positions are
// drawable pixels with y up (0 at the bottom edge), whatever the display density. The mouse's
// left button is a touch like a finger; every touch gets the lowest free id, so the mouse and the
// first finger are both touch 0. Only fingers on the screen are touches: those on a trackpad move
// the pointer, and SDL reports them as well.

#include "engine/core/Input.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tw {

// The game's name of a key ("space", "up", "a", "7"), or none for keys the game does not name.
std::optional<std::string> KeyName(SDL_Keycode key);

class EventTranslator {
public:
    // Whether a touch device is the screen itself (not a trackpad). The default asks SDL.
    using ScreenDeviceTest = bool (*)(SDL_TouchID device);
    static bool IsScreenDevice(SDL_TouchID device);

    explicit EventTranslator(ScreenDeviceTest isScreen = IsScreenDevice) : isScreen_(isScreen) {}

    // The window's size in screen points and its drawable size in pixels; they differ on
    // high-density displays. Mouse positions come in points, finger positions as fractions of
    // the window.
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends the game events of one SDL event (none for events that are not input). Key
    // repeats, keys the game does not name, releases of things never pressed, and SDL's own
    // mouse-from-finger and finger-from-mouse copies give nothing.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // Ends every touch and releases every key (the window lost focus, so their releases will
    // not arrive).
    void ReleaseAll(std::vector<InputEvent>& out);

private:
    // Where a touch comes from: the mouse, or one finger of one touch device.
    struct Source {
        bool mouse = false;
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };
    struct ActiveTouch {
        Source source;
        int id = 0;
        Vec2 position;
    };

    Vec2 FromPoints(float x, float y) const;
    Vec2 FromFraction(float x, float y) const;
    void Begin(Source source, Vec2 position, std::vector<InputEvent>& out);
    void Move(Source source, Vec2 position, std::vector<InputEvent>& out);
    void End(Source source, Vec2 position, std::vector<InputEvent>& out);
    ActiveTouch* FindTouch(const Source& source);
    int LowestFreeId() const;
    void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);

    ScreenDeviceTest isScreen_;
    float pointsToPixelsX_ = 1.0f;
    float pointsToPixelsY_ = 1.0f;
    float drawableWidth_ = 0.0f;
    float drawableHeight_ = 0.0f;
    std::vector<ActiveTouch> touches_;
    std::set<std::string> heldKeys_; // ordered, so that ReleaseAll is repeatable
};

} // namespace tw

/*
 * Feeds hand-made SDL events to an EventTranslator and checks the InputEvents that come out. Mouse
 * and fingers become one stream of touches, with small ids and positions in pixels counted from
 * the bottom left, and known keys become named presses and releases. The translator remembers what
 * is held from one event to the next, so the order of events decides the result, also across
 * several Feed calls in one test. SDL is not started: a callback given to the translator answers
 * whether a touch device is a screen.
 */
#include "engine/platform/EventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using Kind = InputEvent::Kind;

// A window of 640 x 360 points drawn at twice the density, as on a high-density display.
constexpr int PointsW = 640;
constexpr int PointsH = 360;
constexpr int PixelsW = 1280;
constexpr int PixelsH = 720;

// `which` names the mouse. SDL sets it to SDL_TOUCH_MOUSEID on mouse events that it makes up from
// a finger, which one test below relies on.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A finger at a point of the window, given in points as the mouse would report it.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, int x, int y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    // SDL reports fingers as fractions of the window, so x = 320 becomes 0.5. The cast keeps the
    // division from being a whole-number one, which would give 0 for every point short of the far
    // edge.
    e.tfinger.x = static_cast<float>(x) / PointsW;
    e.tfinger.y = static_cast<float>(y) / PointsH;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose members begin with the type, so this writes the same field as the
    // line above.
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    return e;
}

class EventTranslatorTest : public ::testing::Test {
protected:
    // The viewport comes before any event, since positions depend on it: points are doubled, then
    // y is flipped against the height of 720 pixels.
    EventTranslatorTest() { translator.SetViewport(PointsW, PointsH, PixelsW, PixelsH); }

    // Returns only what this call produced, while touches and keys still held stay in the
    // translator for the next call.
    std::vector<InputEvent> Feed(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events) {
            translator.Translate(e, out);
        }
        return out;
    }

    // Every device is a screen here: SDL itself, not started in this test, cannot be asked.
    EventTranslator translator{[](SDL_TouchID) {
        return true;
    }};
};

void ExpectTouch(const InputEvent& e, Kind kind, int id, Vec2 position) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.fingerId, id);
    EXPECT_FLOAT_EQ(e.position.x, position.x);
    EXPECT_FLOAT_EQ(e.position.y, position.y);
}

TEST_F(EventTranslatorTest, MouseDragIsTouchZeroInPixelsWithYUp) {
    const auto out = Feed({MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), MouseMotion(320, 90),
                           MouseButton(SDL_MOUSEBUTTONUP, 640, 360), MouseMotion(10, 10)});
    // The motions before the press and after the release give nothing, so five events leave three.
    // A point (x, y) comes out as (2x, 720 - 2y): (320, 90) becomes (640, 540).
    ASSERT_EQ(out.size(), 3u);
    ExpectTouch(out[0], Kind::TouchDown, 0, {0, 720});   // top left corner
    ExpectTouch(out[1], Kind::TouchMove, 0, {640, 540}); // scaled to pixels
    ExpectTouch(out[2], Kind::TouchUp, 0, {1280, 0});    // bottom right corner
}

// Both runs use one translator. The mouse's release frees id 0, so finger 42 gets it too; without
// that release the ids would differ.
TEST_F(EventTranslatorTest, FingerGivesTheSameTouchesAsTheMouse) {
    const auto mouse = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), MouseMotion(200, 100),
                             MouseButton(SDL_MOUSEBUTTONUP, 210, 300)});
    const auto finger = Feed({Finger(SDL_FINGERDOWN, 42, 100, 50), Finger(SDL_FINGERMOTION, 42, 200, 100),
                              Finger(SDL_FINGERUP, 42, 210, 300)});
    ASSERT_EQ(mouse.size(), 3u);
    ASSERT_EQ(finger.size(), mouse.size());
    for (std::size_t i = 0; i < mouse.size(); ++i) {
        ExpectTouch(finger[i], mouse[i].kind, mouse[i].fingerId, mouse[i].position);
    }
}

TEST_F(EventTranslatorTest, EachTouchTakesTheLowestFreeId) {
    const auto out = Feed({
        Finger(SDL_FINGERDOWN, 1001, 10, 10), // 0
        Finger(SDL_FINGERDOWN, 1002, 20, 20), // 1
        Finger(SDL_FINGERDOWN, 5, 30, 30, 8), // 2: another device's finger with its own numbering
        Finger(SDL_FINGERUP, 1001, 10, 10),   // frees 0
        MouseButton(SDL_MOUSEBUTTONDOWN, 40, 40),
        Finger(SDL_FINGERDOWN, 1003, 50, 50), // 3
        Finger(SDL_FINGERMOTION, 1002, 25, 25),
    });
    ASSERT_EQ(out.size(), 7u);
    // Id 0 appears twice as a press: finger 1001 gives it up and the mouse, next to press, takes
    // it. Finger 1003 then finds 0, 1 and 2 in use and gets 3, and finger 1002 still moves under
    // its first id, 1.
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::TouchDown, 0}, {Kind::TouchDown, 1}, {Kind::TouchDown, 2}, {Kind::TouchUp, 0},
        {Kind::TouchDown, 0}, {Kind::TouchDown, 3}, {Kind::TouchMove, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out[i].kind, expected[i].first) << i;
        EXPECT_EQ(out[i].fingerId, expected[i].second) << i;
    }
}

TEST_F(EventTranslatorTest, IgnoresCopiesOtherButtonsAndReleasesOfNothing) {
    const auto out = Feed({
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), // a finger's copy
        MouseMotion(12, 12, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 0, 10, 10, SDL_MOUSE_TOUCHID), // the mouse's copy
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 10, 10), // pressed outside the window
        Finger(SDL_FINGERMOTION, 9, 10, 10),
        Finger(SDL_FINGERUP, 9, 10, 10),
        Key(SDL_KEYUP, SDLK_SPACE),
        Key(SDL_KEYDOWN, SDLK_F1),
        Key(SDL_KEYDOWN, SDLK_LSHIFT),
    });
    // The last three inputs give nothing either: space is released without a press, and F1 and
    // left shift have no name.
    EXPECT_TRUE(out.empty());
}

TEST(EventTranslatorDevicesTest, FingersOnATrackpadAreNoTouches) {
    constexpr SDL_TouchID Trackpad = 9;
    // Trackpad is constexpr, so the lambda can read it without a capture.
    EventTranslator translator([](SDL_TouchID device) { return device != Trackpad; });
    translator.SetViewport(PointsW, PointsH, PixelsW, PixelsH);
    std::vector<InputEvent> out;
    translator.Translate(Finger(SDL_FINGERDOWN, 1, 10, 10, Trackpad), out);
    translator.Translate(Finger(SDL_FINGERUP, 1, 10, 10, Trackpad), out);
    EXPECT_TRUE(out.empty());
    // The same finger number on device 7, which the callback accepts, does count, so it is the
    // device that decides.
    translator.Translate(Finger(SDL_FINGERDOWN, 1, 10, 10), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::TouchDown);
}

TEST(KeyNameTest, NamesTheKeysTheGameReads) {
    const std::vector<std::pair<SDL_Keycode, const char*>> named = {
        {SDLK_SPACE, "space"}, {SDLK_UP, "up"},         {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"}, {SDLK_ESCAPE, "escape"}, {SDLK_a, "a"},       {SDLK_q, "q"},
        {SDLK_z, "z"},         {SDLK_0, "0"},           {SDLK_9, "9"}};
    for (const auto& [key, name] : named) {
        // An empty optional equals no text, so a missing name fails here just as a wrong one does.
        EXPECT_EQ(KeyName(key), name);
    }
    for (SDL_Keycode key : {SDLK_F1, SDLK_LSHIFT, SDLK_RETURN, SDLK_KP_5}) {
        EXPECT_FALSE(KeyName(key).has_value()) << key;
    }
}

TEST_F(EventTranslatorTest, KeyRepeatsAndSecondPressesGiveNothing) {
    const auto out =
        Feed({Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_SPACE, 1), Key(SDL_KEYDOWN, SDLK_SPACE),
              Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYUP, SDLK_SPACE), Key(SDL_KEYUP, SDLK_SPACE)});
    // Six events leave three. The flagged repeat, the second press without the flag and the second
    // release of space are dropped.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::KeyDown);
    EXPECT_EQ(out[0].key, "space");
    EXPECT_EQ(out[1].kind, Kind::KeyDown);
    EXPECT_EQ(out[1].key, "left");
    EXPECT_EQ(out[2].kind, Kind::KeyUp);
    EXPECT_EQ(out[2].key, "space");
}

TEST_F(EventTranslatorTest, ReleaseAllEndsTouchesWhereTheyAreAndLetsGoOfKeys) {
    Feed({Finger(SDL_FINGERDOWN, 77, 10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100),
          MouseMotion(320, 180), Key(SDL_KEYDOWN, SDLK_UP), Key(SDL_KEYDOWN, SDLK_SPACE)});
    std::vector<InputEvent> out;
    translator.ReleaseAll(out);
    ASSERT_EQ(out.size(), 4u);
    // The finger came first and has id 0; it ends where it was pressed, (10, 10) in points. The
    // mouse has id 1 and ends at its last motion, (320, 180), not at its press.
    ExpectTouch(out[0], Kind::TouchUp, 0, {20, 700});
    ExpectTouch(out[1], Kind::TouchUp, 1, {640, 360});
    // Keys follow the touches, and not in the order pressed: up went down before space but is let
    // go after it.
    EXPECT_EQ(out[2].kind, Kind::KeyUp);
    EXPECT_EQ(out[2].key, "space");
    EXPECT_EQ(out[3].kind, Kind::KeyUp);
    EXPECT_EQ(out[3].key, "up");
    // Their real releases, arriving later, are releases of nothing.
    EXPECT_TRUE(Feed({Finger(SDL_FINGERUP, 77, 10, 10), MouseButton(SDL_MOUSEBUTTONUP, 1, 1),
                      Key(SDL_KEYUP, SDLK_UP)})
                    .empty());
}

} // namespace
} // namespace tw

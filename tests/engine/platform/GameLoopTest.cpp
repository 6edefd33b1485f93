#include "engine/platform/GameLoop.h"

#include "engine/core/World.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace tw {
namespace {

// A real window and context, drawn off screen so that the test needs no display. One window
// serves every test and stays open until the process ends, as in the game: closing a context
// lets the GL driver drop memory that it never frees, which the leak checker would report.
Window& SharedWindow() {
    static Window* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return new Window(WindowOptions{.visible = false});
    }();
    return *window;
}

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window& window = SharedWindow();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // what an earlier test left behind
        loop = std::make_unique<GameLoop>(world, window);
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            world.RunFrame(GameLoop::FrameSeconds);
        }
    }

    static SDL_Event WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event MouseDown(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    World world;
    std::unique_ptr<GameLoop> loop;
};

TEST_F(GameLoopTest, LosingFocusSuspendsAndLetsGoOfWhatIsHeld) {
    loop->Handle(KeyDown(SDLK_SPACE));
    loop->Handle(MouseDown(10, 10));
    RunFrames(3);
    ASSERT_TRUE(world.input().GetKey("space"));
    ASSERT_EQ(world.input().touchCount(), 1);

    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); // a repeat is not a second suspension
    EXPECT_TRUE(world.suspended());
    RunFrames(3);
    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(world.suspended());
    RunFrames(3);
    EXPECT_FALSE(world.input().GetKey("space"));
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(GameLoopTest, RegainingFocusKeepsOtherSuspensions) {
    world.PushSuspend(); // an advert card is showing
    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(world.suspended());
    world.PopSuspend();
    EXPECT_FALSE(world.suspended());

    // The same holds for a phone app sent to the background and back.
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    loop->Handle(away);
    EXPECT_TRUE(world.suspended());
    loop->Handle(back);
    EXPECT_FALSE(world.suspended());
}

TEST_F(GameLoopTest, RunsSixtyFramesASecondUntilQuitAndPassesEventsOn) {
    SDL_Event key = KeyDown(SDLK_UP);
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    const auto start = std::chrono::steady_clock::now();
    double realSeconds = 0.0;
    loop->Run([&](double seconds) {
        realSeconds += seconds;
        return world.time().frameCount < 30;
    });
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(world.time().frameCount, 30);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 0.5, 1e-9); // every frame is exactly 1/60 s
    EXPECT_GE(elapsed, 29.0 / 60.0);                           // and never shown sooner
    EXPECT_GE(realSeconds, 29.0 / 60.0);
    EXPECT_LE(realSeconds, elapsed);
    EXPECT_TRUE(world.input().GetKey("up"));
}

TEST_F(GameLoopTest, ClosingTheWindowEndsTheLoopBeforeAnotherFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    loop->Run([](double) { return true; });
    EXPECT_EQ(world.time().frameCount, 0);
    EXPECT_FALSE(loop->running());
}

TEST_F(GameLoopTest, LeavingTheLoopLiftsItsOwnSuspension) {
    loop->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    loop->Run([](double) { return false; });
    EXPECT_FALSE(world.suspended());
}

} // namespace
} // namespace tw

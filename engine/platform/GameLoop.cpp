/*
 * Drives the world from SDL's event queue: each turn drains the waiting events, runs one world
 * frame, swaps the window and sleeps until the pacer's next time. Handle acts on quit, background
 * and window events itself and passes the rest through the translator into the world's input
 * queue. Suspend and Resume share one flag, so however many focus and background events arrive,
 * the world's suspension is pushed once and popped once.
 */
#include "engine/platform/GameLoop.h"

#include "engine/core/World.h"
#include "engine/platform/EventTranslator.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>

namespace tw {

GameLoop::GameLoop(World& world, Window& window)
    : world_(world), window_(window), translator_(std::make_unique<EventTranslator>()) {
    UpdateViewport();
}

GameLoop::~GameLoop() = default;

void GameLoop::Run(const std::function<bool(double realSeconds)>& frameShown) {
    FramePacer pacer;
    pacer.Start(FramePacer::Clock::now());
    FramePacer::Clock::time_point lastShown = FramePacer::Clock::now();
    while (running_) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        // A quit among the events just handled ends the loop before another frame is run or shown.
        if (!running_) {
            break;
        }
        world_.RunFrame(FrameSeconds);
        window_.Swap();
        const FramePacer::Clock::time_point shown = FramePacer::Clock::now();
        // Measured from swap to swap, so it includes the pacer's sleep; the first value counts
        // from just before the loop.
        const double realSeconds = std::chrono::duration<double>(shown - lastShown).count();
        lastShown = shown;
        if (frameShown && !frameShown(realSeconds)) {
            running_ = false;
            break;
        }
        pacer.WaitForNextFrame();
    }
    // Leave the world as it was given: a suspension of ours is lifted.
    Resume();
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // the window's close button, or SIGINT / SIGTERM
    case SDL_APP_TERMINATING:
        running_ = false;
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        Suspend();
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        Resume();
        return;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        return;
    default:
        break;
    }
    // The list is reused between events and still holds the moved-from entries of the last call.
    events_.clear();
    translator_->Translate(event, events_);
    for (InputEvent& e : events_) {
        world_.input().Queue(std::move(e));
    }
}

void GameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Suspend();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Resume();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateViewport();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: // another refresh rate, perhaps another density
        window_.ChooseSwapInterval();
        UpdateViewport();
        break;
    default:
        break;
    }
}

void GameLoop::Suspend() {
    // Losing focus and then entering the background calls this twice; a second push would outlast
    // the single pop in Resume.
    if (focusSuspended_) {
        return;
    }
    focusSuspended_ = true;
    world_.PushSuspend();
    // The releases of what is held now will not reach this window.
    events_.clear();
    translator_->ReleaseAll(events_);
    for (InputEvent& e : events_) {
        world_.input().Queue(std::move(e));
    }
}

void GameLoop::Resume() {
    if (!focusSuspended_) {
        return;
    }
    focusSuspended_ = false;
    world_.PopSuspend();
}

void GameLoop::UpdateViewport() {
    // On a dense display the two sizes differ, for example 1280x720 points over 2560x1440 pixels.
    const PixelSize points = window_.pointSize();
    const PixelSize pixels = window_.drawableSize();
    translator_->SetViewport(points.width, points.height, pixels.width, pixels.height);
}

} // namespace tw

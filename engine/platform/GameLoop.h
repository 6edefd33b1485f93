#pragma once

// Runs the world in the window: each frame takes SDL's events, runs one world frame of exactly
// 1/60 s (many animations count frames, so the game advances by frames, not by the wall clock),
// shows it, and waits for the next frame's time. Losing focus, or going to the background,
// suspends the game and lets go of every key and touch. The loop ends when the window closes, the
// process is told to stop, or the game quits. The loop borrows the world and the window.

#include "engine/core/Input.h"
#include "engine/platform/FramePacer.h"

#include <functional>
#include <memory>
#include <vector>

// SDL's types stay inside the engine's sources: callers of the loop see no SDL header.
union SDL_Event;
struct SDL_WindowEvent;

namespace tw {

class World;
class Window;
class EventTranslator;

class GameLoop {
public:
    static constexpr double FrameSeconds = 1.0 / FramePacer::FramesPerSecond;

    GameLoop(World& world, Window& window);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Runs frames until the end. After each frame is shown, frameShown gets the real seconds
    // since the one before (for what follows the wall clock, such as sound); returning false
    // ends the loop.
    void Run(const std::function<bool(double realSeconds)>& frameShown);

    // Handles one event: input goes to the world's queue, window events to the loop.
    void Handle(const SDL_Event& event);
    bool running() const { return running_; }
    bool focusSuspended() const { return focusSuspended_; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void Suspend();
    void Resume();
    void UpdateViewport();

    World& world_;
    Window& window_;
    std::unique_ptr<EventTranslator> translator_;
    std::vector<InputEvent> events_;
    bool running_ = true;
    bool focusSuspended_ = false;
};

} // namespace tw

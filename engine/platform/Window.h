#pragma once

// The game's window with its OpenGL ES 3.0 context, made current on the calling thread. The
// window owns SDL's video system and the context; destroy everything that holds GL objects first.

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace tw {

// A window could not be made: the message says why, in words for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Tumbleway";
    int width = 1280; // screen points, before fitting to the display; the drawable may have more pixels
    int height = 720;
    bool visible = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The window size to open on a display whose usable area is display: the wanted size turned to
// the display's orientation (a portrait screen gets a portrait window), then shrunk, keeping its
// shape, until it fits. A display of no size leaves the wanted size.
PixelSize FitWindowToDisplay(PixelSize wanted, PixelSize display);

class Window {
public:
    // Throws PlatformError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in screen points (what the mouse reports) and in pixels (what is drawn).
    PixelSize pointSize() const;
    PixelSize drawableSize() const;
    unsigned id() const;
    SDL_Window* handle() const { return window_; }

    // Shows the frame drawn into the context.
    void Swap();
    // Waits for the display's refresh only where it runs at the game's own 60 Hz; elsewhere the
    // frame pacer alone sets the rate. Called again when the window moves to another display.
    void ChooseSwapInterval();

private:
    void Open(const WindowOptions& options);
    void Release();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
};

} // namespace tw

#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tw {

namespace {

std::string SdlError() {
    const char* error = SDL_GetError();
    return (error != nullptr && *error != '\0') ? error : "no reason given";
}

void SetHints() {
    // Touches and the mouse are translated separately; SDL's copies of one as the other would
    // double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // A phone's back button arrives as a key (the game's "escape") instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The interface lays itself out for both orientations.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Video drivers that draw nowhere visible; they serve only when asked for by SDL_VIDEODRIVER.
bool ShowsOnAScreen(const char* driver) {
    const std::string_view name = driver != nullptr ? driver : "";
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

std::string NoOpenGl() {
    return "Tumbleway needs OpenGL ES 3.0, which this system does not offer: " + SdlError();
}

} // namespace

PixelSize FitWindowToDisplay(PixelSize wanted, PixelSize display) {
    if (display.width <= 0 || display.height <= 0 || wanted.width <= 0 || wanted.height <= 0) {
        return wanted;
    }
    if ((display.height > display.width) != (wanted.height > wanted.width)) {
        std::swap(wanted.width, wanted.height);
    }
    const double scale = std::min({1.0, static_cast<double>(display.width) / wanted.width,
                                   static_cast<double>(display.height) / wanted.height});
    return {std::max(1, static_cast<int>(wanted.width * scale)),
            std::max(1, static_cast<int>(wanted.height * scale))};
}

Window::Window(const WindowOptions& options) {
    SetHints();
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr; // the hint or the variable
#if defined(__linux__) && !defined(__ANDROID__)
    if (!driverChosen && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        // No desktop: only the console's own display remains. (Probing for a desktop here would
        // print the desktop libraries' own complaints beside ours.)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw PlatformError("Tumbleway needs a display to open its window: " + SdlError());
    }
    if (!driverChosen && !ShowsOnAScreen(SDL_GetCurrentVideoDriver())) {
        // Without a display SDL falls back to drawing off screen, where nobody could play.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError("Tumbleway needs a display to open its window, and none was found");
    }
    try {
        Open(options);
    } catch (...) {
        Release(); // the destructor does not run for a constructor that throws
        throw;
    }
}

void Window::Open(const WindowOptions& options) {
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Rect usable{};
    PixelSize display;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        display = {usable.w, usable.h};
    }
    const PixelSize size = FitWindowToDisplay({options.width, options.height}, display);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_ == nullptr) {
        throw PlatformError(NoOpenGl());
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        throw PlatformError(NoOpenGl());
    }
    int profile = 0;
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (profile != SDL_GL_CONTEXT_PROFILE_ES || major < 3) {
        SDL_SetError("the context made is not OpenGL ES 3");
        throw PlatformError(NoOpenGl());
    }
    ChooseSwapInterval();
    SDL_StopTextInput(); // the game reads keys, never typed text: no input method in between
}

Window::~Window() {
    Release();
}

void Window::Release() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize Window::pointSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

unsigned Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::ChooseSwapInterval() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool sixtyHertz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                            mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    SDL_GL_SetSwapInterval(sixtyHertz ? 1 : 0);
}

} // namespace tw

#pragma once

// The size in pixels of the surface the game is drawn on, for laying out the interface and for
// hit-testing touches. The window (or the offscreen target) sets it before each frame.

namespace tw {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

} // namespace tw

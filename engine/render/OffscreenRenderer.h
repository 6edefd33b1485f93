#pragma once

// Draws a World without any display: an EGL context of its own (Mesa's surfaceless platform, so no
// window system is needed) and a framebuffer of a fixed size. For the test driver's
// screenshots, picture tests and benchmarks. Create and use it on one thread.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class World;

class OffscreenRenderer {
public:
    // A renderer of that size in pixels, or none with the reason in `error`.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Draw(World& world);
    // Waits until the picture is complete (for timing).
    void Finish();
    // The last picture as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels();
    // Writes the last picture as a PNG file; false with the reason in `error`.
    bool SavePng(const std::string& path, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    Renderer& renderer() { return *renderer_; }

private:
    OffscreenRenderer() = default;
    bool Init(int width, int height, std::string& error);
    void MakeCurrent();

    int width_ = 0;
    int height_ = 0;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned int resolveFramebuffer_ = 0;
    unsigned int resolveColor_ = 0;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace tw

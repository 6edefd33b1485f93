#pragma once

// A picture held on the CPU as 8-bit RGBA rows (bottom row first, as texture coordinates run), for
// materials, interface icons and text. The renderer uploads it when `version` changes. Textures are
// shared between materials through std::shared_ptr.

#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Nearest, Linear, Mipmapped };

    std::string name;
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmapped;

    Texture() = default;
    Texture(int width, int height, Color fill = Color::White()) { Resize(width, height, fill); }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

    void Resize(int width, int height, Color fill = Color::White()) {
        if (width < 0 || height < 0) {
            throw std::out_of_range("texture size below zero");
        }
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
        const std::uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            pixels_[i] = c[i % 4];
        }
        ++version_;
    }
    // Pixel (x, y), y counted from the bottom. Out-of-range coordinates throw std::out_of_range.
    void SetPixel(int x, int y, Color c) {
        const std::size_t o = Offset(x, y);
        pixels_[o] = ToByte(c.r);
        pixels_[o + 1] = ToByte(c.g);
        pixels_[o + 2] = ToByte(c.b);
        pixels_[o + 3] = ToByte(c.a);
    }
    Color GetPixel(int x, int y) const {
        const std::size_t o = Offset(x, y);
        return {pixels_[o] / 255.0f, pixels_[o + 1] / 255.0f, pixels_[o + 2] / 255.0f,
                pixels_[o + 3] / 255.0f};
    }
    // Replaces all pixels at once (width * height * 4 bytes, bottom row first).
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
        if (width < 0 || height < 0 ||
            rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
            throw std::invalid_argument("texture pixel data does not match its size");
        }
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
        ++version_;
    }
    // Marks the pixels changed after direct writes through SetPixel.
    void Apply() { ++version_; }

    // v in [0, 1] to 0 to 255, rounding halves up as std::lround does, without its library call
    // (pictures made by code convert every channel of every pixel); not a number gives 0.
    static std::uint8_t ToByte(float v) {
        const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        if (!(x >= 0.0f)) {
            return 0;
        }
        // Both the whole part and the remainder of a value below 256 are exact in float.
        const int whole = static_cast<int>(x);
        return static_cast<std::uint8_t>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
    }

private:
    std::size_t Offset(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            throw std::out_of_range("texture pixel outside the picture");
        }
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               4u;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

} // namespace tw

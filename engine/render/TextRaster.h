#pragma once

// Turns text into pictures with DejaVu Sans, for the interface and for text in the world: white
// glyphs whose alpha is their coverage, lines split at "\n", each line aligned left, centred or
// right. Pictures are cached by text and size. One per process; used from the drawing thread only.

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace tw {

class TextRaster {
public:
    enum class Align { Left, Center, Right };

    static TextRaster& Instance();

    // The picture of the text at a line height of about pixelSize; none when the font is missing.
    std::shared_ptr<Texture> Render(const std::string& text, int pixelSize, bool bold, Align align);
    // True when the font could be opened.
    bool available();

    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

private:
    TextRaster() = default;
    ~TextRaster();
    void* FontFor(int pixelSize, bool bold);

    bool initialised_ = false;
    bool failed_ = false;
    std::unordered_map<int, void*> fonts_; // key: size * 2 + bold
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t clock_ = 0;
};

} // namespace tw

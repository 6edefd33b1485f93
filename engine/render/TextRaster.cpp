/*
 * Turns UTF-8 text into white textures whose alpha holds the glyph coverage, and caches them by
 * size, weight, alignment and text. Render answers from the cache where it can; otherwise it gets
 * a font from FontFor, which starts SDL_ttf on first use, then draws each line to a surface and
 * copies the alpha into one picture. A call counter stamps each cache use, so that a full cache
 * can drop what was used least recently.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace tw {

namespace {
constexpr const char* RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::size_t CacheLimit = 512;
constexpr int LargestSize = 512;
} // namespace

TextRaster& TextRaster::Instance() {
    static TextRaster raster;
    return raster;
}

// Fonts must be closed before TTF_Quit, which tears down the library they belong to.
TextRaster::~TextRaster() {
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(static_cast<TTF_Font*>(font));
        }
    }
    if (initialised_) {
        TTF_Quit();
    }
}

bool TextRaster::available() {
    return FontFor(16, true) != nullptr;
}

// Fonts stay open, owned by fonts_, until the destructor. A failure to start the library or open a
// font is remembered, and later calls return null without trying again.
void* TextRaster::FontFor(int pixelSize, bool bold) {
    if (failed_) {
        return nullptr;
    }
    if (!initialised_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    // Size and weight share one integer: 16 regular gives 32, 16 bold gives 33.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(bold ? BoldFont : RegularFont, pixelSize);
    if (font == nullptr) {
        failed_ = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

std::shared_ptr<Texture> TextRaster::Render(const std::string& text, int pixelSize, bool bold, Align align) {
    pixelSize = std::clamp(pixelSize, 4, LargestSize);
    // The text comes last, after the colon, so digits or colons inside it can't be mistaken for
    // the other fields.
    const std::string key =
        std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + ":" + text;
    ++clock_;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = clock_;
        return it->second.texture;
    }
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize, bold));
    if (font == nullptr) {
        return nullptr;
    }
    // Empty lines are kept, since they still take up height: "a\n\nb" gives three lines, and a
    // trailing newline adds an empty one.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> surfaces;
    // Starting at 1 keeps the texture at least one texel wide when no line yields a surface.
    int width = 1;
    for (const auto& line : lines) {
        SDL_Surface* s = line.empty()
                             ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* converted =
            s != nullptr ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s != nullptr) {
            SDL_FreeSurface(s);
        }
        if (converted != nullptr) {
            width = std::max(width, converted->w);
        }
        surfaces.push_back(converted);
    }
    const int height = std::max(1, skip * static_cast<int>(lines.size()));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u,
                                   0);
    // Every texel is white, even where alpha stays 0, so linear filtering doesn't darken the
    // glyphs' edges.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    }
    for (std::size_t l = 0; l < surfaces.size(); ++l) {
        SDL_Surface* s = surfaces[l];
        if (s == nullptr) {
            continue;
        }
        // In a picture 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right. It
        // can't be negative, as width is the widest line's.
        const int x0 =
            align == Align::Left ? 0 : (align == Align::Center ? (width - s->w) / 2 : width - s->w);
        const int top = static_cast<int>(l) * skip;
        SDL_LockSurface(s);
        // With a skip of 20 and two lines, height is 40, and the second line's first row lands in
        // texture row 40 - 1 - 20 = 19. Rows past the bottom are cut off.
        for (int y = 0; y < s->h && top + y < height; ++y) {
            // The pitch counts bytes and may include padding, so the row is found before the cast
            // to 32-bit pixels, whose top byte is alpha.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            // Texture rows run from the bottom.
            const int ty = height - 1 - (top + y);
            for (int x = 0; x < s->w; ++x) {
                rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x0 + x)) *
                         4u +
                     3u] = static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    auto texture = std::make_shared<Texture>();
    texture->name = "text";
    texture->wrap = Texture::Wrap::Clamp;
    texture->filter = Texture::Filter::Linear;
    texture->SetPixels(width, height, std::move(rgba));
    if (cache_.size() >= CacheLimit) {
        // Forget the older half.
        std::vector<std::uint64_t> uses;
        for (auto& [k, e] : cache_) {
            uses.push_back(e.lastUse);
        }
        std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2),
                         uses.end());
        // Stamps are distinct, as each call raises the clock and stamps at most one entry. With
        // 512 entries the cut is the stamp at index 256, so 257 go. The new texture is added
        // afterwards and can't be among them.
        const std::uint64_t cut = uses[uses.size() / 2];
        std::erase_if(cache_, [cut](const auto& kv) { return kv.second.lastUse <= cut; });
    }
    cache_[key] = Entry{texture, clock_};
    return texture;
}

} // namespace tw

#pragma once

// A text element of the interface: one or more lines ("\n") in the element's rectangle, aligned by
// `alignment`, `fontSize` in reference pixels, drawn sharp at the window's resolution.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace tw {

class Text final : public ComponentOf<Text> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    // A soft dark edge that keeps light text readable over the scene.
    bool shadow() const { return shadow_; }
    void SetShadow(bool s) { shadow_ = s; }

private:
    std::string text_;
    int fontSize_ = 32;
    Color color_ = Color::White();
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = true;
    bool shadow_ = true;
};

} // namespace tw

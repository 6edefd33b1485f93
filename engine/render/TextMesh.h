#pragma once

// Text standing in the world, drawn flat in the object's x-y plane (readable from its -z side, the
// way a camera looking along +z sees it). One line of `fontSize` points is `characterSize` * fontSize
// / 100 world units tall before the object's scale; the anchor says which point of the text sits at
// the object's position.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace tw {

class TextMesh final : public ComponentOf<TextMesh> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { characterSize_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a) { anchor_ = a; }

    // Height of one line in the object's own units.
    float LineHeight() const { return characterSize_ * static_cast<float>(fontSize_) / 100.0f; }

private:
    std::string text_;
    int fontSize_ = 13;
    float characterSize_ = 1.0f;
    Color color_ = Color::White();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

} // namespace tw

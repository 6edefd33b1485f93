#pragma once

// A coloured rectangle of the interface: flat, with rounded corners, a circle, or a picture (one of
// our icons, or a texture) tinted by `color`. Used for panels, button faces and icons.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Icon.h"

#include <memory>

namespace tw {

class Texture;

enum class ImageShape { Rectangle, Rounded, Circle };

class Image final : public ComponentOf<Image> {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    ImageShape shape() const { return shape_; }
    void SetShape(ImageShape s) { shape_ = s; }
    // Corner radius in reference pixels, for ImageShape::Rounded.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r; }
    // A picture drawn over the shape's area instead of the flat shape.
    Icon icon() const { return icon_; }
    void SetIcon(Icon i) { icon_ = i; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }

private:
    Color color_ = Color::White();
    ImageShape shape_ = ImageShape::Rounded;
    float cornerRadius_ = 14.0f;
    Icon icon_ = Icon::None;
    std::shared_ptr<Texture> texture_;
};

} // namespace tw

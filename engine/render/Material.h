#pragma once

// How a surface looks: a base colour that multiplies an optional texture, the texture's tiling, how
// it blends, and how shiny it is. Materials are resources shared through std::shared_ptr: the content
// library makes each one on first load by its path, and renderers hold them. Changing a field shows
// in the next frame.

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

enum class BlendMode {
    Opaque,      // writes depth, casts shadows
    Transparent, // blended by alpha, drawn after the opaque surfaces from back to front
};

class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color::White())
        : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
    // Texture coordinates are uv * scale + offset.
    Vec2 textureScale() const { return textureScale_; }
    void SetTextureScale(Vec2 s) { textureScale_ = s; }
    Vec2 textureOffset() const { return textureOffset_; }
    void SetTextureOffset(Vec2 o) { textureOffset_ = o; }

    // For surfaces whose mesh has no texture coordinates (every UV at (0, 0)): the texture is laid
    // on them from the world position instead, repeating every 1 / worldTextureScale units. 0 keeps
    // such surfaces at the texture's corner colour, as atlas materials need.
    float worldTextureScale() const { return worldTextureScale_; }
    void SetWorldTextureScale(float s) { worldTextureScale_ = s; }

    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode m) { blendMode_ = m; }
    bool transparent() const { return blendMode_ == BlendMode::Transparent; }

    // 0 matte to 1 glossy: the size and strength of the sun's highlight.
    float smoothness() const { return smoothness_; }
    void SetSmoothness(float s) { smoothness_ = s; }
    // Light of its own, added unlit (glowing things such as gems and warning lamps).
    Color emission() const { return emission_; }
    void SetEmission(Color e) { emission_ = e; }
    // Shows both sides of each triangle (thin panels seen from behind).
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool d) { doubleSided_ = d; }
    // Whether surfaces of this material cast shadows; see-through ones usually do not.
    bool castsShadows() const { return castsShadows_ && !transparent(); }
    void SetCastsShadows(bool c) { castsShadows_ = c; }
    // Where something opaque hides an opaque surface of this material, its outline shows faintly
    // through, so that the player never loses it (the maze's ghost under a bridge deck).
    bool showsThrough() const { return showsThrough_; }
    void SetShowsThrough(bool s) { showsThrough_ = s; }

private:
    std::string name_;
    Color color_;
    std::shared_ptr<Texture> mainTexture_;
    Vec2 textureScale_{1.0f, 1.0f};
    Vec2 textureOffset_{0.0f, 0.0f};
    float worldTextureScale_ = 0.0f;
    BlendMode blendMode_ = BlendMode::Opaque;
    float smoothness_ = 0.2f;
    Color emission_ = Color::Black();
    bool doubleSided_ = false;
    bool castsShadows_ = true;
    bool showsThrough_ = false;
};

} // namespace tw

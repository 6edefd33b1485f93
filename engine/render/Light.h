#pragma once

// The sun: a directional light shining along the object's +z. Its colour and intensity scale the
// direct light; the sky adds soft light from above. Without a light the renderer uses a default sun.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace tw {

class Light final : public ComponentOf<Light> {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    bool shadows() const { return shadows_; }
    void SetShadows(bool s) { shadows_ = s; }
    // Strength of the sky's light, from 0 to about 1.
    float skyIntensity() const { return skyIntensity_; }
    void SetSkyIntensity(float s) { skyIntensity_ = s; }

private:
    Color color_ = Color::Hex(0xfff4e0);
    float intensity_ = 0.95f;
    float skyIntensity_ = 0.42f;
    bool shadows_ = true;
};

} // namespace tw

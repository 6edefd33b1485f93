#pragma once

// A polyline drawn as a flat ribbon that faces the camera. Its width tapers linearly from
// `startWidth` at the first point to `endWidth` at the last (world units), and its colour blends
// from `startColor` to `endColor`, multiplied by the material's colour when it has one. Points are
// in world space, or in the object's space when `useWorldSpace` is false.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace tw {

class LineRenderer final : public ComponentOf<LineRenderer> {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Resizes the point list; new points are at the origin.
    void SetPositionCount(int count);
    // Out-of-range indexes throw std::out_of_range.
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Width and colour at a fraction t (0 first point, 1 last) of the line's length.
    float WidthAt(float t) const { return startWidth_ + (endWidth_ - startWidth_) * t; }
    Color ColorAt(float t) const { return Color::Lerp(startColor_, endColor_, t); }

private:
    std::vector<Vec3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
    std::shared_ptr<Material> material_;
};

} // namespace tw

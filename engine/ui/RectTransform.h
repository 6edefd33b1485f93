#pragma once

// Places an interface element inside its parent's rectangle. Anchors are fractions of the parent's
// rectangle (0 left or bottom, 1 right or top); when both anchors of an axis are equal the element
// keeps its size, otherwise it stretches with the parent. `anchoredPosition` moves the pivot from
// the anchor point and `sizeDelta` adds to the size, both in reference pixels that the canvas
// scales to the window (y up). The object's local scale scales the element about its pivot.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"

#include <optional>
#include <string>

namespace tw {

// A rectangle in window pixels, y up.
struct UIRect {
    Vec2 min;
    Vec2 max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform final : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
    // Both anchors at one point of the parent.
    void SetAnchors(Vec2 a) {
        anchorMin_ = a;
        anchorMax_ = a;
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

    // The element's rectangle given its parent's rectangle and the canvas scale (pixels per
    // reference pixel) and the object's own scale.
    UIRect Place(const UIRect& parent, float canvasScale, Vec2 ownScale) const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
};

// A new interface element under parent: both anchors at one point of the parent (and the pivot
// there too, unless given), moved by position from it, of the given size in reference pixels.
Ref<SceneObject> CreateUiElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                 std::optional<Vec2> pivot = std::nullopt);

} // namespace tw

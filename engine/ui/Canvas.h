#pragma once

// The root of an interface: its object's children with a RectTransform are drawn over the scene,
// in tree order (later siblings on top), canvases by `sortingOrder`. The canvas fills the window and
// scales reference pixels so that the window's shorter side holds `referenceShortSide` of them, the
// same in landscape and portrait, so buttons keep a finger's size.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace tw {

class SceneObject;

class Canvas final : public ComponentOf<Canvas> {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    float referenceShortSide() const { return referenceShortSide_; }
    void SetReferenceShortSide(float s) { referenceShortSide_ = s; }

    // Pixels per reference pixel for a window of that size.
    float ScaleFor(int width, int height) const;

private:
    int sortingOrder_ = 0;
    float referenceShortSide_ = 720.0f;
};

// The window rectangle of an interface element (an object with a RectTransform under a canvas), or
// none when it is not under an active canvas. For the current Screen size.
struct PlacedElement {
    UIRect rect;
    float scale = 1.0f; // canvas scale times the element's own scale, for sizes such as fonts
};
bool PlaceElement(const SceneObject& object, PlacedElement& out);

} // namespace tw

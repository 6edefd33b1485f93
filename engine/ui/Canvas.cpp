/*
 * Works out where interface elements lie in the window. PlaceElement climbs from an object through
 * its parents to the canvas, which supplies the window's rectangle and scale, and on the way back
 * down RectTransform::Place fits each element into its parent's rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace tw {

// A 1080 by 1920 window with a reference of 720 gives 1.5, as does 1920 by 1080. A reference of
// zero or less gives 1 instead of a division by zero.
float Canvas::ScaleFor(int width, int height) const {
    const float shortSide = static_cast<float>(std::min(width, height));
    return referenceShortSide_ > 0.0f ? shortSide / referenceShortSide_ : 1.0f;
}

Ref<SceneObject> CreateUiElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                 std::optional<Vec2> pivot) {
    auto element = SceneObject::Create(std::move(name));
    element->SetParent(&parent, false);
    auto rect = element->AddComponent<RectTransform>();
    rect->SetAnchors(anchor);
    rect->SetPivot(pivot.value_or(anchor));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return element;
}

// In a parent from (0, 0) to (1280, 720) at scale 1, a 200 by 80 element with centred anchors and
// pivot, moved by (0, 100), has its pivot at (640, 460) and covers (540, 420) to (740, 500). An
// own scale of 0.5 shrinks it about that pivot to (590, 440) to (690, 480).
UIRect RectTransform::Place(const UIRect& parent, float canvasScale, Vec2 ownScale) const {
    const Vec2 size = parent.Size();
    const Vec2 boxMin{parent.min.x + anchorMin_.x * size.x, parent.min.y + anchorMin_.y * size.y};
    const Vec2 boxMax{parent.min.x + anchorMax_.x * size.x, parent.min.y + anchorMax_.y * size.y};
    // With anchors 0 and 1 on an axis sizeDelta is a margin: -40 in a 1280 pixel parent leaves
    // 1240.
    const Vec2 rectSize{(boxMax.x - boxMin.x + sizeDelta_.x * canvasScale) * ownScale.x,
                        (boxMax.y - boxMin.y + sizeDelta_.y * canvasScale) * ownScale.y};
    const Vec2 pivotPoint{boxMin.x + (boxMax.x - boxMin.x) * pivot_.x + anchoredPosition_.x * canvasScale,
                          boxMin.y + (boxMax.y - boxMin.y) * pivot_.y + anchoredPosition_.y * canvasScale};
    UIRect r;
    r.min = {pivotPoint.x - pivot_.x * rectSize.x, pivotPoint.y - pivot_.y * rectSize.y};
    r.max = r.min + rectSize;
    return r;
}

namespace {
Vec2 PlaneScale(const SceneObject& o) {
    const Vec3 s = o.localScale();
    return {s.x, s.y};
}
} // namespace

bool PlaceElement(const SceneObject& object, PlacedElement& out) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    // The canvas ends the climb; its own RectTransform and local scale are not used.
    if (auto canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) {
            return false;
        }
        out.rect = {{0.0f, 0.0f},
                    {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
        out.scale = canvas->ScaleFor(Screen::width(), Screen::height());
        return true;
    }
    const SceneObject* parent = object.parent();
    auto rect = object.GetComponent<RectTransform>();
    if (parent == nullptr || !rect) {
        return false;
    }
    PlacedElement parentPlace;
    if (!PlaceElement(*parent, parentPlace)) {
        return false;
    }
    const Vec2 own = PlaneScale(object);
    // Reference pixels scale with the canvas only; the parents' own scales shrink their children.
    out.rect = rect->Place(parentPlace.rect, parentPlace.scale, own);
    // Children inherit this as their pixels per reference pixel: 1.5 from the parent and an own y
    // scale of 0.5 give 0.75. The x scale does not enter it.
    out.scale = parentPlace.scale * own.y;
    return true;
}

} // namespace tw

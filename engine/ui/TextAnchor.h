#pragma once

// Which point of a text's block sits at its anchor: the element's rectangle for interface text,
// the object's position for text standing in the world.

namespace tw {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace tw

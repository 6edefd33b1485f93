#pragma once

// Draws the interface icons in code, as white shapes with soft edges on a clear ground, at a size of
// 128 by 128 pixels. Made on first use and kept.

#include "engine/render/Texture.h"
#include "engine/ui/Icon.h"

#include <memory>

namespace tw {

std::shared_ptr<Texture> IconPicture(Icon icon);

} // namespace tw

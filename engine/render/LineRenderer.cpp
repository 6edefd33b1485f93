/*
 * Bounds-checks changes to the line's points: a negative index turns into a huge unsigned value in
 * the cast, so at() throws for it too.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>

namespace tw {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        throw std::out_of_range("line point count below zero");
    }
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    positions_.at(static_cast<std::size_t>(index)) = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return positions_.at(static_cast<std::size_t>(index));
}

} // namespace tw

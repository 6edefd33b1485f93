/*
 * Sorts vertex indexes by the side of 0.5 on which x and y lie, clearing the lists first so that a
 * repeated call adds no duplicates.
 */
#include "geometry/polysolids/StretchableTemplate.h"

namespace tw {

void S3tretchableMVC::SortStretchableSides() {
    for (std::vector<std::int32_t>& side : StretcheableVerts) {
        side.clear();
    }
    for (std::size_t i = 0; i < Verts.size(); ++i) {
        const auto v = static_cast<std::int32_t>(i);
        // A corner enters two lists, (0.99, 0.01) both [1] and [2]; exactly 0.5 enters neither
        // list of its axis.
        if (Verts[i].y > 0.5f) {
            StretcheableVerts[0].push_back(v);
        }
        if (Verts[i].x > 0.5f) {
            StretcheableVerts[1].push_back(v);
        }
        if (Verts[i].y < 0.5f) {
            StretcheableVerts[2].push_back(v);
        }
        if (Verts[i].x < 0.5f) {
            StretcheableVerts[3].push_back(v);
        }
    }
}

} // namespace tw

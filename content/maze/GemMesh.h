#pragma once

// The gem the maze places on its nodes: a faceted stone (an octagonal table over a girdle and a
// pointed pavilion), about 0.4 units across and 0.45 high, its girdle at the origin. Each facet has
// its own vertices, so it is shaded flat and sparkles as it turns.

#include "engine/core/Mesh.h"

namespace tw {

Mesh MakeGemMesh();

} // namespace tw

#pragma once

// The primitive-shape catalogues as their users name them: solids and outlines (PrimitiveSolids)
// and finished mesh pieces (PrimitiveMeshes) of one kernel variant. Static.

#include "geometry/polysolids/PrimitiveMeshes.h"
#include "geometry/polysolids/PrimitiveSolids.h"

namespace tw {

template <class V> class PrimitiveCatalogue : public PrimitiveSolids<V>, public PrimitiveMeshes<V> {};

using E3DOPrimitiveCr = PrimitiveCatalogue<PolySecondVariant>;
using E33DOPrimitiveCr = PrimitiveCatalogue<PolyThirdVariant>;

} // namespace tw

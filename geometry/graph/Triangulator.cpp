#include "geometry/graph/Triangulator.h"

#include "geometry/graph/KernelLog.h"
#include "geometry/graph/PlanarUVs.h"

#include <algorithm>
#include <cmath>

#include "geometry/graph/TriangulatorCrawl.ipp"
#include "geometry/graph/TriangulatorInsert.ipp"
#include "geometry/graph/TriangulatorOutput.ipp"

namespace tw {

template class PseudoMeshTriangulator<KernelVariant1>;
template class PseudoMeshTriangulator<KernelVariant2>;
template class PseudoMeshTriangulator<KernelVariant3>;

} // namespace tw

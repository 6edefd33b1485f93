#pragma once

// The minimal place-holder of the second kernel variant: only an entry and an exit pose. The
// second pipe variant derives from it.

#include "geometry/foundations/poses/PosDirRot.h"

namespace tw {

class ObstaclePlaceHolde2r {
public:
    virtual ~ObstaclePlaceHolde2r() = default;

    PosDi2rRotRef InPDR;
    PosDi2rRotRef OutPDR;
};

} // namespace tw

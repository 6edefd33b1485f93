#pragma once

// The box join: the main route runs through a bumper jump with a stop, with a glass wall beyond
// it, above a sideways sliding box; the second route comes in over a short path and a stationary
// bumper whose kick lands the ball in the box. The box carries the ball on to an exit path. The
// piece keeps no reference to the units it builds: OutPDR is the exit path's exit and InPDR2 the
// second path's entry (the same pose objects). Lengths are world units. Everything it builds stays
// in the scene.

#include "ballcourse/pieces/SingleObsCls.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>

namespace tw {

class JoinBox : public PieceOf<JoinBox> {
public:
    // Builds the join at the main entry pose; ConnInt shifts the box 0.15 to the left per unit.
    void Define(const PosDirRot& InPDRV, std::int32_t ConnInt);

    PosDirRotRef InPDR2;
};

} // namespace tw

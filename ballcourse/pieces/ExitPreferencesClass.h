#pragma once

// The exits reserved on an obstacle unit, as parallel arrays: the exit pose (null until a unit
// that computes poses fills it), the kind of exit, its position along the unit in steps of the
// unit's own grid, and the child unit that starts there. The child is held weakly: it holds its
// parent through FromOPHRef, and the two would otherwise keep each other alive.

#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class ObstaclePlaceHolder;

class ExitPreferencesClass {
public:
    // Room for 10 reservations; the arrays grow by 10 whenever they fill.
    ExitPreferencesClass();

    // Appends a reservation and returns its index (0, 1, 2 ...). PDRV may be null.
    std::int32_t AddExitPreference(std::int32_t TypeV, std::int32_t DiscLoc, PosDirRotRef PDRV,
                                   const std::shared_ptr<ObstaclePlaceHolder>& OPHV);

    std::vector<PosDirRotRef> PDRs;
    std::vector<std::int32_t> ExitType;
    std::vector<std::int32_t> ExitDiscretizedLoc;
    std::vector<std::weak_ptr<ObstaclePlaceHolder>> ConnectedOPH;
    std::int32_t NoOfExitPrefs = 0;
};

} // namespace tw

/*
 * Asks ParentOPH for its special properties on each call and throws std::logic_error when it is
 * null.
 */
#include "ballcourse/pieces/ZoneDetectorDataInterface.h"

#include <stdexcept>

namespace tw {

OPHOutVariableStorageCls ZoneDetectorDataInterface::GetData() const {
    if (!ParentOPH) {
        throw std::logic_error("ZoneDetectorDataInterface: no unit set");
    }
    return ParentOPH->GetSpecialProperties();
}

} // namespace tw

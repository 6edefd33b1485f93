#pragma once

// A scene component that hands out the special properties of the obstacle unit it stands for. A
// scene may place it and set ParentOPH; nothing in the track builders creates one.

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "engine/core/Component.h"

#include <memory>

namespace tw {

class ZoneDetectorDataInterface : public ComponentOf<ZoneDetectorDataInterface> {
public:
    // GetSpecialProperties of ParentOPH, which must be set.
    OPHOutVariableStorageCls GetData() const;

    std::shared_ptr<ObstaclePlaceHolder> ParentOPH;
};

} // namespace tw

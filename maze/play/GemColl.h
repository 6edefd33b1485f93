#pragma once

// A pool of gem objects, one hidden clone of the gem template per slot of the id pool. No caller
// in the game: the scene controller places its gems itself. GemPF and Mn are never assigned in
// the game, so Initialize needs a caller to set them first.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "maze/play/MonoCls.h"

#include <cstdint>
#include <vector>

namespace tw {

class GemColl : public ArrayLiss2t {
public:
    explicit GemColl(std::int64_t MaxNoOfitems);

    // One clone of GemPF at the origin per slot, with its renderer switched off.
    void Initialize();

    Ref<SceneObject> GemPF;
    std::vector<Ref<SceneObject>> GemGOs;
    MonoCls Mn;
};

} // namespace tw

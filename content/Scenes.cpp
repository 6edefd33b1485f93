#include "content/Scenes.h"

#include "engine/core/World.h"

namespace tw {

void RegisterScenes(World& /*world*/) {}

} // namespace tw

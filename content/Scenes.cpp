#include "content/Scenes.h"

#include "content/sounds/Sounds.h"
#include "engine/core/World.h"

namespace tw {

void RegisterScenes(World& world) {
    RegisterSounds(world.resources());
}

} // namespace tw

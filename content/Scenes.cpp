#include "content/Scenes.h"

#include "content/sounds/Sounds.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"

namespace tw {

void RegisterScenes(World& world) {
    RegisterSounds(world.resources());
    RegisterStandardPhysicsMaterials(world.resources());
}

} // namespace tw

#include "content/Scenes.h"

#include "content/materials/MaterialLibrary.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace tw {

void RegisterScenes(World& world) {
    RegisterMaterials(world.resources());
    RegisterSounds(world.resources());
    world.RegisterScene({.name = "MaterialShowcase", .build = BuildMaterialShowcase});
}

} // namespace tw

#include "content/Scenes.h"

#include "content/ballcourse/ShellBench.h"
#include "content/benches/PhysicsBench.h"
#include "content/cadtracks/CadTrackScenes.h"
#include "content/stasisfield/StasisFieldBench.h"

#include "content/materials/MaterialLibrary.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"

namespace tw {

void RegisterScenes(World& world) {
    RegisterMaterials(world.resources());
    RegisterSounds(world.resources());
    RegisterStandardPhysicsMaterials(world.resources());
    world.RegisterScene({.name = "CadTrack1", .buildIndex = 0, .build = BuildCadTrack1});
    world.RegisterScene({.name = "CadTrack2", .buildIndex = 1, .build = BuildCadTrack2});
    world.RegisterScene({.name = "MaterialShowcase", .build = BuildMaterialShowcase});
    world.RegisterScene({.name = "PhysicsBench", .build = BuildPhysicsBench});
    world.RegisterScene({.name = "ShellBench", .build = BuildShellBench});
    world.RegisterScene({.name = "StasisFieldBench", .build = BuildStasisFieldBench});
}

} // namespace tw

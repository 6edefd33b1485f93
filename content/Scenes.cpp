#include "content/Scenes.h"

#include "content/ballcourse/PieceGallery.h"
#include "content/ballcourse/Prefabs.h"
#include "content/ballcourse/ShellBench.h"
#include "content/benches/PhysicsBench.h"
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
    RegisterBallCoursePrefabs(world.resources());
    world.RegisterScene({.name = "MaterialShowcase", .build = BuildMaterialShowcase});
    world.RegisterScene({.name = "PhysicsBench", .build = BuildPhysicsBench});
    world.RegisterScene({.name = "ShellBench", .build = BuildShellBench});
    world.RegisterScene({.name = "StasisFieldBench", .build = BuildStasisFieldBench});
    world.RegisterScene({.name = "PieceGallery", .build = BuildPieceGallery});
}

} // namespace tw

#include "content/Scenes.h"

#include "content/ballcourse/ShellBench.h"
#include "content/benches/PhysicsBench.h"
#include "content/devtools/BenchScenes.h"
#include "content/houses/HouseBench.h"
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
    world.RegisterScene({.name = "MaterialShowcase", .build = BuildMaterialShowcase});
    world.RegisterScene({.name = "PhysicsBench", .build = BuildPhysicsBench});
    world.RegisterScene({.name = "ShellBench", .build = BuildShellBench});
    world.RegisterScene({.name = "StasisFieldBench", .build = BuildStasisFieldBench});
    world.RegisterScene({.name = "HouseBench", .build = BuildHouseBench});
    world.RegisterScene({.name = "TestScr3Bench", .build = BuildTestScr3Bench});
    world.RegisterScene({.name = "TestScriptBench", .build = BuildTestScriptBench});
#if __has_include("ballcourse/pieces/ObstPathCls.h")
    world.RegisterScene({.name = "TestScrBench", .build = BuildTestScrBench});
#endif
}

} // namespace tw

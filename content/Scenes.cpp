/*
 * Fills a World with the game's content in two passes: the shared resources first, then a table of
 * scenes that pairs each name with the function that builds it. No scene is built here; the
 * builders are handed over as functions for later use. The names also serve as keys elsewhere: the
 * level select in CourseInterface.cpp gives several of them to its scene loaders as plain strings,
 * so a rename has to be made in both places.
 */
#include "content/Scenes.h"

#include "content/ballcourse/BuildingBench.h"
#include "content/ballcourse/EndlessChain.h"
#include "content/ballcourse/PieceGallery.h"
#include "content/ballcourse/Prefabs.h"
#include "content/ballcourse/ShellBench.h"
#include "content/benches/PhysicsBench.h"
#include "content/cadtracks/CadTrackScenes.h"
#include "content/devtools/BenchScenes.h"
#include "content/houses/HouseBench.h"
#include "content/levels/EarlyLevels.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/Scene3.h"
#include "content/levels/Scene4.h"
#include "content/levels/Scene56.h"
#include "content/maze/SampleScene.h"
#include "content/mazeactors/MazeActorsBench.h"
#include "content/stasisfield/StasisFieldBench.h"

#include "content/materials/MaterialLibrary.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"

namespace tw {

void RegisterScenes(World& world) {
    // Resources go in ahead of the scene table because scene content finds them by path; the
    // ball's look in CourseLook.cpp, for one, loads "Materials/Ball".
    RegisterMaterials(world.resources());
    MakeMaterials(world.resources());
    RegisterSounds(world.resources());
    RegisterStandardPhysicsMaterials(world.resources());
    RegisterBallCoursePrefabs(world.resources());
    // Designated initialisers must keep the declaration order of the descriptor's fields, so an
    // entry reads name, buildIndex, build.
    world.RegisterScene({.name = "CadTrack1", .buildIndex = 0, .build = BuildCadTrack1});
    world.RegisterScene({.name = "CadTrack2", .buildIndex = 1, .build = BuildCadTrack2});
    // An entry that leaves out buildIndex gets the default the descriptor type gives that field.
    world.RegisterScene({.name = "MaterialShowcase", .build = BuildMaterialShowcase});
    world.RegisterScene({.name = "PhysicsBench", .build = BuildPhysicsBench});
    world.RegisterScene({.name = "MazeActorsBench", .build = BuildMazeActorsBench});
    world.RegisterScene({.name = "ShellBench", .build = BuildShellBench});
    world.RegisterScene({.name = "BuildingBench", .build = BuildBuildingBench});
    world.RegisterScene({.name = "StasisFieldBench", .build = BuildStasisFieldBench});
    world.RegisterScene({.name = "HouseBench", .build = BuildHouseBench});
    world.RegisterScene({.name = "TestScr3Bench", .build = BuildTestScr3Bench});
    world.RegisterScene({.name = "TestScriptBench", .build = BuildTestScriptBench});
    world.RegisterScene({.name = "TestScrBench", .build = BuildTestScrBench});
    world.RegisterScene({.name = "EndlessChain", .build = BuildEndlessChain});
    world.RegisterScene({.name = "PieceGallery", .build = BuildPieceGallery});
    world.RegisterScene({.name = Scene4Name, .buildIndex = Scene4BuildIndex, .build = BuildScene4});
    world.RegisterScene({.name = "Scene3", .buildIndex = Scene3BuildIndex, .build = BuildScene3});
    world.RegisterScene(
        {.name = "RandomLevel", .buildIndex = RandomLevelBuildIndex, .build = BuildRandomLevel});
    world.RegisterScene({.name = "EmptyLevel", .build = BuildEmptyLevel});
    world.RegisterScene({.name = "EarlyLevel1", .build = BuildEarlyLevel1});
    world.RegisterScene({.name = "EarlyLevel2", .build = BuildEarlyLevel2});
    world.RegisterScene({.name = "EarlyLevel3", .build = BuildEarlyLevel3});
    world.RegisterScene({.name = "Scene5", .buildIndex = Scene5BuildIndex, .build = BuildScene5});
    world.RegisterScene({.name = "Scene6", .buildIndex = Scene6BuildIndex, .build = BuildScene6});
    // The maze is registered under MazeSceneName but built by BuildSampleScene, so a search for
    // one name alone misses the other.
    world.RegisterScene(
        {.name = MazeSceneName, .buildIndex = MazeSceneBuildIndex, .build = BuildSampleScene});
}

} // namespace tw

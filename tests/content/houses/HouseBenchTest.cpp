/*
 * Loads the HouseBench scene into a bare world, runs a frame and counts the root objects that make
 * up the house. It then clicks the scene's button, runs another frame and counts again, with no
 * errors allowed in the world by the end.
 */
#include "content/Scenes.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"

#include "tests/support/RootsNamed.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(HouseBench, ShowsAHouseFromTheStartAndItsButtonBuildsItAgain) {
    World world;
    world.log().SetEcho(false);
    RegisterScenes(world);
    world.LoadScene("HouseBench");
    world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "FloorGoTest").size()), 6);
    EXPECT_GE(static_cast<int>(test::RootsNamed(world, "Mesh Design").size()), 2);
    // Every material the bench reads back is its own instance of a registered material.
    for (const SceneObject* root : world.rootObjects()) {
        if (const auto renderer = root->GetComponent<MeshRenderer>()) {
            ASSERT_TRUE(renderer->sharedMaterial()) << root->name();
            EXPECT_TRUE(renderer->material()->name().ends_with(" (Instance)"));
        }
    }
    EXPECT_EQ(world.resources().missingCount(), 0);

    const Ref<Button> button = world.Find("Test19")->GetComponent<Button>();
    button->Click();
    world.RunFrame(1.0 / 60.0);
    // Still 6 after the rebuild: pieces left over from the first house would raise the count, so
    // this also checks that the old ones went.
    EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "FloorGoTest").size()), 6);
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw

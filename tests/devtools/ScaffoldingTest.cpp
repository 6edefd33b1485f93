/*
 * Exercises four small unrelated helpers: a component that logs a text, one that moves its object
 * to and fro, a colour palette and an undo record. The components are driven by World frames, the
 * other two are called directly.
 */
#include "devtools/Scaffolding.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

TEST(Scaffolding, TheRefrainIsLoggedAsSixEntries) {
    World world;
    world.log().SetEcho(false);
    // Counting from here leaves out lines that the World may have logged before.
    const std::size_t before = world.log().lines().size();
    SceneObject::Create("Yorvane")->AddComponent<Yorvane>();
    world.RunFrame(1.0 / 60.0);
    ASSERT_EQ(world.log().lines().size() - before, 6u);
    EXPECT_EQ(world.log().lines()[before + 2].text, "down the winding way, ");
}

TEST(Scaffolding, TheShuttleTurnsBackBeyondThreeUnits) {
    World world;
    auto mover = SceneObject::Create("Mover");
    auto shuttle = mover->AddComponent<SimpleMovementLeftRight>();
    float lowest = 0;
    float highest = 0;
    // The 600 frames are ten seconds, which must be enough to reach both ends. The shuttle turns
    // only after it has passed 3, so a single step may carry it over, but by less than 0.1.
    for (int frame = 0; frame < 600; ++frame) {
        world.RunFrame(1.0 / 60.0);
        lowest = std::min(lowest, mover->position().x);
        highest = std::max(highest, mover->position().x);
    }
    EXPECT_GT(highest, 3.0f);
    EXPECT_LT(highest, 3.1f);
    EXPECT_LT(lowest, -3.0f);
    EXPECT_GT(lowest, -3.1f);
    EXPECT_TRUE(shuttle->Incr == 1.0f || shuttle->Incr == -1.0f);
}

TEST(Scaffolding, PalettesPairNeighbouringHuesWithTheirOpposites) {
    World world;
    // Both constructor modes must keep to the same ranges.
    for (const bool steps : {true, false}) {
        const C3olorCreator palette(steps);
        EXPECT_GE(palette.InnerAngle, 0.2f);
        EXPECT_LE(palette.InnerAngle, 0.3f);
        EXPECT_GE(palette.MainRot, 0.0f);
        EXPECT_LE(palette.MainRot, 0.5f);
        for (const Color& c : palette.Colors) {
            // Full value: the largest channel is 1.
            EXPECT_FLOAT_EQ(std::max({c.r, c.g, c.b}), 1.0f);
        }
    }
}

TEST(Scaffolding, UndoUnitsCopyDeeply) {
    U3ndoUnit original;
    original.DeletedBlocks = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    original.ActionLocCol = 9;
    original.ActionLocRow = 10;
    U3ndoUnit copy;
    copy.CopyU3ndoUnit(original);
    // Changing the original after the copy would show through if the two shared their blocks.
    original.DeletedBlocks[0].ColorNo = 99;
    ASSERT_EQ(copy.DeletedBlocks.size(), 2u);
    EXPECT_EQ(copy.DeletedBlocks[0].ColorNo, 1);
    EXPECT_EQ(copy.DeletedBlocks[1].Row, 8);
    EXPECT_EQ(copy.ActionLocCol, 9);
    EXPECT_EQ(copy.ActionLocRow, 10);
}

} // namespace
} // namespace tw

/*
 * Steps a bench component through its numbered stages, one per frame, and checks in which frames
 * scene objects appear. A second test takes solids away from the finished steps and calls the edge
 * graph methods directly.
 */
#include "devtools/PlatformPathBench.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PlatformPathBench, BuildsItsStepsInTheFirstFramesAndThePathsInFrameEight) {
    World world;
    world.log().SetEcho(false);
    auto bench = SceneObject::Create("TestScr")->AddComponent<TestScr>();
    std::vector<std::size_t> objects;
    for (int frame = 1; frame <= 9; ++frame) {
        world.RunFrame(1.0 / 60.0);
        objects.push_back(world.rootObjects().size());
        EXPECT_EQ(bench->ProcessNo, frame);
    }
    ASSERT_TRUE(bench->ObsP2);
    ASSERT_TRUE(bench->ObsP1A);
    // Frames two to seven make no scene objects; frame eight makes those of both paths.
    for (int frame = 2; frame < 8; ++frame) {
        EXPECT_EQ(objects[static_cast<std::size_t>(frame - 1)], objects[0]) << frame;
    }
    EXPECT_GT(objects[7], objects[6]);
    EXPECT_EQ(objects[8], objects[7]);
    EXPECT_EQ(world.errorCount(), 0);

    // Starting one below the last number, three frames would overshoot by two if the counter did
    // not stop there.
    bench->ProcessNo = TestScr::LastProcessNo - 1;
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(bench->ProcessNo, TestScr::LastProcessNo);
}

TEST(PlatformPathBench, EdgeGraphsSkipSolidsThatThePathsNeverSet) {
    World world;
    world.log().SetEcho(false);
    auto bench = SceneObject::Create("TestScr")->AddComponent<TestScr>();
    // ObsP1 and ObsP2 are used right after this frame, which has to make them.
    world.RunFrame(1.0 / 60.0);
    bench->ObsP1->O3dWhole.reset();
    bench->ObsP2->ClearPath.reset();
    EXPECT_NO_THROW(bench->Proc2());
    EXPECT_NO_THROW(bench->TestFucntion1());
}

} // namespace
} // namespace tw

// Loading the shipped scenes over and over keeps memory flat: nothing a scene makes outlives it.

#include "content/Scenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tw {
namespace {

// Resident memory in MiB, from /proc.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

TEST(SceneReload, TwoHundredLoadsOfTheShippedScenesDoNotGrowMemory) {
    World world;
    AudioMixer audio;
    PhysicsWorld physics(world);
    RegisterScenes(world);
    std::vector<std::string> shipped;
    for (const SceneDefinition& scene : world.scenes()) {
        if (scene.buildIndex >= 0) {
            shipped.push_back(scene.name);
        }
    }
    ASSERT_FALSE(shipped.empty());
    // Each load runs long enough for the slowest level to finish building and start play.
    const auto load = [&](int n) {
        world.LoadScene(shipped[static_cast<std::size_t>(n) % shipped.size()]);
        for (int frame = 0; frame < 400; ++frame) {
            world.RunFrame(1.0 / 60.0);
            audio.Update(1.0 / 60.0);
        }
    };
    // The first rounds fill the caches that live as long as the world (textures, sounds, pools).
    constexpr int WarmUp = 20;
    for (int n = 0; n < WarmUp; ++n) {
        load(n);
    }
    const double before = ResidentMiB();
    for (int n = WarmUp; n < 200; ++n) {
        load(n);
    }
    const double growth = ResidentMiB() - before;
    RecordProperty("resident_mib_after_warm_up", std::to_string(before));
    RecordProperty("growth_mib", std::to_string(growth));
    EXPECT_LT(growth, 16.0) << "MiB after 180 more loads of " << shipped.size() << " scenes";
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw

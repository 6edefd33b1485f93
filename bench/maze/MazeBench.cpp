// The largest mazes: generating and building a level's graph and meshes, and drawing the whole
// maze scene at such a level at 1280 x 720 with the offscreen renderer (on this machine: Mesa's
// software rasteriser). Levels from 190 on grow to the largest node target.

#include "content/Scenes.h"
#include "content/materials/MaterialLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/OffscreenRenderer.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/MazeSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tw {
namespace {

void BM_GenerateAndBuild(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    int nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world;
            world.log().SetEcho(false);
            RegisterMaterials(world.resources());
            state.ResumeTiming();
            MazeCreatorCls creator;
            creator.Initialize(level);
            nodes = static_cast<int>(creator.MNC->NoOfItems);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}

void BM_DrawMazeScene(benchmark::State& state) {
    World world;
    world.log().SetEcho(false);
    PhysicsWorld physics(world);
    RegisterScenes(world);
    world.settings().SetInt(mazekeys::ForceChangeLevel, static_cast<int>(state.range(0)));
    world.LoadScene("SampleScene");
    std::string error;
    auto offscreen = OffscreenRenderer::Create(1280, 720, error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Let the scene start and the camera settle on the ghost; the driver compiles its shaders.
    for (int i = 0; i < 120; ++i) {
        world.RunFrame(1.0 / 60.0);
        if (i % 10 == 0) {
            offscreen->Draw(world);
        }
    }
    offscreen->Finish();
    for (auto _ : state) {
        world.RunFrame(1.0 / 60.0);
        offscreen->Draw(world);
        offscreen->Finish();
    }
    const auto& s = offscreen->renderer().stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

BENCHMARK(BM_GenerateAndBuild)->Arg(1)->Arg(200)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawMazeScene)->Arg(1)->Arg(60)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tw

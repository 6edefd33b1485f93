// Making the materials: each is made, with its texture, in the frame that first loads it.

#include "content/materials/MaterialLibrary.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

#include <benchmark/benchmark.h>

namespace tw {
namespace {

// One material of the library, made afresh each time; the label names it.
void BM_MakeMaterial(benchmark::State& state) {
    const std::string& path = MaterialPaths().at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Resources resources;
        RegisterMaterials(resources);
        benchmark::DoNotOptimize(resources.Load<Material>(path));
    }
    state.SetLabel(path);
}
BENCHMARK(BM_MakeMaterial)
    ->DenseRange(0, static_cast<int>(MaterialPaths().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// Every material of the library, as a game that visits every scene makes them.
void BM_MakeEveryMaterial(benchmark::State& state) {
    for (auto _ : state) {
        Resources resources;
        RegisterMaterials(resources);
        for (const std::string& path : MaterialPaths()) {
            benchmark::DoNotOptimize(resources.Load<Material>(path));
        }
    }
}
BENCHMARK(BM_MakeEveryMaterial)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw

// The cost of the loop itself: frames over many idle objects, and moving a parent with children.

#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace tw {
namespace {

// Overrides no callback, so its objects measure the bare cost of being in the world.
class Idle : public ComponentOf<Idle> {};

class Spinner : public ComponentOf<Spinner> {
public:
    // Gives each fixed step one real change to make among the idle objects.
    void FixedUpdate() override { object().Rotate(Vec3::Up(), 1.0f); }
};

void BM_FrameWithIdleObjects(benchmark::State& state) {
    World world;
    // A step of 0.003 s goes about 5.6 times into the 1/60 s frame run below.
    world.time().fixedDeltaTime = 0.003f;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("idle")->AddComponent<Idle>();
    }
    SceneObject::Create("spinner")->AddComponent<Spinner>();
    for (auto _ : state) {
        world.RunFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(100)->Arg(3000);

void BM_MoveParentWithChildren(benchmark::State& state) {
    World world;
    auto parent = SceneObject::Create("parent");
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("child")->SetParent(parent.get());
    }
    float x = 0.0f;
    for (auto _ : state) {
        // The position differs in each iteration, so no move repeats the one before. Reading a
        // child afterwards brings any work put off until the read into the measurement.
        parent->SetPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(parent->GetChild(0).position());
    }
}
BENCHMARK(BM_MoveParentWithChildren)->Arg(10)->Arg(100);

} // namespace
} // namespace tw

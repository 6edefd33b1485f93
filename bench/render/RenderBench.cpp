// Drawing a scene of several thousand small objects at 1280 x 720 with the offscreen renderer (on
// this machine: Mesa's software rasteriser). Each object has a mesh of its own, as the generated
// track pieces do (boxes of 12 triangles, and every tenth a cylinder of 96), and the objects share
// a handful of materials, one of them see-through.

#include "content/materials/MaterialLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

const char* const Materials[] = {"Materials/Beige",         "Materials/PathWallMat",  "Materials/Wood1",
                                 "Materials/PathFloorMat2", "Materials/BumperMat",    "Materials/SpikeMat",
                                 "Materials/Clear Plastic", "Materials/PathFloorMat3"};

// A winding track of small pieces ahead of the eye, most of them in view.
void BuildTrack(World& world, int count, bool allInView) {
    const Mesh cube = MakePrimitiveMesh(PrimitiveType::Cube);
    const Mesh cylinder = MakePrimitiveMesh(PrimitiveType::Cylinder);
    for (int i = 0; i < count; ++i) {
        auto o = SceneObject::Create("piece");
        // Every piece has a mesh of its own.
        auto mesh = std::make_shared<Mesh>(i % 10 == 9 ? cylinder : cube);
        o->AddComponent<MeshFilter>(mesh);
        auto r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(world.resources().Load<Material>(Materials[(i / 7) % 8]));
        const float t = static_cast<float>(i);
        if (allInView) {
            o->SetPosition({(static_cast<float>(i % 60) - 30.0f) * 0.5f, 0.1f * static_cast<float>(i % 3),
                            static_cast<float>(i / 60) * 0.5f + 2.0f});
        } else {
            o->SetPosition(
                {std::sin(t * 0.01f) * 6.0f + static_cast<float>(i % 5) * 0.2f, -t * 0.004f, t * 0.02f});
        }
        o->SetLocalScale({0.3f, 0.08f, 0.3f});
        o->SetEulerAngles({0.0f, t * 7.0f, 0.0f});
    }
    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    eye->SetPosition({0.0f, 6.0f, -6.0f});
    eye->LookAt({0.0f, 0.0f, 10.0f});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

// Every frame `movers` of the pieces turn a little, as the press-moved obstacles and the ball do.
void DrawScene(benchmark::State& state, bool allInView, int movers = 0) {
    World world;
    world.log().SetEcho(false);
    RegisterMaterials(world.resources());
    BuildTrack(world, static_cast<int>(state.range(0)), allInView);
    std::string error;
    auto offscreen = OffscreenRenderer::Create(1280, 720, error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Warm up: the driver compiles its shader variants, and the pieces, which stand still, settle
    // into the kept shadow map of still casters, as a built track does.
    for (int i = 0; i < 40; ++i) {
        offscreen->Draw(world);
    }
    offscreen->Finish();
    int redrawn = 0;
    std::vector<SceneObject*> moving;
    for (SceneObject* o : world.AllObjects()) {
        if (static_cast<int>(moving.size()) < movers && o->name() == "piece") {
            moving.push_back(o);
        }
    }
    for (auto _ : state) {
        for (SceneObject* o : moving) {
            o->Rotate(Vec3{0.0f, 3.0f, 0.0f});
        }
        offscreen->Draw(world);
        offscreen->Finish();
        redrawn += offscreen->renderer().stats().stillShadowsRedrawn ? 1 : 0;
    }
    state.counters["still_redrawn"] = redrawn;
    state.counters["uploads"] = offscreen->renderer().stats().uploads;
    const auto& s = offscreen->renderer().stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = s.drawCalls;
    state.counters["visible"] = s.visibleObjects;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

void BM_DrawTrack(benchmark::State& state) {
    DrawScene(state, false);
}
void BM_DrawAllInView(benchmark::State& state) {
    DrawScene(state, true);
}
void BM_DrawTrackWithMovers(benchmark::State& state) {
    DrawScene(state, false, 100);
}

BENCHMARK(BM_DrawTrack)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawAllInView)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTrackWithMovers)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tw

// One physics step of the ball course: a ball rolling among many idle static mesh colliders.
// The step should cost the same whether 300 or 30000 colliders lie around.

#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace tw {
namespace {

constexpr float Step = 0.003f;
constexpr float Tile = 0.5f;
constexpr float Slope = 0.1f;

// A slab of the slope plane y = -Slope z, one tile square and 0.05 thick, as its own mesh.
std::shared_ptr<Mesh> Slab(float x, float z) {
    const Vec3 down = Vec3::Normalize({0, -Slope, 1});
    const Vec3 normal = Vec3::Normalize({0, 1, Slope});
    const Vec3 centre = Vec3{x, -Slope * z, z} - normal * 0.025f;
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back(centre + Vec3{Tile * 0.5f, 0, 0} * ((i & 1) ? 1.0f : -1.0f) +
                    normal * (0.025f * ((i & 2) ? 1.0f : -1.0f)) +
                    down * (Tile * 0.5f * ((i & 4) ? 1.0f : -1.0f)));
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

void RollingBallAmongStaticMeshes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    World world;
    PhysicsWorld physics(world);
    for (int i = 0; i < count; ++i) {
        auto slab = SceneObject::Create("Slab");
        const float x = Tile * static_cast<float>(i % side - side / 2);
        const float z = Tile * static_cast<float>(i / side);
        slab->AddComponent<MeshCollider>()->SetSharedMesh(Slab(x, z));
    }
    auto ball = SceneObject::Create("Ball");
    ball->SetLayer(8);
    ball->AddComponent<SphereCollider>()->SetRadius(0.05f);
    auto body = ball->AddComponent<Rigidbody>();
    body->SetMass(2.0f);
    body->SetMaxAngularVelocity(12.0f);
    const Vec3 start{0.1f, 0.05f, 0.3f};
    auto restart = [&] {
        ball->SetPosition(start);
        body->SetVelocity(Vec3::Zero());
        body->SetAngularVelocity(Vec3::Zero());
        for (int i = 0; i < 10; ++i) {
            physics.Step(Step); // the teleport and the first contacts, outside the measurement
        }
    };
    restart();
    int steps = 0;
    for (auto _ : state) {
        physics.Step(Step);
        if (++steps % 1500 == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["colliders"] = count;
    state.counters["ball_speed"] = body->velocity().magnitude(); // it rolls while measured
}

BENCHMARK(RollingBallAmongStaticMeshes)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tw

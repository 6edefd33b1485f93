// One physics step of a motor-driven drum of three hull panels turning just clear of a finely cut
// track mesh, inside a trigger box: the pairs that cost the second CAD track most of its step. The
// panels meet no triangle; what is measured is finding that out.

#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tw {
namespace {

constexpr float Step = 0.003f;
constexpr float PanelReach = 0.25f; // from the drum's axis to a panel's outer edge
constexpr float Clearance = 0.015f; // between the panels' sweep and the track

// A box mesh about centre with the given half sizes.
std::shared_ptr<Mesh> Block(Vec3 centre, Vec3 half) {
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back(centre +
                    Vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

// A trough under and beside the drum, cut into cells of 0.02 as an extruded track is: a floor
// Clearance below the panels' sweep and a wall Clearance beside it, along x.
std::shared_ptr<Mesh> Trough() {
    constexpr int Along = 40;
    constexpr int Across = 12;
    constexpr float Cell = 0.02f;
    const float floorY = -PanelReach - Clearance;
    const float wallZ = PanelReach + Clearance;
    std::vector<Vec3> v;
    std::vector<std::uint32_t> t;
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const auto base = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {a, b, c, d});
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (int i = 0; i < Along; ++i) {
        const float x0 = Cell * static_cast<float>(i - Along / 2);
        const float x1 = x0 + Cell;
        for (int j = 0; j < Across; ++j) {
            const float a = Cell * static_cast<float>(j - Across / 2);
            const float b = a + Cell;
            quad({x0, floorY, a}, {x0, floorY, b}, {x1, floorY, b}, {x1, floorY, a});
            quad({x0, a, wallZ}, {x1, a, wallZ}, {x1, b, wallZ}, {x0, b, wallZ});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

void TurningDrumBesideATrackMesh(benchmark::State& state) {
    World world;
    PhysicsWorld physics(world);
    physics.SetGravity(Vec3::Zero());
    SceneObject::Create("Trough")->AddComponent<MeshCollider>()->SetSharedMesh(Trough());
    auto zone = SceneObject::Create("Zone");
    auto box = zone->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);

    auto drum = SceneObject::Create("Drum");
    for (int i = 0; i < 3; ++i) {
        auto panel = SceneObject::Create("Panel");
        panel->SetParent(drum.get());
        panel->SetLocalRotation(Quat::Euler(120.0f * static_cast<float>(i), 0, 0));
        auto collider = panel->AddComponent<MeshCollider>();
        collider->SetConvex(true);
        collider->SetSharedMesh(
            Block({0, 0.5f * (0.11f + PanelReach), 0}, {0.18f, 0.5f * (PanelReach - 0.11f), 0.01f}));
    }
    drum->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto hinge = drum->AddComponent<HingeJoint>();
    hinge->SetAxis({1, 0, 0});
    hinge->SetUseMotor(true);
    hinge->SetMotor({.targetVelocity = -45.0f, .force = 1000.0f});
    for (int i = 0; i < 10; ++i) {
        physics.Step(Step); // the shapes, the hinge and the first pairs, outside the measurement
    }
    for (auto _ : state) {
        physics.Step(Step);
    }
    state.counters["turn_deg_per_s"] = hinge->velocity();
}

BENCHMARK(TurningDrumBesideATrackMesh)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tw

// Making a static triangle mesh's collision shape, which a level's build does for every track,
// wall and pipe: ours (bounds given, our tree) against Bullet's own build of the same shape.

#include "engine/core/Mesh.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tw {
namespace {

// A rippled tube of `rings` rings of 24 sides along a gentle curve, as a pipe's mesh is.
std::shared_ptr<Mesh> Tube(int rings) {
    constexpr int Sides = 24;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int r = 0; r <= rings; ++r) {
        const float t = 0.05f * static_cast<float>(r);
        for (int s = 0; s < Sides; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / Sides;
            const float radius = 0.1f + 0.002f * std::sin(3.0f * t);
            vertices.push_back({30.0f + 2.0f * std::sin(0.1f * t) + radius * std::cos(a),
                                5.0f - 0.1f * t + radius * std::sin(a), 12.0f + t});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < Sides; ++s) {
            const auto a = static_cast<std::uint32_t>(r * Sides + s);
            const auto b = static_cast<std::uint32_t>(r * Sides + (s + 1) % Sides);
            triangles.insert(triangles.end(), {a, a + Sides, b, b, a + Sides, b + Sides});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

void BM_MeshShape(benchmark::State& state) {
    const detail::ColliderShape description =
        detail::MeshShape{.mesh = Tube(static_cast<int>(state.range(0)))};
    for (auto _ : state) {
        btVector3 centre;
        benchmark::DoNotOptimize(detail::BuildShape(description, Vec3(1, 1, 1), centre));
    }
    state.SetLabel(std::to_string(state.range(0) * 48) + " triangles");
}
BENCHMARK(BM_MeshShape)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// Bullet's own build of the same shape: bounds by six passes over the triangles, then its tree.
void BM_MeshShapeBulletsOwn(benchmark::State& state) {
    const auto mesh = Tube(static_cast<int>(state.range(0)));
    std::vector<float> vertices;
    for (const Vec3& v : mesh->vertices()) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    const std::vector<int> indices(mesh->triangles().begin(), mesh->triangles().end());
    for (auto _ : state) {
        const auto data = detail::IndexedTriangles(vertices, indices);
        btBvhTriangleMeshShape shape(data.get(), true, true);
        benchmark::DoNotOptimize(shape.getOptimizedBvh());
    }
    state.SetLabel(std::to_string(state.range(0) * 48) + " triangles");
}
BENCHMARK(BM_MeshShapeBulletsOwn)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw

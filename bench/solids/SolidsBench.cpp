// The two solid builds that run while a track is built: one sectioned CAD slab of a curved track
// piece (60 plan points, a 12-point top profile), and one ball-course building body cut by a
// sloped roof plane. Budgets: 5 ms and 2 ms.

#include "geometry/polysolids/CadSolid.h"
#include "geometry/polysolids/PolyFaceSolid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace tw;

// A quarter-turn strip 0.15 wide near x = 40, wound so that its normal points up.
std::vector<Vec3> CurvedStripPlan(int pointsPerSide) {
    std::vector<Vec3> plan;
    const Vec3 centre{40, 0, 20};
    for (int i = 0; i < pointsPerSide; ++i) {
        const float a = 1.5707964f * static_cast<float>(i) / static_cast<float>(pointsPerSide - 1);
        plan.push_back(centre + Vec3(1.15f * std::cos(a), 0, 1.15f * std::sin(a)));
    }
    for (int i = pointsPerSide - 1; i >= 0; --i) {
        const float a = 1.5707964f * static_cast<float>(i) / static_cast<float>(pointsPerSide - 1);
        plan.push_back(centre + Vec3(1.0f * std::cos(a), 0, 1.0f * std::sin(a)));
    }
    return plan;
}

void BM_SectionedCadSlab(benchmark::State& state) {
    std::vector<Vec3> plan = CurvedStripPlan(30);
    std::reverse(plan.begin(), plan.end());
    std::vector<Vec3> top;
    for (int i = 0; i < 12; ++i) {
        const float x = 38.5f + 3.0f * static_cast<float>(i) / 11.0f;
        top.emplace_back(x, -2.0f - 0.1f * std::sin(static_cast<float>(i)), 19.0f);
    }
    const std::vector<Vec3> bottom{{38.5f, -6, 19.0f}, {41.5f, -6, 19.0f}};
    const int start = 0;
    for (auto _ : state) {
        E3DOCad cad;
        cad.SetPlanV3s(plan, 1, std::span<const int>(&start, 1), {0, 0});
        cad.PlanOffsetDir = {0, -1, 0};
        cad.BotSection = E3DOCad::LinesDirForPlane{bottom, {}};
        cad.TopSection = E3DOCad::LinesDirForPlane{top, {}};
        Mesh slab = cad.CreateTopMesh({0.4f, 0.1f}, 0.01f);
        benchmark::DoNotOptimize(slab);
    }
}
BENCHMARK(BM_SectionedCadSlab)->Unit(benchmark::kMillisecond);

void BM_CutBuildingBody(benchmark::State& state) {
    const std::vector<Vec3> footprint{
        {40, 0, 20}, {40, 0, 21}, {40.6f, 0, 21.4f}, {41.2f, 0, 21}, {41.2f, 0, 20}};
    const PosDir roof({40.6f, 1.8f, 20.5f}, {0.3f, 1, 0.1f});
    for (auto _ : state) {
        Edge3dO body;
        body.CreateEdge3dOViaPolyAndPlanes(footprint, PosDir({0, 2.5f, 0}, {0, 1, 0}),
                                           PosDir({0, 0, 0}, {0, 1, 0}), {0, 1, 0});
        Mesh mesh = body.CutByPlaneAndGetFinalMesh(roof, true, 1.0f);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_CutBuildingBody)->Unit(benchmark::kMillisecond);

} // namespace

// The two polygon meshers on a concave outline of 50 points, and how many of 1000 random simple
// outlines each covers exactly (n - 2 triangles summing to the outline's area, all facing up).

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/SimplePolygons.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace tw;

// Counter-clockwise about +y seen from above.
std::vector<Vec3> ConcaveOutline(int n, std::uint32_t seed) {
    std::vector<Vec3> out;
    // Unsigned arithmetic wraps, so a seed gives the same sequence on every run.
    std::uint32_t state = seed * 2654435761u + 1u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, and dividing by 2^24 keeps the result in [0, 1).
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < n; ++i) {
        // Point i stays within the first 0.4 of its own slot, so the angles never cross and the
        // outline cannot intersect itself. With 50 points a slot is 7.2 degrees and neighbours are
        // at least 4.32 degrees apart.
        const float a = -6.2831855f * (static_cast<float>(i) + 0.4f * next()) / static_cast<float>(n);
        // Radii between 0.4 and 1 put some points well inside their neighbours, which makes the
        // concave corners.
        const float r = 0.4f + 0.6f * next();
        out.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    return out;
}

float Area(const std::vector<Vec3>& outline) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The y components sum to twice the signed area, for an outline lying flat in y = 0; a
        // unit square sums to 2 or -2.
        sum += Vec3::Cross(outline[i], outline[(i + 1) % outline.size()]).y;
    }
    return std::fabs(sum) * 0.5f;
}

bool CoversExactly(const Mesh& mesh, const std::vector<Vec3>& outline) {
    // An outline of 50 points needs 48 triangles, or 144 indices. The subtraction is unsigned, so
    // the outline needs at least two points.
    if (mesh.triangles().size() != 3 * (outline.size() - 2)) {
        return false;
    }
    double area = 0.0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const float up = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y * 0.5f;
        // Written as a negation so that a NaN area is rejected along with flat and downward
        // triangles.
        if (!(up > 0.0f)) {
            return false;
        }
        area += up;
    }
    // The tolerance grows with the outline: an area of 2 allows a difference of 0.0003.
    return std::fabs(area - Area(outline)) < 1e-4 * (1.0 + Area(outline));
}

const std::vector<std::int32_t> kOneLoop{0};

// The cap mesher without its memory of recent outlines, which would hand back a copy of the mesh
// from the second run on.
struct TriangulatingMesher : SimplePolygons<KernelVariant1> {
    using SimplePolygons<KernelVariant1>::Triangulated;
};

void BM_TriangulatorConcave50(benchmark::State& state) {
    const std::vector<Vec3> outline = ConcaveOutline(50, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TriangulatingMesher::Triangulated(outline, Vec3::Up(), 0.1f));
    }
}
BENCHMARK(BM_TriangulatorConcave50)->Unit(benchmark::kMillisecond);

void BM_DiagonalMesherConcave50(benchmark::State& state) {
    // The same size and seed as in the other benchmark, so both meshers are timed on one outline.
    const std::vector<Vec3> outline = ConcaveOutline(50, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
            outline, Vec3::Up(), kOneLoop, 1, {}, -1, std::nullopt, 0, 0, 0));
    }
}
BENCHMARK(BM_DiagonalMesherConcave50)->Unit(benchmark::kMillisecond);

void BM_CoverageOf1000RandomOutlines(benchmark::State& state) {
    for (auto _ : state) {
        // Both counts restart in each pass, so the counters report covered outlines out of 1000.
        int graph = 0;
        int diagonals = 0;
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            // Sizes run from 6 points (seed 25) to 30 (seed 24), each used 40 times.
            const std::vector<Vec3> outline = ConcaveOutline(6 + static_cast<int>(seed % 25), seed);
            const auto viaGraph =
                SimplePolygons<KernelVariant1>::CrMPolygonViaEdge(outline, Vec3::Up(), 0.1f);
            // No mesh counts as not covered; the test comes first because the result is
            // dereferenced after it.
            graph += viaGraph.has_value() && CoversExactly(*viaGraph, outline) ? 1 : 0;
            diagonals += CoversExactly(PolygonMesher<KernelVariant3>::CrMPolygonViaEdgeV2(
                                           outline, Vec3::Up(), kOneLoop, 1, {}, -1, std::nullopt, 0, 0, 0),
                                       outline)
                             ? 1
                             : 0;
        }
        state.counters["triangulator_covered"] = graph;
        state.counters["diagonal_mesher_covered"] = diagonals;
    }
}
// The seeds are fixed, so one pass is enough to give the counts.
BENCHMARK(BM_CoverageOf1000RandomOutlines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

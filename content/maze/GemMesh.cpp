/*
 * Builds a gem from flat triangles: MakeGemMesh goes round eight sides and adds four facets for
 * each, 32 triangles in all, with the outer corners taken from Ring. Sharing no vertices between
 * facets is what lets each keep its own flat normal.
 */
#include "content/maze/GemMesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {

namespace {
constexpr int Sides = 8;
constexpr float GirdleRadius = 0.2f;
constexpr float TableRadius = 0.12f;
constexpr float CrownHeight = 0.12f;
constexpr float PavilionDepth = 0.26f;

Vec3 Ring(float radius, float y, int k, float turn) {
    // turn is a fraction of a side added to k; k = Sides comes round to the angle of k = 0, which
    // closes the ring.
    const float a = (static_cast<float>(k) + turn) * 2.0f * std::numbers::pi_v<float> / Sides;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}
} // namespace

Mesh MakeGemMesh() {
    std::vector<Vec3> v;
    std::vector<std::uint32_t> t;
    // A facet of its own vertices, wound so that it faces outwards (left-handed: Cross(b - a, c - a)).
    auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Taken before the insert, so i is the index of a.
        const auto i = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {a, b, c});
        t.insert(t.end(), {i, i + 1, i + 2});
    };
    const Vec3 top{0.0f, CrownHeight, 0.0f};
    const Vec3 tip{0.0f, -PavilionDepth, 0.0f};
    for (int k = 0; k < Sides; ++k) {
        const Vec3 g0 = Ring(GirdleRadius, 0.0f, k, 0.0f);
        const Vec3 g1 = Ring(GirdleRadius, 0.0f, k + 1, 0.0f);
        const Vec3 t0 = Ring(TableRadius, CrownHeight, k, 0.0f);
        const Vec3 t1 = Ring(TableRadius, CrownHeight, k + 1, 0.0f);
        facet(top, t1, t0); // the table
        facet(g0, t0, t1);  // crown, two triangles
        facet(g0, t1, g1);
        facet(tip, g0, g1); // pavilion
    }
    Mesh mesh;
    mesh.SetVertices(std::move(v));
    mesh.SetTriangles(std::move(t));
    // Normals and bounds are worked out from the mesh's data, so both calls come after it is set.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace tw

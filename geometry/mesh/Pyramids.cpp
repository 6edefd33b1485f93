/*
 * Builds upright and inverted pyramids, and rows of small upright ones. Build lays out vertices
 * and triangles, and the public methods wrap that layout as a mesh or as a plain record. The row
 * method makes one pyramid at the origin, turns it once and adds moved copies of it in a grid.
 * Side faces and base share no vertices, so each face can keep its own flat normal and hard edges.
 */
#include "geometry/mesh/Pyramids.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/MeshCombine.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace tw {

// Gives 3n side vertices followed by n base corners, with n side triangles and n - 2 base
// triangles. Four sides make 16 vertices and 6 triangles; two sides make no base triangle at all.
template <class V>
typename Pyramids<V>::Layout Pyramids<V>::Build(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV,
                                                float HeightV, bool inverted, float addRotY) {
    if (NoOfSides < 2) {
        throw std::invalid_argument("pyramid: at least two sides");
    }
    const std::int32_t n = NoOfSides;
    const float step = 6.2831855f / static_cast<float>(n);
    std::vector<Vec3> corners;
    for (std::int32_t k = 0; k < n; ++k) {
        // Corner 0 lies on the +Z side and the next ones turn towards +X. The extra rotation
        // applies to inverted pyramids only.
        const float t = (inverted ? addRotY : 0.0f) + step * static_cast<float>(k);
        corners.push_back(BaseCenter + Vec3(RadiusV * std::sin(t), 0.0f, RadiusV * std::cos(t)));
    }
    const Vec3 apex = BaseCenter + Vec3(0.0f, inverted ? -HeightV : HeightV, 0.0f);
    Layout layout;
    for (std::int32_t k = 0; k < n; ++k) {
        const Vec3 here = corners[static_cast<std::size_t>(k)];
        const Vec3 next = corners[static_cast<std::size_t>((k + 1) % n)];
        // The inverted apex lies below the base, which would flip the faces; swapping the first
        // two corners keeps them turned outward. The base fan further down swaps its order for the
        // same reason.
        if (inverted) {
            layout.verts.insert(layout.verts.end(), {next, here, apex});
        } else {
            layout.verts.insert(layout.verts.end(), {here, next, apex});
        }
        layout.tris.insert(layout.tris.end(), {3 * k, 3 * k + 1, 3 * k + 2});
    }
    layout.verts.insert(layout.verts.end(), corners.begin(), corners.end());
    // Fans the base from its first corner at index 3n. For four upright sides this gives 12,14,13
    // and 12,15,14.
    for (std::int32_t k = 2; k < n; ++k) {
        if (inverted) {
            layout.tris.insert(layout.tris.end(), {3 * n, 3 * n + k - 1, 3 * n + k});
        } else {
            layout.tris.insert(layout.tris.end(), {3 * n, 3 * n + k, 3 * n + k - 1});
        }
    }
    return layout;
}

template <class V>
Mesh Pyramids<V>::PyramidMesh(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV, float HeightV) {
    Layout layout = Build(BaseCenter, NoOfSides, RadiusV, HeightV, false, 0.0f);
    return FinishMesh(std::move(layout.verts), layout.tris);
}

template <class V>
Mesh Pyramids<V>::CrInvertedMPyramidEdgy(Vec3 BaseCenter, std::int32_t NoOfSides, float RadiusV,
                                         float HeightV, Vec2 UVPt, float AddRotY) requires(V::Index != 1) {
    Layout layout = Build(BaseCenter, NoOfSides, RadiusV, HeightV, true, AddRotY);
    std::vector<Vec2> uvs(layout.verts.size(), UVPt);
    return FinishMesh(std::move(layout.verts), layout.tris, std::move(uvs));
}

template <class V>
MeshVariblesCls Pyramids<V>::CrVTUPyramidEdgy(std::int32_t NoOfSides, float RadiusV,
                                              float HeightV) requires(V::Index == 3) {
    // Built around the origin so that the row can turn and move it without removing an offset
    // first.
    Layout layout = Build(Vec3::Zero(), NoOfSides, RadiusV, HeightV, false, 0.0f);
    MeshVariblesCls record;
    record.Verts = std::move(layout.verts);
    record.Tris = std::move(layout.tris);
    return record;
}

namespace {
// The nearest integer with exact halves going to the even one (2.5 gives 2), at least 1.
int SpikeCount(float value) {
    // Zero and negative values, as from a row shorter than one radius, also end up as 1.
    const auto rounded = static_cast<int>(std::nearbyint(value));
    return rounded < 2 ? 1 : rounded;
}
} // namespace

template <class V>
V3ertTrisUVComb Pyramids<V>::CrArrOfPyramidEdgy(Vec3 SPt, Vec3 EPt, float Width, Vec2 UV, Vec2 UV2,
                                                std::int32_t NoOfSides, float RadiusV,
                                                float HeightV) requires(V::Index == 3) {
    const float R = RadiusV;
    const MeshVariblesCls spike = CrVTUPyramidEdgy(NoOfSides, R, HeightV);
    V3ertTrisUVComb row(500);
    const float length = Vec3::Magnitude(EPt - SPt);
    // Spikes stand 2R apart, and R must not be zero because it divides. A length of 8 with R = 1
    // gives 3.5, rounded to 4 spikes.
    const int along = SpikeCount((length - R) / R * 0.5f);
    const int across = SpikeCount((Width - R) / R * 0.5f);
    const Vec3 d = Vec3::Normalize(EPt - SPt);
    // For a level row this cross product is (0, d.z, 0), so the axis points up or down with the
    // sign of d.z.
    const Vec3 sideways = Vec3::Cross(d, Vec3::Right());
    // A row along +X has no axis of its own; its spikes point up like every other row's.
    const Vec3 k = Vec3::Dot(Vec3::Right(), d) < 1e-4f || Vec3::SqrMagnitude(sideways) == 0.0f
                       ? Vec3::Up()
                       : Vec3::Normalize(sideways);
    // The direction across the row, a quarter turn from d about the axis.
    const Vec3 t = V::Math::RotateV3AroundPointV3(d, Vec3::Zero(), k, 90.0f);
    std::vector<Vec3> template_ = spike.Verts;
    // For a downward axis this is a half turn about up, so the spikes still point up.
    V::Math::RotateV3sV4(Vec3::Zero(), Vec3::Up(), k, template_);
    // Distance from the middle back to the first spike centre. Length 8 and R = 1 give 3, so the
    // four spikes stand at -3, -1, 1 and 3 along d.
    const float e = (length - R) * 0.5f - R * 0.5f;
    const float f = (Width - R) * 0.5f - R * 0.5f;
    const Vec3 middle = (SPt + EPt) * 0.5f;
    const std::vector<Vec2> uvs(template_.size(), UV);
    const std::vector<Vec2> uv2s(template_.size(), UV2);
    for (int j = 0; j < along; ++j) {
        for (int i = 0; i < across; ++i) {
            const Vec3 centre = middle - d * e - t * f + d * (static_cast<float>(j) * R * 2.0f) +
                                t * (static_cast<float>(i) * R * 2.0f);
            // Moving works in place, so each grid position starts from a fresh copy of the turned
            // spike.
            std::vector<Vec3> copy = template_;
            V::Math::MoveV3s(centre, copy);
            row.AddMesh(copy, spike.Tris, uvs, std::span<const Vec2>(uv2s));
        }
    }
    return row;
}

// Variant 1 gets only the members without a constraint, such as PyramidMesh; the row and the
// record exist for variant 3 alone.
template struct Pyramids<KernelVariant1>;
template struct Pyramids<KernelVariant2>;
template struct Pyramids<KernelVariant3>;

} // namespace tw
